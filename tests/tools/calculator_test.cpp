#include "tools/calculator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kelvaro::tools;
namespace text = kelvaro::tools::text;

namespace {

// The key whose caption, trailing blanks aside, is the token.
const KeyRow* byCaption(const std::string& token) {
  for (const auto& row : kKeyTable) {
    std::string caption(row.caption);
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    if (caption == token) return &row;
  }
  return nullptr;
}

// Presses the keys of a sequence such as "7.6 % 3 =": each blank-separated
// token is a caption, or else a number typed digit by digit.
std::vector<std::string> run(Calculator& c, const std::string& keys) {
  std::vector<std::string> messages;
  std::istringstream in(keys);
  std::string token;
  auto press = [&](Key k) {
    for (auto m : c.press(k)) messages.emplace_back(m);
  };
  while (in >> token) {
    if (const KeyRow* row = byCaption(token)) {
      press(row->key);
      continue;
    }
    for (char ch : token) {
      const KeyRow* row = byCaption(std::string(1, ch));
      if (!row) ADD_FAILURE() << "no key for '" << ch << "' in " << token;
      else press(row->key);
    }
  }
  return messages;
}

struct Case {
  const char* name;
  const char* keys;
  std::string display;
  std::vector<std::string> messages = {};
  AngleUnit unit = AngleUnit::Degree;
};

void check(const Case& k) {
  Calculator c;
  c.load();
  c.setAngle(k.unit);
  const auto messages = run(c, k.keys);
  EXPECT_EQ(c.display(), k.display) << k.name << ": " << k.keys;
  EXPECT_EQ(messages, k.messages) << k.name << ": " << k.keys;
}

const std::string kIllegalNR(text::kIllegalNR);
const std::string kTooBig(text::kTooBig);
const std::string kTooLarge(text::kTooLarge);
const std::string kDivideZero(text::kDivideZero);

TEST(CalculatorKeys, TableHoldsEveryKeyOnceWithItsControl) {
  std::set<std::string> names;
  std::set<Key> keys;
  for (const auto& row : kKeyTable) {
    names.insert(objectName(row));
    keys.insert(row.key);
    EXPECT_EQ(keyRow(row.key).caption, row.caption);
  }
  EXPECT_EQ(names.size(), kKeyTable.size());
  EXPECT_EQ(keys.size(), kKeyTable.size());
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(Key::Not) + 1);
  EXPECT_EQ(objectName(keyRow(Key::Equals)), "Command2(4)");
  EXPECT_EQ(objectName(keyRow(Key::DoubleZero)), "Command1(11)");
  EXPECT_EQ(objectName(keyRow(Key::Cube)), "Command6(8)");
  EXPECT_EQ(objectName(keyRow(Key::Back)), "Command11");
  EXPECT_EQ(keyRow(Key::Square).caption, "X^2 ");
  EXPECT_EQ(keyRow(Key::Cube).caption, "X^3 ");
  EXPECT_EQ(keyRow(Key::Root).caption, "√");
}

TEST(CalculatorDisplay, TextOfANumber) {
  const struct {
    double x;
    const char* shown;
  } cases[] = {{8, " 8"},   {-8, "-8"},      {0, " 0"},     {-0.0, " 0"},  {0.5, " .5"},
               {-0.25, "-.25"}, {1e20, " 1E+20"}, {1e-5, " 1E-05"}, {12.5, " 12.5"},
               {1.0 / 3, " .333333333333333"}};
  for (const auto& c : cases) EXPECT_EQ(displayText(c.x), c.shown) << c.x;
  // A single-precision value keeps at most 7 significant digits.
  EXPECT_EQ(displayText(0.70554751f), " .7055475");
  EXPECT_EQ(displayText(0.5f), " .5");
  EXPECT_EQ(displayText(5.9604645e-08f), " 5.960464E-08");
  EXPECT_EQ(displayText(0.0f), " 0");
}

