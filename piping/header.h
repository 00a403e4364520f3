#pragma once
// The branch-pipe header: the nominal diameter of a header gathering two to
// ten branches with the same flow area, from the series of nominal diameters.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/effects.h"
#include "base/texts.h"

namespace kelvaro::piping {

// Nominal diameters in mm, ascending.
inline constexpr std::array<int, 20> kNominalDiameters{4,  6,  8,   10,  15,  20,  25,  32,  40,  50,
                                                       65, 80, 100, 125, 150, 200, 250, 300, 350, 400};

inline constexpr int kMinBranches = 2;
inline constexpr int kMaxBranches = 10;

inline constexpr std::string_view kHeaderPrompt = KV_TR("Kelvaro", "请选择支管的数量");
inline constexpr std::string_view kHeaderTooLargeMessage = KV_TR("Kelvaro", "总管通径大于400，不推荐此合并方式   ");

// The entry of the branch-count list for n branches: "3根支管汇总一根总管".
inline constexpr std::string_view kBranchCountEntry = KV_TR("Kelvaro", "%1根支管汇总一根总管");
std::string branchCountEntry(int n);
// The caption of branch row i (0-based): "支管1通径DN1：".
inline constexpr std::string_view kBranchLabel = KV_TR("Kelvaro", "支管%1通径DN%1：");
std::string branchLabel(int i);

// The nominal diameter chosen for the rounded-down bore h: the first of the
// series not below h for 1 <= h <= 400, otherwise 0.
int chosenDiameter(double h);

// The calculate button for the ten branch bores (mm) as read (hidden rows
// read as 0), in order: `Text2` receives the theoretical bore, then the
// message is shown (if any), then `Text3` receives the chosen diameter.
Effects headerBore(std::span<const double, 10> bores);

}  // namespace kelvaro::piping
