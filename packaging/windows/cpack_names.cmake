# CPack reads this for each generator (CPACK_PROJECT_CONFIG_FILE): the
# installer is Kelvaro-VERSION-win64-setup.exe beside the portable
# Kelvaro-VERSION-win64.zip, whose one folder is the program folder.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
