#pragma once
// The built-in tables of hot-rolled sections: designation text and mass per
// metre, in the order the section box lists them, and the weight of one piece.

#include <optional>
#include <span>
#include <string_view>

#include "base/flows.h"

namespace kelvaro::sections {

struct SectionRow {
  std::string_view designation;  // matched exactly, blanks and case included
  double massPerMetre;           // kg/m
};

std::span<const SectionRow> equalAngles();    // 等边角钢, GB9787-88
std::span<const SectionRow> unequalAngles();  // 不等边角钢, GB9788-88
std::span<const SectionRow> channels();       // 槽钢, GB707-88
std::span<const SectionRow> iBeams();         // 工字钢, GB706-88

// The mass per metre of the first row whose designation equals the whole
// text, case-sensitive and untrimmed; nothing when no row matches.
std::optional<double> massPerMetre(std::span<const SectionRow> table, std::string_view text);

// `cal` of a section form: the weight in kg of one piece of length L (mm),
// (L x m) x 10^-3; rejected when the section text is not a designation.
Outcome sectionWeight(std::span<const SectionRow> table, std::string_view sectionText, double L);

}  // namespace kelvaro::sections
