/*
 * Exercises the calculator mainly by pressing its keys and comparing the display text, the
 * messages and the state left behind. Most tests are tables of key sequences: run() splits a
 * sequence into tokens, finds each key by its caption and presses it, and check() does this on a
 * freshly loaded calculator for one row. State carries over from key to key, so the order within a
 * sequence is part of what is tested. The remaining tests call the number formatting, the
 * rounding, the factorial and power routines, the keyboard mapping and the pasting directly, or
 * replace the random and clipboard hooks with their own.
 */
#include "tools/calculator.h"

#include "tools/calculator_keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace kelvaro::tools;
using kelvaro::Effect;
using kelvaro::Effects;
namespace text = kelvaro::tools::text;

namespace {

// The key whose caption, trailing blanks aside, is the token.
const KeyRow* byCaption(const std::string& token) {
  for (const auto& row : kKeyTable) {
    // Works on a copy, as captions such as "X^2 " end in a blank that a token split at blanks can
    // never have.
    std::string caption(row.caption);
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    if (caption == token) return &row;
  }
  // Null is an ordinary answer here: it tells run() that the token is a number to be typed digit
  // by digit.
  return nullptr;
}

// Presses the keys of a sequence such as "7.6 % 3 =": each blank-separated
// token is a caption, or else a number typed digit by digit.
std::vector<std::string> run(Calculator& c, const std::string& keys) {
  // Collects the messages of the whole sequence in the order they came. The calculator isn't
  // reset, so one call can carry on where the last one stopped, as several tests below do.
  std::vector<std::string> messages;
  std::istringstream in(keys);
  std::string token;
  auto press = [&](Key k) {
    for (auto m : c.press(k)) messages.emplace_back(m);
  };
  while (in >> token) {
    // The whole token is tried as a caption before it is split. That makes "00" one press of the
    // double zero key, which behaves differently from "0 0", and keeps "sin" or "e(x)" together,
    // while "12" has no key of its own and becomes 1 and then 2.
    if (const KeyRow* row = byCaption(token)) {
      press(row->key);
      continue;
    }
    for (char ch : token) {
      const KeyRow* row = byCaption(std::string(1, ch));
      if (!row)
        ADD_FAILURE() << "no key for '" << ch << "' in " << token;
      else
        press(row->key);
    }
  }
  return messages;
}

// One key sequence with the display it must end on. The display is compared exactly, so a number
// that isn't negative needs its leading blank, " 5", while the constants pi, e, g and h come
// without one. Messages left out mean that none may appear.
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
  // The unit has to be set after load(), because loading puts the angle back to degrees; the other
  // way round, the radian and grad rows would run in degrees.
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
  // Sets drop duplicates, so sizes equal to the table's show that no control name and no key
  // occurs twice. The next check compares with the number of the last key, Not, plus one, so a key
  // added without a row in the table is noticed, provided Not stays last.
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
  } cases[] = {{8, " 8"},       {-8, "-8"},       {0, " 0"},        {-0.0, " 0"},    {0.5, " .5"},
               {-0.25, "-.25"}, {1e20, " 1E+20"}, {1e-5, " 1E-05"}, {12.5, " 12.5"}, {1.0 / 3, " .333333333333333"}};
  // The first place is for the sign, a blank or a minus, and no zero is written before the point.
  // At most 15 significant digits are kept, so 1/3 ends after fifteen threes, and negative zero
  // shows as plain zero.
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
  // The entry " 0" is two characters long, the blank and the digit, so it takes two presses to
  // reach an empty display. The caption "0." from loading doesn't come back.
  c.press(Key::Back);
  EXPECT_EQ(c.display(), "");
}

TEST(CalculatorDisplay, TheFormShowsEachMessageBeforeTheNewText) {
  Calculator c;
  c.load();
  EXPECT_EQ(shownBy(c), (Effects{Effect::write("Text1", ""), Effect::write("Label2", "0.")}));
  pressKey(c, Key::Digit7);
  pressKey(c, Key::Divide);
  pressKey(c, Key::Digit0);
  // Comparing the whole list also fixes its order: the message comes first, and only then are the
  // fields rewritten, here with the 7 that the refused division left in place.
  EXPECT_EQ(pressKey(c, Key::Equals),
            (Effects{Effect::message(text::kDivideZero), Effect::write("Text1", " 7"), Effect::write("Label2", " 7")}));
}

TEST(CalculatorDisplay, RoundedInteger) {
  // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4. Values far outside the
  // integer types, such as 1e300, must pass through unchanged, so the rounding can't go by way of
  // an int.
  const double cases[][2] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {-2.6, -3}, {7.6, 8}, {1e300, 1e300}};
  for (const auto& c : cases) EXPECT_EQ(roundedInteger(c[0]), c[1]) << c[0];
}

