#pragma once
// The names of the general tools' forms, as the menus, the catalog and users'
// documents know them. Each form is registered under its name here; the wire
// sag form's name is part of its description.

#include <string_view>

#include "base/texts.h"
#include "tools/sag.h"

namespace kelvaro::tools {

inline constexpr std::string_view kCalculatorForm = KV_TR("Kelvaro", "科学计算器");  // also its caption
inline constexpr std::string_view kCalendarForm = KV_TR("Kelvaro", "万年历计算");    // also its caption

inline constexpr std::string_view kForms[] = {kCalculatorForm, kCalendarForm, sag::kFormName};

}  // namespace kelvaro::tools
