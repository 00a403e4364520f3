#pragma once
// The names of the piping forms, as the menus, the catalog and users'
// documents know them; each is also its form's window caption. Each form is
// registered under its name here.

#include <string_view>

#include "base/texts.h"

namespace kelvaro::piping {

inline constexpr std::string_view kExpansionForm = KV_TR("Kelvaro", "管子膨胀量计算");
inline constexpr std::string_view kOrificeForm = KV_TR("Kelvaro", "节流孔板计算");
inline constexpr std::string_view kFlowVelocityForm = KV_TR("Kelvaro", "流量速度转换");
inline constexpr std::string_view kHeaderForm = KV_TR("Kelvaro", "支管合并管径计算");
inline constexpr std::string_view kSleeveForm = KV_TR("Kelvaro", "焊接直通套筒选择");
inline constexpr std::string_view kPipeInsulationForm = KV_TR("Kelvaro", "管子绝热包扎计算");
inline constexpr std::string_view kTankInsulationForm = KV_TR("Kelvaro", "舱柜绝热包扎计算");

inline constexpr std::string_view kForms[] = {kExpansionForm, kOrificeForm,        kFlowVelocityForm,  kHeaderForm,
                                              kSleeveForm,    kPipeInsulationForm, kTankInsulationForm};

}  // namespace kelvaro::piping