TEST(CalculatorArithmetic, ChainsWithoutPrecedence) {
  // Each operator first carries out the one waiting before it, so "2 + 3 * 4 =" is (2 + 3) * 4 =
  // 20. The remainder works on rounded operands: 7.6 % 3 is 8 % 3 = 2, and a divisor of .4 rounds
  // to 0 and is refused as a division by zero. Negative numbers are typed with +/- after the
  // digits, because the minus caption is the subtraction key.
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
  // e^690 times itself would be e^1380, while a double ends near 1.8E+308. The division further
  // down gets to the same size through the small divisor e^-690.
  EXPECT_EQ(run(c, "* 690 e(x) ="), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.display(), big);
  EXPECT_EQ(c.pending(), Operation::Equals);
  EXPECT_EQ(run(c, "/ 690 +/- e(x) ="), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.display(), big);

  run(c, "M+");
  const double memo = c.memo();
  EXPECT_EQ(memo, c.accumulator());
  // The memory keys must refuse the same overflow as the operators and keep the old memory. C then
  // clears only the entry, so the M/ that follows still works on that large memory.
  EXPECT_EQ(run(c, "M*"), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.memo(), memo);
  EXPECT_EQ(run(c, "C 690 +/- e(x) M/"), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.memo(), memo);
}

TEST(CalculatorArithmetic, ATypedNumberBeyondTheRangeOfADoubleTakesNoPart) {
  Calculator c;
  c.load();
  run(c, "2 +");
  // 400 digits are well beyond the 309 of the largest double. The entry is kept as text, so it can
  // hold them, and the refusal comes only when a key needs the value.
  const std::string nines(400, '9');
  run(c, nines);
  EXPECT_EQ(run(c, "="), std::vector<std::string>{kTooBig});
  EXPECT_EQ(c.display(), " 2");
  run(c, nines);
  for (const char* k : {"sin", "√", "n!", "1/X", "NOT", "M+", "copy", "push"}) {
    EXPECT_EQ(run(c, k), std::vector<std::string>{kTooBig}) << k;
    // The entry must survive each refusal unchanged, also because the next key in the loop relies
    // on finding the same number there. The blank in front is the place of the sign.
    EXPECT_EQ(c.entry(), " " + nines) << k;
  }
  EXPECT_EQ(c.memo(), 0);
  EXPECT_EQ(c.qt(), 0);
}

TEST(CalculatorArithmetic, CombinationsPermutationsAndPowers) {
  const std::string tooLargeFactorial(text::kFactorialTooLarge);
  // Counting goes through factorials, which stop at 12 because 13! = 6227020800 no longer fits in
  // 32 bits. A refused combination or permutation leaves n on display. Powers differ among
  // themselves: a negative exponent gives a message and 0, a result too large keeps the base, and
  // one too small settles at 0 without a message.
  const Case cases[] = {
      {"5 over 2", "5 ncr 2 =", " 10"},
      {"5 permute 2", "5 npr 2 =", " 20"},
      {"r = 0", "5 ncr 0 =", " 1"},
      {"r = n", "5 ncr 5 =", " 1"},
      {"12 permute 12", "12 npr 12 =", " 479001600"},
      {"r truncated", "5 ncr 2.9 =", " 10"},
      {"r above n", "3 ncr 5 =", " 3", {kIllegalNR}},
      {"n = 0", "0 ncr 0 =", " 0", {kIllegalNR}},
      {"negative r", "5 npr 2 +/- =", " 5", {kIllegalNR}},
      {"n above 12 refused once", "13 ncr 2 =", " 13", {tooLargeFactorial}},
      {"n beyond the 32-bit integers", "3000000000 npr 2 =", " 3000000000", {tooLargeFactorial}},
      {"two to the tenth", "2 x^y 10 =", " 1024"},
      {"power 0", "2 x^y 0 =", " 1"},
      {"power of a fraction", "1.1 x^y 3 =", " 1.331"},
      {"long exponent: the digits of the repeated product", "1.0001 x^y 100000 =", " 22015.4560485279"},
      {"negative power", "2 x^y 1 +/- =", " 0", {std::string(text::kNegativePower)}},
      {"zero base", "0 x^y 2 =", " 0", {std::string(text::kInvalidPower)}},
      {"empty entry", "2 x^y Back Back =", " 2", {std::string(text::kInvalidPower)}},
      {"power beyond a double", "2 x^y 2000 =", " 2", {kTooBig}},
      {"exponent beyond the 32-bit integers", "2 x^y 3000000000 =", " 2", {kTooBig}},
      {"long exponent settles at 0", ".5 x^y 2000000000 =", " 0"},
      {"odd exponent in the billions", "1 +/- x^y 2000000001 =", "-1"},
  };
  for (const auto& c : cases) check(c);
}

