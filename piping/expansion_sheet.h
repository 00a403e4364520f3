#pragma once
// The Chinese and English calculation sheets of the pipe expansion form
// 管子膨胀量计算, built from the texts of its fields as they are shown.

#include <string>

#include "export/sheet.h"

namespace kelvaro::piping {

// The texts the sheets copy, each exactly as its field shows it; the form
// knows which control holds which.
struct ExpansionSheetFields {
  std::string t2;          // highest temperature, ℃
  std::string t1;          // lowest temperature, ℃
  std::string length;      // L, calculation length, m
  std::string expansion;   // ΔL as shown, in its decimal places, mm
  std::string name;        // ship and pipe name, heads the sheet
  std::string difference;  // Δt = t2 - t1, ℃
};

Sheet expansionSheetChinese(const ExpansionSheetFields& fields);
Sheet expansionSheetEnglish(const ExpansionSheetFields& fields);

}  // namespace kelvaro::piping
