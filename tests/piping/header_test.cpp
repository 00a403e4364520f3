#include "piping/header.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/flows.h"

using namespace kelvaro;
using namespace kelvaro::piping;

namespace {

HeaderResult header(std::vector<double> shown) {
  std::array<double, 10> bores{};  // hidden rows read as 0
  std::copy(shown.begin(), shown.end(), bores.begin());
  return headerBore(bores);
}

struct HeaderCase {
  const char* name;
  std::vector<double> bores;
  HeaderResult expected;
};

TEST(Header, TheoreticalAndChosenBore) {
  const auto dn = [](int n, double bore) { return std::vector<double>(n, bore); };
  const HeaderCase cases[] = {
      {"two DN50", dn(2, 50), {"70.71", std::nullopt, "80"}},
      {"three DN100", dn(3, 100), {"173.21", std::nullopt, "200"}},
      {"50, 32 and 25", {50, 32, 25}, {"64.41", std::nullopt, "65"}},
      {"ten DN125", dn(10, 125), {"395.28", std::nullopt, "400"}},
      {"ten DN150 is too large", dn(10, 150), {"474.34", kHeaderTooLargeMessage, "0"}},
      {"nothing typed", {}, {"0.00", std::nullopt, "0"}},
      {"a bore below one", {0.5}, {"0.50", std::nullopt, "0"}},
      {"the rounded-down bore picks a series value just below", {80.7}, {"80.70", std::nullopt, "80"}},
      {"a series value exactly", {80}, {"80.00", std::nullopt, "80"}},
      {"just above a series value", {81}, {"81.00", std::nullopt, "100"}},
      {"the smallest size", {1}, {"1.00", std::nullopt, "4"}},
      {"400.9 still rounds down to 400", {400.9}, {"400.90", std::nullopt, "400"}},
      {"401 is too large", {401}, {"401.00", kHeaderTooLargeMessage, "0"}},
      {"negative bores count by their square", {-50, 50}, {"70.71", std::nullopt, "80"}},
      // Far beyond any whole-number step: still just too large.
      {"a bore of 40000 mm", {40000}, {"40000.00", kHeaderTooLargeMessage, "0"}},
      {"a bore of 1E+100 mm", {1e100}, {std::string("1") + std::string(100, '0') + ".00",
                                         kHeaderTooLargeMessage, "0"}},
      {"squares that overflow", {1e200, 1e200}, {"", kOutOfRangeMessage, ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(header(c.bores), c.expected) << c.name;
}

TEST(Header, ListAndRowTexts) {
  EXPECT_EQ(branchCountEntry(2), "2根支管汇总一根总管");
  EXPECT_EQ(branchCountEntry(10), "10根支管汇总一根总管");
  EXPECT_EQ(branchLabel(0), "支管1通径DN1：");
  EXPECT_EQ(branchLabel(9), "支管10通径DN10：");
}

}  // namespace