TEST(CalculatorFunctions, OfTheEntry) {
  const std::string cannot(text::kCannotCompute);
  const std::string root(text::kNegativeRoot);
  const std::string negative(text::kNegativeFactorial);
  const std::string tooLargeFactorial(text::kFactorialTooLarge);
  const auto rad = AngleUnit::Radian;
  const auto grd = AngleUnit::Grad;
  // Some keys round the entry first and others don't: the reciprocal of 2.5 is 1/2 and that of .4
  // is refused as 1/0, while the root of 2.25 is 1.5. The limit for squares is tested before
  // rounding, so 46299.6 passes and is then squared as 46300, though 46300 itself is refused.
  // Errors in the last digit, such as 90.0000000000001, come from the calculator's own pi and are
  // expected.
  const Case cases[] = {
      {"sine of 30 degrees", "30 sin", " .5"},
      {"cosine of 60 degrees, with the calculator's own pi", "60 cos", " .500000000000001"},
      {"cosine of 0", "0 cos", " 1"},
      {"tangent of 90 degrees is large, no message", "90 tan", " 618986325617924"},
      {"arctangent in radians", "1 atan", " .785398163397448", {}, rad},
      {"sine of 100 grads", "100 sin", " 1", {}, grd},
      {"arcsine of a half", ".5 asin", " 30"},
      {"arcsine of 2", "2 asin", " 2", {cannot}},
      {"arccosine of -2", "2 +/- acos", "-2", {cannot}},
      {"arcsine of 1", "1 asin", " 90.0000000000001"},
      {"arcsine of -1", "1 +/- asin", "-90.0000000000001"},
      {"arcsine of 1 in radians", "1 asin", " 1.5707963267949", {}, rad},
      {"arccosine of 1", "1 acos", " 0"},
      {"arccosine of -1", "1 +/- acos", " 180"},
      {"ln of 0", "0 ln", " 0", {std::string(text::kLnNonPositive)}},
      {"log of 0 has its own blanks", "0 log", " 0", {std::string(text::kLogNonPositive)}},
      {"log of 100", "100 log", " 2"},
      {"log of 1000", "1000 log", " 3"},
      {"ln of e", "e ln", " 1"},
      {"e to the 700", "700 e(x)", " 700", {kTooBig}},
      {"e to the 1", "1 e(x)", " 2.71828182845905"},
      {"reciprocal of the rounded 2.5", "2.5 1/X", " .5"},
      {"reciprocal of 0.4", ".4 1/X", " .4", {kDivideZero}},
      {"reciprocal beyond the 32-bit integers", "3000000000 1/X", " 3.33333333333333E-10"},
      {"square of 3.6", "3.6 X^2", " 16"},
      {"square of 46300", "46300 X^2", " 46300", {kTooLarge}},
      {"square just below the bound", "46299.6 X^2", " 2143690000"},
      {"cube of 1289", "1289 X^3", " 2141700569"},
      {"cube of -1290", "1290 +/- X^3", "-1290", {kTooLarge}},
      {"root of -4", "4 +/- √", "-4", {root}},
      {"root of -0.3", ".3 +/- √", "-.3", {root}},
      {"root of the unrounded value", "2.25 √", " 1.5"},
      {"root beyond the 32-bit integers", "10000000000 √", " 100000"},
      {"12 factorial", "12 n!", " 479001600"},
      {"0 factorial", "0 n!", " 1"},
      {"factorial of the rounded 2.5", "2.5 n!", " 2"},
      {"13 factorial", "13 n!", " 13", {tooLargeFactorial}},
      {"-3 factorial", "3 +/- n!", "-3", {negative}},
      {"factorial beyond the 32-bit integers", "3000000000 n!", " 3000000000", {tooLargeFactorial}},
      {"a function keeps the entering flag: digits append", "30 sin 5", " .55"},
  };
  for (const auto& c : cases) check(c);
}

