#pragma once
// The name of every form of the catalog, as the folders' cores give them: the
// forms that allForms() registers, for checks that need no Qt.

#include <iterator>
#include <string_view>
#include <vector>

#include "heating/heating_names.h"
#include "piping/piping_names.h"
#include "sections/sections_family.h"
#include "base/navigation.h"
#include "solids/solids_family.h"
#include "tools/tools_names.h"

namespace kelvaro {

inline std::vector<std::string_view> allFormNames() {
  std::vector<std::string_view> names;
  auto add = [&](const auto& list) { names.insert(names.end(), std::begin(list), std::end(list)); };
  add(kShellForms);
  add(heating::kForms);
  add(piping::kForms);
  for (const auto& d : sections::sectionsForms()) names.push_back(d.form);
  for (const auto& d : solids::solidsForms()) names.push_back(d.form);
  add(tools::kForms);
  return names;
}

}  // namespace kelvaro
