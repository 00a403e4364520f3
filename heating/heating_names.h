#pragma once
// The names of the heating forms, as the menus, the catalog and users'
// documents know them. Each form is registered under its name here.

#include <string_view>

#include "base/texts.h"

namespace kelvaro::heating {

inline constexpr std::string_view kSteamForm = KV_TR("Kelvaro", "货油加热系统计算蒸汽");
inline constexpr std::string_view kOilForm = KV_TR("Kelvaro", "货油加热系统计算热油");

inline constexpr std::string_view kForms[] = {kSteamForm, kOilForm};

}  // namespace kelvaro::heating