// The digits of sin, cos and tan, the same on every system: the true values
// of v × ang (the calculator's own pi), rounded to doubles, then shown.
TEST(CalculatorFunctions, TrigonometricDigitsAreTheNearestOnEverySystem) {
  const auto rad = AngleUnit::Radian;
  const auto grd = AngleUnit::Grad;
  // Writes 10^n as a one and n zeros, so that even 10^308 can be typed with digit keys alone.
  const auto tenTo = [](std::size_t n) {
    std::string digits(n + 1, '0');
    digits.front() = '1';
    return digits;
  };
  const std::string e10 = tenTo(10), e20 = tenTo(20), e22 = tenTo(22), e308 = tenTo(308);
  // 6381956970095103 × 2^797: of all doubles, the one nearest a multiple of
  // pi/2 for its size.
  const std::string nearest =
      "5319372648326541416707296656673541083813475031793921822105998164"
      "6853263439877474776462391252040698433924669311057203710475616533"
      "7844749673628890553350027772615090389096269777441867953512300855"
      "6835980236851047840822029788166318932319835828816270258618761216";
  const auto keys = [](const std::string& number, const char* rest) { return number + " " + rest; };
  // Case keeps only a pointer to its keys, so these strings need names and must live as long as
  // the table below that takes their c_str().
  const std::string k[] = {
      keys(e10, "sin"),     keys(e20, "sin"),  keys(e20, "tan"),     keys(e22, "sin"),
      keys(e22, "+/- sin"), keys(e308, "cos"), keys(nearest, "cos"), keys(nearest, "tan"),
  };
  // The calculator's pi is a little short, and the shortfall grows with the angle: the cosine of
  // 90 degrees is about 1.6E-15 instead of 0, and the sine of 180 about twice that. The tangent of
  // 90 degrees is therefore the large but finite 1 / 1.61554457443259E-15, or 618986325617924.
  // "Correcting" pi would change nearly all of these rows.
  const Case cases[] = {
      {"sine of 0", "0 sin", " 0"},
      {"tangent of 0", "0 tan", " 0"},
      {"tangent of 45 degrees, with the calculator's own pi", "45 tan", " .999999999999998"},
      {"sine of 60 degrees, from the cosine of the rest", "60 sin", " .866025403784438"},
      {"sine of 90 degrees", "90 sin", " 1"},
      {"cosine of 90 degrees: the calculator's pi/2 is short", "90 cos", " 1.61554457443259E-15"},
      {"tangent of -90 degrees", "90 +/- tan", "-618986325617924"},
      {"sine of 180 degrees", "180 sin", " 3.23108914886517E-15"},
      {"cosine of 180 degrees", "180 cos", "-1"},
      {"cosine of 270 degrees", "270 cos", "-4.62458911837273E-15"},
      {"tangent of 270 degrees", "270 tan", " 216235426413812"},
      {"sine of 360 degrees", "360 sin", "-6.46217829773035E-15"},
      {"cosine of 450 degrees", "450 cos", " 8.29976747708796E-15"},
      {"sine of 390 degrees is not that of 30: v × ang is reduced", "390 sin", " .499999999999994"},
      {"sine of 10^10 degrees", k[0].c_str(), "-.984807782083153"},
      {"sine of 10^20 degrees", k[1].c_str(), " .999472120582887"},
      {"tangent of 10^20 degrees", k[2].c_str(), " 30.7642012438042"},
      {"tangent of 50 grads", "50 tan", " .999999999999998", {}, grd},
      {"cosine of 100 grads", "100 cos", " 1.61554457443259E-15", {}, grd},
      {"sine of 200 grads", "200 sin", " 3.23108914886517E-15", {}, grd},
      {"tangent of 300 grads", "300 tan", " 216235426413812", {}, grd},
      {"sine of 1 radian", "1 sin", " .841470984807897", {}, rad},
      {"tangent of 5 radians", "5 tan", "-3.38051500624659", {}, rad},
      {"sine of 10^22 radians", k[3].c_str(), "-.852200849767189", {}, rad},
      {"sine of -10^22 radians", k[4].c_str(), " .852200849767189", {}, rad},
      {"cosine of 10^308 radians", k[5].c_str(), "-.891308937687033", {}, rad},
      {"cosine of the double nearest a multiple of pi/2", k[6].c_str(), "-4.68716592425463E-19", {}, rad},
      {"tangent of the double nearest a multiple of pi/2", k[7].c_str(), "-2.1334853857537E+18", {}, rad},
  };
  for (const auto& c : cases) check(c);
}