TEST(CalculatorDisplay, ShowsTheDesignedCaptionUntilTheEntryChanges) {
  Calculator c;
  c.load();
  EXPECT_EQ(c.display(), "0.");
  c.press(Key::Back);  // nothing to remove: no change
  c.press(Key::MemoryPlus);
  EXPECT_EQ(c.display(), "0.");
  c.press(Key::Digit0);
  EXPECT_EQ(c.display(), " 0");
  c.press(Key::Back);
  c.press(Key::Back);
  EXPECT_EQ(c.display(), "");
}

TEST(CalculatorDisplay, RoundedInteger) {
  const double cases[][2] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4, 2},
                             {-2.6, -3}, {7.6, 8}, {1e300, 1e300}};
  for (const auto& c : cases) EXPECT_EQ(roundedInteger(c[0]), c[1]) << c[0];
}

TEST(CalculatorArithmetic, ChainsWithoutPrecedence) {
  const Case cases[] = {
      {"two plus three", "2 + 3 =", " 5"},
      {"applied in key order", "2 + 3 * 4 =", " 20"},
      {"a second operator replaces the first", "5 + * 3 =", " 15"},
      {"an operator shows the running value", "2 + 3 *", " 5"},
      {"a digit after = starts afresh", "2 + 3 = 4 + 1 =", " 5"},
      {"a second = changes nothing", "2 + 3 = =", " 5"},
      {"subtraction below zero", "2 - 5 =", "-3"},
      {"division", "1 / 4 =", " .25"},
      {"division by zero keeps the accumulator", "7 / 0 =", " 7", {kDivideZero}},
      {"remainder of the rounded integers", "7.6 % 3 =", " 2"},
      {"remainder takes the dividend's sign", "7 +/- % 3 =", "-1"},
      {"remainder by a divisor rounding to 0", "7 % .4 =", " 7", {kDivideZero}},
      {"remainder beyond the 32-bit integers", "10000000000 % 7 =", " 4"},
      {"point twice", "1 . 2 .", " 1.2", {std::string(text::kIllegalPoint)}},
      {"zero then seven", "0 7", " 7"},
      {"zero, zero, seven", "0 0 7", " 7"},
      {"double zero then seven", "00 7", " 007"},
      {"negate", "5 +/-", "-5"},
      {"negate a fraction", ". 5 +/-", "-.5"},
      {"negate zero", "0 +/-", " 0"},
  };
  for (const auto& c : cases) check(c);
}

TEST(CalculatorArithmetic, ResultsBeyondTheRangeOfADoubleAreRefused) {
  // e^690 is about 1.1E+299; its square is not a double. The operator still
  // shows the unchanged accumulator and takes over its operation.
  Calculator c;
  c.load();
  run(c, "690 e(x)");
  const std::string big = c.display();
  EXPECT_EQ(run(c, "* 690 e(x) ="), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.display(), big);
  EXPECT_EQ(c.pending(), 4);
  EXPECT_EQ(run(c, "/ 690 +/- e(x) ="), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.display(), big);

  run(c, "M+");
  const double memo = c.memo();
  EXPECT_EQ(memo, c.accumulator());
  EXPECT_EQ(run(c, "M*"), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.memo(), memo);
  EXPECT_EQ(run(c, "C 690 +/- e(x) M/"), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.memo(), memo);
}

TEST(CalculatorArithmetic, ATypedNumberBeyondTheRangeOfADoubleTakesNoPart) {
  Calculator c;
  c.load();
  run(c, "2 +");
  const std::string nines(400, '9');
  run(c, nines);
  EXPECT_EQ(run(c, "="), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.display(), " 2");
  run(c, nines);
  for (const char* k : {"sin", "√", "n!", "1/X", "NOT", "M+", "copy", "push"}) {
    EXPECT_EQ(run(c, k), std::vector<std::string>{kTooBig}) << k;
    EXPECT_EQ(c.entry(), " " + nines) << k;
  }
  EXPECT_EQ(c.memo(), 0);
  EXPECT_EQ(c.qt(), 0);
}

}  // namespace
