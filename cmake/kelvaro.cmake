# kelvaro_folder(NAME [CORE <pure sources...>] [FORMS <Qt sources...>]
#                [CORE_DEPS <libs...>] [FORMS_DEPS <libs...>])
#
# Declares the two libraries of one subsystem folder (and of the shell):
# core_NAME, plain C++ that links no Qt, over the ground floor (core_base),
# and forms_NAME, the Qt Widgets forms over it and the widget kit
# (forms_kit). The ground floor and the kit are no such folders.
function(kelvaro_folder name)
  cmake_parse_arguments(K "" "" "CORE;FORMS;CORE_DEPS;FORMS_DEPS" ${ARGN})
  set(core_deps core_base ${K_CORE_DEPS})
  set(forms_deps core_${name} forms_kit Qt6::Widgets ${K_FORMS_DEPS})

  if(K_CORE)
    add_library(core_${name} STATIC ${K_CORE})
    target_include_directories(core_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(core_${name} PUBLIC ${core_deps})
    set_target_properties(core_${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  else()
    add_library(core_${name} INTERFACE)
    target_include_directories(core_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(core_${name} INTERFACE ${core_deps})
  endif()

  if(K_FORMS)
    add_library(forms_${name} STATIC ${K_FORMS})
    target_include_directories(forms_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(forms_${name} PUBLIC ${forms_deps})
  else()
    add_library(forms_${name} INTERFACE)
    target_link_libraries(forms_${name} INTERFACE ${forms_deps})
  endif()
endfunction()

# kelvaro_core_tests(NAME <sources...>): a GoogleTest executable over core_NAME.
function(kelvaro_core_tests name)
  add_executable(${name}_tests ${ARGN})
  target_link_libraries(${name}_tests PRIVATE core_${name} GTest::gtest_main)
  set_target_properties(${name}_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  add_test(NAME ${name}.core COMMAND ${name}_tests)
endfunction()

# kelvaro_scenarios(): every *.scenario transcript beside this CMakeLists
# becomes a test that replays it through kelvaro-script and compares the output
# (KELVARO_SCENARIO_CHECK: scenario-check, and under wine the build machine's
# own scenario-check handing the driver to wine).
function(kelvaro_scenarios)
  get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB scenarios CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.scenario)
  foreach(s ${scenarios})
    get_filename_component(stem ${s} NAME_WE)
    add_test(NAME scenario.${dir}.${stem} COMMAND ${KELVARO_SCENARIO_CHECK} $<TARGET_FILE:kelvaro-script> ${s})
    set_tests_properties(scenario.${dir}.${stem} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endforeach()
endfunction()