// The digits of the arc functions, ln, log, e(x) and x^y, the same on every
// system: each elementary step rounded to the nearest double (values from
// mpmath), then composed as the keys do. Each input here gave other last
// digits from glibc than from MinGW-w64's library.
TEST(CalculatorFunctions, ElementaryDigitsAreTheSameOnEverySystem) {
  const auto rad = AngleUnit::Radian;
  // The last two rows have exponents above 10^8, where the power is no longer worked out by
  // repeated multiplication, so they check the digits of the other way of computing it.
  const Case cases[] = {
      {"arctangent in radians", ".56169 atan", " .51177393577485", {}, rad},
      {"arctangent above 1", "1.22847590221637 atan", " .887566812129941", {}, rad},
      {"arctangent in degrees", ".424408373473391 atan", " 22.9967742352999"},
      {"arctangent of 7 in degrees", "7.06194739078084 atan", " 81.9402737448179"},
      {"arcsine in radians", ".428702743657177 +/- asin", "-.443056388251105", {}, rad},
      {"arcsine in degrees", ".984190643364013 +/- asin", "-79.7983938267694"},
      {"arccosine in radians", ".924746489773524 acos", " .390427381825792", {}, rad},
      {"arccosine in degrees", ".601971828712841 acos", " 52.9887496091612"},
      {"ln below 1", ".910061017247634 ln", "-.0942436297986439"},
      {"ln above e", "2.73961054650109 ln", " 1.00781577398418"},
      {"log below 1", ".841052510372032 log", "-.0751768885624951"},
      {"log above 1", "1.17917850939975 log", " .0715795555436819"},
      {"e(x) of 6", "6.0565085184019 e(x)", " 426.882379911595"},
      {"e(x) of a negative", ".164652399135411 +/- e(x)", " .848188483902428"},
      {"e(x) of 21", "21.8548169193733 e(x)", " 3100461844.30077"},
      {"a power beyond the loop", "1.000000001 x^y 1000000000 =", " 2.71828205201156"},
      {"a small power beyond the loop", ".99999999 x^y 3000000000 =", " 9.35762015460304E-14"},
  };
  for (const auto& c : cases) check(c);
}

TEST(CalculatorMemoryAndConstants, KeysAndTheirState) {
  // Many rows press C after a memory key because such a key doesn't end the entry: "5 M+ 3" goes
  // on to 53. Back can remove a point, but the calculator still counts it as typed, so a second
  // point is refused. C drops only the number being typed, so "2 + 3 C 4 =" is still 2 + 4, while
  // AC forgets the sum and the memory too.
  const Case cases[] = {
      {"plus and minus", "5 M+ C 3 M- MR", " 2"},
      {"times", "4 M+ C 2 M* MR", " 8"},
      {"divide", "4 M+ C 2 M/ MR", " 2"},
      {"divide by zero keeps the memory", "4 M+ C 0 M/ MR", " 4", {std::string(text::kMemoryDivideZero)}},
      {"clear", "5 M+ MC MR", " 0"},
      {"recall after = starts from the memory", "7 M+ C 1 + 1 = MR + 2 =", " 9"},
      {"memory keys leave the entry", "5 M+", " 5"},
      {"a digit after a memory key appends", "5 M+ 3", " 53"},
      {"pi has no blank", "pi", "3.14159265358979"},
      {"e", "e", "2.71828182845905"},
      {"g", "g", "9.86"},
      {"h", "h", "6.625"},
      {"a digit appends to a constant", "g 1", "9.861"},
      {"a constant as an operand", "2 * pi =", " 6.28318530717958"},
      {"back", "12 Back", " 1"},
      {"a point removed by back cannot come again", "1 . Back .", " 1", {std::string(text::kIllegalPoint)}},
      {"C keeps the memory", "5 M+ 9 C MR", " 5"},
      {"C keeps the pending operation", "2 + 3 C 4 =", " 6"},
      {"AC clears the pending operation and the accumulator", "2 + 3 AC 4 =", " 4"},
      {"AC clears the memory", "5 M+ AC MR", " 0"},
  };
  for (const auto& c : cases) check(c);
}

TEST(CalculatorState, LoadAndAllClearReset) {
  Calculator c;
  c.load();
  c.setAngle(AngleUnit::Radian);
  EXPECT_EQ(c.ang(), 1);
  c.setAngle(AngleUnit::Grad);
  EXPECT_EQ(c.ang(), kPi / 200);
  // Leaves something behind in each part of the state at once: memory, stack, accumulator, a
  // waiting operation and a half-typed number with its point. Without that, the zeros checked
  // after AC would prove little.
  run(c, "5 M+ 3 push 2 + 1 .");
  c.press(Key::AllClear);
  EXPECT_EQ(c.display(), " 0");
  EXPECT_EQ(c.memo(), 0);
  EXPECT_EQ(c.accumulator(), 0);
  // Addition is the resting operation: with the accumulator at 0, the first number of a
  // calculation is simply added to it.
  EXPECT_EQ(c.pending(), Operation::Add);
  EXPECT_FALSE(c.entering() || c.point() || c.operatorFlag());
  EXPECT_EQ(c.qt(), 0);
  EXPECT_EQ(c.qh(), 0);
  EXPECT_EQ(c.ang(), kPi / 200);  // the angle unit is not a key's state
  // Unlike AC, loading also puts the angle back to degrees and shows the designed caption "0."
  // again.
  c.load();
  EXPECT_EQ(c.display(), "0.");
  EXPECT_EQ(c.ang(), kPi / 180);
}

