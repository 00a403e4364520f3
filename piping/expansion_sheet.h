#pragma once
// The Chinese and English calculation sheets of the pipe expansion form
// 管子膨胀量计算, built from the texts of its fields as they are shown.

#include <string>

#include "export/sheet.h"

namespace kelvaro::piping {

// The fields the sheets copy, named after their controls.
struct ExpansionSheetFields {
  std::string Text1;  // t2, highest temperature
  std::string Text2;  // t1, lowest temperature
  std::string Text3;  // L, calculation length
  std::string Text4;  // ΔL, the expansion as shown
  std::string Text5;  // ship and pipe name
  std::string Text6;  // Δt, the temperature difference
};

Sheet expansionSheetChinese(const ExpansionSheetFields& fields);
Sheet expansionSheetEnglish(const ExpansionSheetFields& fields);

}  // namespace kelvaro::piping
