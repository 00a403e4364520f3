/*
 * Checks how a header pipe is sized from up to ten branch bores, and the texts of the branch list.
 * The bores combine as the square root of the sum of their squares, and that theoretical bore then
 * selects a size from a fixed series. Both figures are compared as effects, together with the
 * message that appears when no size is large enough.
 */
#include "piping/header.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/flows.h"

using namespace kelvaro;
using namespace kelvaro::piping;

namespace {

// Pass at most ten bores, since the copy fills a fixed array; the rest stay 0 and add nothing to
// the sum.
Effects header(std::vector<double> shown) {
  std::array<double, 10> bores{};  // hidden rows read as 0
  std::copy(shown.begin(), shown.end(), bores.begin());
  return headerBore(bores);
}

struct HeaderCase {
  const char* name;
  std::vector<double> bores;
  Effects expected;
};

// The theoretical bore, a message if any, the chosen diameter.
Effects shows(std::string_view theoretical, std::string_view chosen) {
  return {Effect::write("Text2", theoretical), Effect::write("Text3", chosen)};
}
// The message sits between the two writes, and that position is part of the comparison.
Effects warns(std::string_view theoretical, std::string_view message, std::string_view chosen) {
  return {Effect::write("Text2", theoretical), Effect::message(message), Effect::write("Text3", chosen)};
}

TEST(Header, TheoreticalAndChosenBore) {
  const auto dn = [](int n, double bore) { return std::vector<double>(n, bore); };
  // For 50, 32 and 25 the squares add up to 4149, whose root 64.41 selects 65. The bore is rounded
  // down before the choice, so 80.7 counts as 80 and fits, while 81 moves on to 100.
  const HeaderCase cases[] = {
      {"two DN50", dn(2, 50), shows("70.71", "80")},
      {"three DN100", dn(3, 100), shows("173.21", "200")},
      {"50, 32 and 25", {50, 32, 25}, shows("64.41", "65")},
      {"ten DN125", dn(10, 125), shows("395.28", "400")},
      {"ten DN150 is too large", dn(10, 150), warns("474.34", kHeaderTooLargeMessage, "0")},
      {"nothing typed", {}, shows("0.00", "0")},
      {"a bore below one", {0.5}, shows("0.50", "0")},
      {"the rounded-down bore picks a series value just below", {80.7}, shows("80.70", "80")},
      {"a series value exactly", {80}, shows("80.00", "80")},
      {"just above a series value", {81}, shows("81.00", "100")},
      {"the smallest size", {1}, shows("1.00", "4")},
      {"400.9 still rounds down to 400", {400.9}, shows("400.90", "400")},
      {"401 is too large", {401}, warns("401.00", kHeaderTooLargeMessage, "0")},
      {"negative bores count by their square", {-50, 50}, shows("70.71", "80")},
      // Far beyond any whole-number step: still just too large.
      {"a bore of 40000 mm", {40000}, warns("40000.00", kHeaderTooLargeMessage, "0")},
      {"a bore of 1E+100 mm",
       {1e100},
       warns(std::string("1") + std::string(100, '0') + ".00", kHeaderTooLargeMessage, "0")},
      {"squares that overflow", {1e200, 1e200}, warns("", kOutOfRangeMessage, "")},
  };
  for (const auto& c : cases) EXPECT_EQ(header(c.bores), c.expected) << c.name;
}

// The list entry takes the count itself, but the row label takes an index from 0 and shows it plus
// one.
TEST(Header, ListAndRowTexts) {
  EXPECT_EQ(branchCountEntry(2), "2根支管汇总一根总管");
  EXPECT_EQ(branchCountEntry(10), "10根支管汇总一根总管");
  EXPECT_EQ(branchLabel(0), "支管1通径DN1：");
  EXPECT_EQ(branchLabel(9), "支管10通径DN10：");
}

}  // namespace