TEST(CalculatorState, RandomNumberFromTheHook) {
  CalculatorHooks hooks;
  // A fixed value in place of a random one makes the display predictable. It has seven digits, the
  // most a single-precision value shows, so the 8 typed next can only be there as appended text.
  hooks.random = [] { return 0.1234567f; };
  Calculator c(hooks);
  c.load();
  EXPECT_EQ(run(c, "Rnd"), std::vector<std::string>{});
  EXPECT_EQ(c.display(), " .1234567");
  run(c, "8");  // appended, as to every constant
  EXPECT_EQ(c.display(), " .12345678");
}

TEST(CalculatorState, RandomSequenceIsFixedAndInTheUnitInterval) {
  // Two sequences made alike must agree at every step, so the numbers can't depend on the time or
  // on state shared between objects.
  RandomSequence a, b;
  for (int i = 0; i < 10000; ++i) {
    const float x = a.next();
    ASSERT_EQ(x, b.next());
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
    const std::string shown = displayText(x);
    std::string digits = shown.substr(0, shown.find('E'));
    // Counts significant digits: the exponent is cut off first, then the blank and the point go,
    // then the leading zeros. " 5.960464E-08" leaves 5960464, which is seven. For a plain 0
    // nothing is left, because erasing up to "not found" empties the string, and that passes as
    // well.
    std::erase_if(digits, [](char ch) { return ch < '0' || ch > '9'; });
    digits.erase(0, digits.find_first_not_of('0'));
    ASSERT_LE(digits.size(), 7u) << shown;
  }
}

TEST(CalculatorExtraKeys, PushAndDelKeepASmallStack) {
  const std::string empty(text::kStackEmpty);
  // The stack holds eight numbers. With nine pushed, the 1 is lost, eight presses of del go back
  // as far as 2, and a ninth reports an empty stack and leaves the 2 on display. A digit after
  // push or del starts a new number, unlike after a memory key.
  const Case cases[] = {
      {"the latest comes back first", "5 push 7 push 1 del", " 7"},
      {"then the one before", "5 push 7 push 1 del del", " 5"},
      {"an empty stack", "5 push del 1 del", " 1", {empty}},
      {"after = del starts a new calculation", "5 push 2 + 3 = del + 1 =", " 6"},
      {"del gives an operand", "12 push C 3 * del =", " 36"},
      {"a digit after del starts a new number", "12 push C 3 * del 4 =", " 12"},
      {"AC empties the stack", "5 push AC del", " 0", {empty}},
      {"the oldest makes room",
       "1 push 2 push 3 push 4 push 5 push 6 push 7 push 8 push 9 push "
       "del del del del del del del del",
       " 2"},
      {"nine pushes keep eight",
       "1 push 2 push 3 push 4 push 5 push 6 push 7 push 8 push 9 push "
       "del del del del del del del del del",
       " 2",
       {empty}},
      {"push leaves the entry", "5 push", " 5"},
      {"a digit after push starts a new number", "5 push 7", " 7"},
      {"and it may take a point again", "1.5 push .5 push del", " .5"},
  };
  for (const auto& c : cases) check(c);
}

TEST(CalculatorExtraKeys, AndOrNotOnRoundedIntegers) {
  // Operands are rounded to integers before their bits are combined: 12.4 OR 2.5 is 12 OR 2 = 14.
  // NOT turns over all the bits of a signed number, so 5 becomes -6. These operations also run in
  // key order, so "6 AND 3 + 1 =" is 2 + 1.
  const Case cases[] = {
      {"and", "12 AND 10 =", " 8"},
      {"or", "12 OR 3 =", " 15"},
      {"chained with the others", "6 AND 3 + 1 =", " 3"},
      {"operands rounded", "12.4 OR 2.5 =", " 14"},
      {"not", "5 NOT", "-6"},
      {"not of a negative", "1 +/- NOT", " 0"},
      {"not beyond the 32-bit integers", "3000000000 NOT", " 3000000000", {kTooLarge}},
      {"and beyond the 32-bit integers", "3000000000 AND 1 =", " 3000000000", {kTooLarge}},
  };
  for (const auto& c : cases) check(c);
}

TEST(CalculatorExtraKeys, CopyPutsTheEntryValueOnTheClipboard) {
  std::vector<std::string> copied;
  CalculatorHooks hooks;
  hooks.copyToClipboard = [&](const std::string& t) { copied.push_back(t); };
  Calculator c(hooks);
  c.load();
  run(c, "1 / 8 = copy C 00 7 copy pi copy C 1 +/- / 100000 = copy");
  // The copied text is the value and not the display: 0.125 has its zero before the point and no
  // leading blank, and the entry 007 is copied as 7. Copying leaves the entry alone, so the
  // sequence presses C before each new number.
  EXPECT_EQ(copied, (std::vector<std::string>{"0.125", "7", "3.14159265358979", "-1E-05"}));
  EXPECT_EQ(c.display(), "-1E-05");
}

