#pragma once
// Welded straight sleeves joining two seamless steel pipes, by pipe size.

#include <array>
#include <string_view>

#include "base/effects.h"
#include "base/texts.h"

namespace kelvaro::piping {

// One pipe size: the texts of the two lists, the sleeve's outer diameter D,
// wall thickness T and length L (mm), its mass M (kg) and its standard.
struct SleeveRow {
  std::string_view bore;   // "无缝钢管通径DN15"
  std::string_view outer;  // "无缝钢管外径DW22"
  double D, T, L, M;
  std::string_view standard;
};

inline constexpr std::array<SleeveRow, 13> kSleeves{{
    {KV_TR("Kelvaro", "无缝钢管通径DN15"), KV_TR("Kelvaro", "无缝钢管外径DW22"), 32, 3.5, 40, 0.1, "32x3.5 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN20"), KV_TR("Kelvaro", "无缝钢管外径DW27"), 38, 4, 40, 0.13, "38x4 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN25"), KV_TR("Kelvaro", "无缝钢管外径DW34"), 45, 4, 50, 0.2, "45x4 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN32"), KV_TR("Kelvaro", "无缝钢管外径DW42"), 57, 6, 60, 0.45, "57x6 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN40"), KV_TR("Kelvaro", "无缝钢管外径DW48"), 60, 5, 60, 0.41, "60x5 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN50"), KV_TR("Kelvaro", "无缝钢管外径DW60"), 76, 6, 80, 0.83, "76x6 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN65"), KV_TR("Kelvaro", "无缝钢管外径DW76"), 89, 5.5, 100, 1.13,
     "89x5.5 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN80"), KV_TR("Kelvaro", "无缝钢管外径DW89"), 108, 8, 120, 2.37, "108x8 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN100"), KV_TR("Kelvaro", "无缝钢管外径DW114"), 133, 8, 140, 3.45,
     "133x8 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN125"), KV_TR("Kelvaro", "无缝钢管外径DW140"), 159, 8, 160, 4.77,
     "159x8 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN150"), KV_TR("Kelvaro", "无缝钢管外径DW168"), 194, 11, 200, 9.93,
     "194x11 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN200"), KV_TR("Kelvaro", "无缝钢管外径DW219"), 245, 19, 250, 15.87,
     "245x19 CB*3193-83"},
    {KV_TR("Kelvaro", "无缝钢管通径DN250"), KV_TR("Kelvaro", "无缝钢管外径DW273"), 299, 11, 300, 23.44,
     "299x11 CB*3193-83"},
}};

inline constexpr std::string_view kSleeveBorePrompt = KV_TR("Kelvaro", "请选择无缝钢管通径DN");
inline constexpr std::string_view kSleeveOuterPrompt = KV_TR("Kelvaro", "请选择无缝钢管外径DW");

// The first row whose nominal bore (or outer diameter) text equals the text
// exactly; nullptr when none does.
const SleeveRow* sleeveByBore(std::string_view text);
const SleeveRow* sleeveByOuter(std::string_view text);

// The sleeve of a row into its boxes, in order: D, T, L and M by the
// number-to-text conversion into `Text1` to `Text4`, the standard into `Text5`.
Effects sleeveEffects(const SleeveRow& row);

}  // namespace kelvaro::piping
