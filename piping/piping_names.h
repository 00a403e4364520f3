#pragma once
// The names of the piping forms, as the menus, the catalog and users'
// documents know them; each is also its form's window caption. Each form is
// registered under its name here.

#include <string_view>

namespace kelvaro::piping {

inline constexpr std::string_view kExpansionForm = "管子膨胀量计算";
inline constexpr std::string_view kOrificeForm = "节流孔板计算";
inline constexpr std::string_view kFlowVelocityForm = "流量速度转换";
inline constexpr std::string_view kHeaderForm = "支管合并管径计算";
inline constexpr std::string_view kSleeveForm = "焊接直通套筒选择";
inline constexpr std::string_view kPipeInsulationForm = "管子绝热包扎计算";
inline constexpr std::string_view kTankInsulationForm = "舱柜绝热包扎计算";

inline constexpr std::string_view kForms[] = {kExpansionForm, kOrificeForm,        kFlowVelocityForm,
                                              kHeaderForm,    kSleeveForm,         kPipeInsulationForm,
                                              kTankInsulationForm};

}  // namespace kelvaro::piping