// What the keyboard types presses the same keys as the captions clicked.
TEST(CalculatorKeyboard, TypedCharactersPressTheKeysOfTheirCaptions) {
  const struct {
    const char* typed;
    const char* clicked;
  } cases[] = {
      {"2+3*4=", "2 + 3 * 4 ="}, {"7.6%3=", "7.6 % 3 ="}, {"2^10=", "2 x^y 10 ="},
      {"9-4/5=", "9 - 4 / 5 ="}, {"1.2.", "1 . 2 ."},     {"5+*3=", "5 + * 3 ="},
  };
  for (const auto& c : cases) {
    Calculator typed, clicked;
    typed.load();
    clicked.load();
    std::vector<std::string> typedMessages;
    for (const char* ch = c.typed; *ch; ++ch) {
      const std::optional<Key> key = typedKey(std::string_view(ch, 1));
      // Has to stop the test, since the next line reads the key out of the optional.
      ASSERT_TRUE(key) << *ch;
      for (auto m : typed.press(*key)) typedMessages.emplace_back(m);
    }
    EXPECT_EQ(typedMessages, run(clicked, c.clicked)) << c.typed;
    EXPECT_EQ(typed.display(), clicked.display()) << c.typed;
  }
  EXPECT_EQ(namedKey("Return"), Key::Equals);
  EXPECT_EQ(namedKey("Enter"), Key::Equals);
  EXPECT_EQ(namedKey("Backspace"), Key::Back);
  EXPECT_EQ(namedKey("Esc"), Key::AllClear);
  EXPECT_EQ(namedKey("Del"), Key::Clear);
  // Characters without a key must give nothing rather than some nearby key; pasting depends on the
  // same distinction for text such as "abc".
  EXPECT_FALSE(typedKey("a"));
  EXPECT_FALSE(typedKey("("));
  EXPECT_FALSE(namedKey("Tab"));
}

TEST(CalculatorKeyboard, PastedText) {
  const std::string ones(100000, '1');
  const struct {
    const char* name;
    std::string before, pasted, display;
    std::vector<std::string> messages = {};
  } cases[] = {
      {"a number as copy writes it", "", "12.5", " 12.5"},
      {"a negative number", "", "-0.25", "-.25"},
      {"an exponent", "", "1E+20", " 1E+20"},
      {"the lenient reading's blanks and D exponent", "", " 1 2d2\n", " 1200"},
      {"after = a new calculation", "2 + 3 =", "4", " 4"},
      {"keys typed one by one", "", "2+3*4=", " 20"},
      {"keys with blanks", "", "2 + 3\t=", " 5"},
      {"up to the first message", "", "1.2.3", " 1.2", {std::string(text::kIllegalPoint)}},
      {"a divide by zero stops there", "", "7/0=5", " 7", {std::string(text::kDivideZero)}},
      {"text that is no key changes nothing", "3", "abc", " 3"},
      {"nor does a number with more after it", "3", "1e5x", " 3"},
      {"nor an empty text", "3", "", " 3"},
      {"a number beyond a double", "3", "1e999", " 3", {std::string(text::kTooBig)}},
      {"a hundred thousand digits", "3", ones, " 3", {std::string(text::kTooBig)}},
  };
  for (const auto& c : cases) {
    Calculator calc;
    calc.load();
    run(calc, c.before);
    // The whole text is tried as one number first, and otherwise typed key by key, stopping at the
    // first message, so in "7/0=5" the 5 is never pressed. Text that is neither leaves the entry
    // as it was: "1e5x" must not go in as 1e5.
    const Effects effects = pasteInto(calc, c.pasted);
    std::vector<std::string> messages;
    for (const Effect& e : effects)
      if (e.kind == Effect::Kind::Message) messages.push_back(e.text);
    EXPECT_EQ(messages, c.messages) << c.name;
    EXPECT_EQ(calc.display(), c.display) << c.name;
    // The display is written last, even when the pasted text changed nothing, so the form always
    // ends up showing the calculator's current text.
    EXPECT_EQ(effects.back(), Effect::write("Label2", c.display)) << c.name;
  }
  // A long typed number stays whole and is read as the number it is.
  Calculator calc;
  calc.load();
  // With "1+" in front, the text isn't one number, so its digits are typed like any others and all
  // hundred thousand stay in the entry. The same digits pasted alone are refused at once; here the
  // refusal waits for the equals key.
  pasteInto(calc, "1+" + ones);
  EXPECT_EQ(calc.entry(), " " + ones);
  EXPECT_EQ(calc.press(Key::Equals), Messages{text::kTooBig});
}

TEST(CalculatorRoutines, FactPowerAndQnext) {
  const struct {
    std::int32_t k, value;
    std::vector<std::string_view> messages;
  } facts[] = {{0, 1, {}},
               {1, 1, {}},
               {5, 120, {}},
               {12, 479001600, {}},
               {13, 13, {text::kFactorialTooLarge}},
               {-1, -1, {text::kNegativeFactorial}}};
  for (const auto& f : facts) {
    Messages m;
    // A refused argument comes back unchanged, 13 for 13 and -1 for -1, so the caller has to go by
    // the message and not by the value.
    EXPECT_EQ(fact(f.k, m), f.value) << f.k;
    EXPECT_EQ(m, f.messages) << f.k;
  }

  Messages m;
  EXPECT_EQ(power(2, 10, m), 1024);
  EXPECT_EQ(power(-2, 3, m), -8);
  EXPECT_EQ(power(7, 0, m), 1);
  EXPECT_TRUE(m.empty());
  EXPECT_EQ(power(2, -1, m), 0);
  EXPECT_EQ(m, Messages{text::kNegativePower});
  // Exponents in the millions give the value of the repeated product.
  m.clear();
  // The reference is exp(y ln x), with log1p taking the 1e-7 directly, because in 1 + 1e-7 part of
  // its digits would already be lost.
  EXPECT_NEAR(power(1.0000001, 10000000, m), std::exp(1e7 * std::log1p(1e-7)), 1e-7);
  // Up to 10^8 the digits are those of the repeated product itself, which
  // differ from the library power's in the 15th digit.
  for (const auto& [x, y] : {std::pair{1.0001, 100000}, std::pair{1.00001, 1000000}, std::pair{-0.9999999, 10000001},
                             std::pair{0.99999, 10000000}}) {
    double product = 1;
    for (int i = 0; i < y; ++i) product *= x;
    // Exact equality is intended. A faster method such as repeated squaring rounds at other places
    // and would change the last digits shown.
    EXPECT_EQ(power(x, y, m), product) << x << " " << y;
  }
  // The exponent is odd and too large for 32 bits, so the sign has to come from the parity of the
  // double itself.
  EXPECT_EQ(power(-1, 3000000001.0, m), -1);
  EXPECT_EQ(power(0.5, 1e9, m), 0);
  // power() returns infinity here and adds no message. The "power beyond a double" row above does
  // expect one, so the range check belongs to the code that calls it.
  EXPECT_TRUE(std::isinf(power(1.5, 5e6, m)));
  EXPECT_TRUE(m.empty());

  Calculator c;
  c.load();
  EXPECT_EQ(c.qnext(5), 0);  // no slots
  run(c, "1 push push push");
  ASSERT_EQ(c.qt(), 3);
  // With three slots in use, the index after 0 is 1 and the one after 2 goes back to 0. An index
  // past the last slot gives 0 as well: a plain remainder would make (32767 + 1) mod 3 = 2.
  EXPECT_EQ(c.qnext(0), 1);
  EXPECT_EQ(c.qnext(2), 0);
  EXPECT_EQ(c.qnext(32767), 0);
}

TEST(CalculatorState, NoKeySequenceShowsAnythingButANumber) {
  // A long fixed walk over all keys and angle units: every display stays a
  // number text and every value finite.
  Calculator c;
  c.load();
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t n) {
    // A small generator with a fixed seed, so a failure at step i comes back on each run. Unsigned
    // arithmetic wraps by definition, and the shift drops the lowest bits, which repeat after only
    // a few steps in such a generator.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  for (int i = 0; i < 200000; ++i) {
    if (next(50) == 0) c.setAngle(kAngleOptions[next(3)].unit);
    c.press(kKeyTable[next(kKeyTable.size())].key);
    const std::string shown = c.display();
    // Looks for the letters of texts such as "inf" or "NaN". The capital E is left out because
    // numbers like 1E+20 rightly contain it.
    ASSERT_EQ(shown.find_first_of("abcdfghijklmnopqrstuvwxyzIN"), std::string::npos) << i << ": " << shown;
    ASSERT_TRUE(std::isfinite(c.accumulator()) && std::isfinite(c.memo())) << i;
    // Nothing limits the length of an entry, so clearing a long one keeps the walk among ordinary
    // numbers and away from endless refusals.
    if (shown.size() > 40) c.press(Key::Clear);
  }
}

}  // namespace
