/*
 * Pins how typed text becomes a number and how a number becomes text again, mostly through tables
 * of named cases. The lenient reading drops blanks and takes the numeric prefix, while the strict
 * one stops where the plain decimal ends. toText rounds to significant digits, and formatFixed
 * then rounds such a text, not the binary value, to decimal places. Values that are not finite end
 * as empty text, and isShowable tells beforehand whether a value can be shown.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace kelvaro;

namespace {

// A typed text, the number the lenient reading makes of it, and how many of
// its characters (bytes) it read: the rest is what it left unread.
struct ReadCase {
  const char* name;
  std::string text;
  double value;
  // Dropped blanks count as read, so " 1 2" gives 4, and a count below the text's length means
  // something was left over. In "2 e " the count is 2: the digit and the blank after it are read,
  // the exponent letter without digits is not.
  std::size_t read;
};

const ReadCase kLenient[] = {
    {"empty text reads as zero", "", 0, 0},
    {"letters read as zero", "abc", 0, 0},
    {"blanks inside a number are dropped", " 1 2", 12, 4},
    {"tabs and line feeds are dropped", "\t1\n2\t", 12, 5},
    {"a numeric prefix is read", "12abc", 12, 2},
    {"a comma ends the number", "1,5", 1, 1},
    {"a leading point after a minus", "-.5", -0.5, 3},
    {"exponent with e", "2e3", 2000, 3},
    {"exponent with d", "1d2", 100, 3},
    {"exponent with capital D and sign", "1D-2", 0.01, 4},
    {"a second point ends the number", "1.2.3", 1.2, 3},
    {"a plus sign", "+7", 7, 2},
    {"a lone minus reads as zero", "-", 0, 0},
    {"a lone point reads as zero", ".", 0, 0},
    {"an exponent letter without digits is not part of the number", "2e", 2, 1},
    {"an exponent sign without digits is not part of the number", "2e+", 2, 1},
    {"blanks inside the exponent are dropped", "1 e 3", 1000, 5},
    {"hexadecimal is not read", "0x10", 0, 1},
    {"inf is not a number", "inf", 0, 0},
    {"nan is not a number", "nan", 0, 0},
    {"leading zeros", "007.50", 7.5, 6},
    {"a trailing point", "5.", 5, 2},
    {"a tiny value underflows to zero", "1e-400", 0, 6},
    {"the smallest subnormal survives", "4.9406564584124654e-324", 4.9406564584124654e-324, 23},
    {"a second sign ends the number", "+-3", 0, 0},
    {"a full-width digit ends the number", "1\xef\xbc\x92", 1, 1},
    {"blanks before letters are read", "  abc", 0, 2},
    {"blanks before what ends the number are read", "12 ab", 12, 3},
    {"only blanks are read whole", " \t ", 0, 3},
    {"a sign before letters is not read", "-abc", 0, 0},
    {"a decimal comma leaves its decimals unread", "8,5", 8, 1},
    {"blanks before an exponent letter without digits", "2 e ", 2, 2},
};

TEST(LenientReading, ReadsTheNumericPrefix) {
  for (const auto& c : kLenient) {
    EXPECT_EQ(readLenient(c.text), c.value) << c.name << ": \"" << c.text << "\"";
    // Both functions get the same text, so that the plain value and the one returned with the
    // count cannot drift apart.
    const LenientReading part = readLenientPart(c.text);
    EXPECT_EQ(part.value, c.value) << c.name;
    EXPECT_EQ(part.read, c.read) << c.name << ": \"" << c.text << "\"";
  }
}

TEST(LenientReading, BeyondTheRangeOfADoubleIsInfinite) {
  EXPECT_EQ(readLenient("1e400"), HUGE_VAL);
  // This exponent has twenty digits and does not fit a 64-bit integer, so the reading must cope
  // without wrapping round, and the sign must survive.
  EXPECT_EQ(readLenient("-1d99999999999999999999"), -HUGE_VAL);
  // Digits alone can overflow too: 400 nines stand for nearly 1e400, with no exponent in the text.
  EXPECT_EQ(readLenient(std::string(400, '9')), HUGE_VAL);
}

TEST(LenientReading, VeryLongTextsAreReadCorrectlyRounded) {
  // 0.1 followed by a million zeros and a one is just above 0.1.
  std::string text = "0.1" + std::string(1000000, '0') + "1";
  // The final one adds far less than half the gap between neighbouring doubles, so 0.1 remains the
  // nearest.
  EXPECT_EQ(readLenient(text), 0.1);
  std::string digits(1000000, '1');
  EXPECT_EQ(readLenient(digits), HUGE_VAL);
  std::string blanks(1000000, ' ');
  EXPECT_EQ(readLenient(blanks + "3" + blanks), 3);
  // A halfway case decided only by a digit far beyond the 17th.
  EXPECT_EQ(readLenient("9007199254740993"), 9007199254740992.0);
  // 9007199254740993 lies midway between the doubles ending in 992 and 994, and the tie goes to
  // the even one, 992. The one after 900 zeros lifts the value above the middle, so the result
  // must be 994; a reading that cuts off late digits would miss it.
  EXPECT_EQ(readLenient("9007199254740993." + std::string(900, '0') + "1"), 9007199254740994.0);
}

TEST(StrictReading, ReadsWellFormedDecimals) {
  EXPECT_EQ(readStrict("3.141592654"), 3.141592654);
  EXPECT_EQ(readStrict("1E-05"), 1e-5);
  EXPECT_EQ(readStrict("-1.23456789012346E+20"), -1.23456789012346e20);
  EXPECT_EQ(readStrict("0.13"), 0.13);
  EXPECT_EQ(readStrict(""), 0);
  // The lenient reading makes 12 of this text and 100 of the next; here the blank and the letter d
  // end the number.
  EXPECT_EQ(readStrict("1 2"), 1);
  EXPECT_EQ(readStrict("1d2"), 1);
  // The constant has nine decimals. Replacing it with the full value of pi would change the late
  // digits of results computed from it.
  EXPECT_EQ(pi(), 3.141592654);
}

struct TextCase {
  const char* name;
  double value;
  const char* text;
};

// The plain form serves from 0.0001 up to below 1E+15, and the exponent form beyond. Rounding
// comes before that choice: 999999999999999.9 rounds to sixteen digits and so becomes "1E+15".
// Likewise 0.1 + 0.2 is slightly above 0.3 in binary, which fifteen digits hide.
const TextCase kToText[] = {
    {"0.1 + 0.2 shows 0.3", 0.1 + 0.2, "0.3"},
    {"one third", 1.0 / 3, "0.333333333333333"},
    {"two thirds rounds up", 2.0 / 3, "0.666666666666667"},
    {"smallest plain decimal", 0.0001, "0.0001"},
    {"below 1E-4 uses the exponent", 0.00001, "1E-05"},
    {"a mantissa in the exponent form", 1.5e-7, "1.5E-07"},
    {"1E+15 uses the exponent", 1e15, "1E+15"},
    {"fifteen digits stay plain", 123456789012345, "123456789012345"},
    {"large value rounded to 15 digits", 123456789012345678901.0, "1.23456789012346E+20"},
    {"negative value", -2.5, "-2.5"},
    {"whole number", 100, "100"},
    {"negative zero", -0.0, "0"},
    {"zero", 0.0, "0"},
    {"three-digit exponent", 1e300, "1E+300"},
    {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    {"smallest subnormal", 4.9406564584124654e-324, "4.94065645841247E-324"},
    {"rounding to 15 digits carries into a new digit", 999999999999999.9, "1E+15"},
    {"negative small value", -0.000012345, "-1.2345E-05"},
    {"value just below 1E+15", 999999999999999.0, "999999999999999"},
};

TEST(NumberToText, WritesFifteenSignificantDigits) {
  for (const auto& c : kToText) {
    EXPECT_EQ(toText(c.value), c.text) << c.name;
  }
}

struct DigitsCase {
  const char* name;
  double value;
  int digits;
  const char* text;
};

const DigitsCase kToTextWithDigits[] = {
    {"a single-precision value keeps 7 digits", 0.70554751f, 7, "0.7055475"},
    {"seven whole digits stay plain", 1234567.4, 7, "1234567"},
    {"eight whole digits take the exponent", 12345678, 7, "1.234568E+07"},
    {"rounding to 7 digits carries into a new digit", 9999999.7, 7, "1E+07"},
    {"small values take the exponent as with 15", 5.9604645e-08f, 7, "5.960464E-08"},
    {"negative value", -0.25, 7, "-0.25"},
    {"zero", 0.0, 7, "0"},
    {"one digit", 0.26, 1, "0.3"},
    {"one digit, ten takes the exponent", 10, 1, "1E+01"},
    {"seventeen digits", 0.1, 17, "0.10000000000000001"},
    {"counts below one are one", 0.26, 0, "0.3"},
    {"counts above seventeen are seventeen", 0.1, 40, "0.10000000000000001"},
};

TEST(NumberToText, WritesTheDigitsAsked) {
  for (const auto& c : kToTextWithDigits) {
    EXPECT_EQ(toText(c.value, c.digits), c.text) << c.name;
  }
  EXPECT_EQ(toText(HUGE_VAL, 7), "");
}

TEST(NumberToText, NonFiniteValuesHaveNoText) {
  EXPECT_EQ(toText(HUGE_VAL), "");
  EXPECT_EQ(toText(-HUGE_VAL), "");
  EXPECT_EQ(toText(std::nan("")), "");
}

struct FixedCase {
  const char* name;
  // The input is text because the double nearest to 2.675 lies slightly below it and would round
  // to 2.67; rounding the decimal digits gives 2.68.
  std::string text;
  int places;
  const char* shown;
};

// Halves go away from zero on both sides, and carries may lengthen the number, as 99.95 at one
// place becomes "100.0". The minus is decided after rounding, so "-0.001" at two places is "0.00".
const FixedCase kFixed[] = {
    {"a half rounds away from zero", "0.125", 2, "0.13"},
    {"2.675 rounds up from its decimal text", "2.675", 2, "2.68"},
    {"negative half rounds away from zero", "-1.005", 2, "-1.01"},
    {"a small exponent text shows zeros", "1E-05", 3, "0.000"},
    {"padding with zeros", "12", 1, "12.0"},
    {"1E+15 is written in full", "1E+15", 2, "1000000000000000.00"},
    {"empty text stays empty", "", 2, ""},
    {"empty text stays empty at six places", "", 6, ""},
    {"six places mask", "0.1234565", 6, "0.123457"},
    {"a carry through nines", "9.9999", 3, "10.000"},
    {"a carry into a new digit", "99.95", 1, "100.0"},
    {"rounding to zero drops the minus", "-0.001", 2, "0.00"},
    {"a half at the first dropped place", "0.005", 2, "0.01"},
    {"below a half at the first dropped place", "0.0049", 2, "0.00"},
    {"the one-piece weight of flow B", "0.889", 1, "0.9"},
    {"zero", "0", 3, "0.000"},
    {"negative value", "-27.1768", 2, "-27.18"},
    {"zero places", "2.5", 0, "3"},
    {"large exponent text", "1.23456789012346E+20", 1, "123456789012346000000.0"},
};

TEST(FixedDecimalFormatting, RoundsTheFifteenDigitText) {
  for (const auto& c : kFixed) {
    EXPECT_EQ(formatFixed(c.text, c.places), c.shown) << c.name;
  }
}

TEST(FixedDecimalFormatting, MasksAndPlaces) {
  EXPECT_EQ(placesOfMask("0.0"), 1);
  EXPECT_EQ(placesOfMask("0.000000"), 6);
  EXPECT_EQ(placesOfMask("0"), 0);
  EXPECT_EQ(formatPlaces("0.889", 2), "0.89");
  // Without a count of places the text passes through unrounded and unpadded.
  EXPECT_EQ(formatPlaces("0.889", std::nullopt), "0.889");
  EXPECT_EQ(formatFixedValue(HUGE_VAL, 2), "");
  // A text that reads as infinite gives an empty string, as an infinite value does.
  EXPECT_EQ(formatFixed("1e999", 2), "");
}

TEST(NumberRules, TheTopOfTheRangeIsNotShowable) {
  // This value lies just below the largest double, about 1.797693134862316e308, and its
  // fifteen-digit text does not round up past it.
  EXPECT_TRUE(isShowable(1.7976931348623e308));
  EXPECT_TRUE(isShowable(-1e300));
  EXPECT_TRUE(isShowable(0));
  // Its 15-digit text, 1.79769313486232E+308, lies beyond the largest double.
  EXPECT_FALSE(isShowable(std::numeric_limits<double>::max()));
  EXPECT_FALSE(isShowable(-std::numeric_limits<double>::max()));
  EXPECT_FALSE(isShowable(HUGE_VAL));
  EXPECT_FALSE(isShowable(std::nan("")));
}

TEST(NumberRules, ConversionReadsBackToTheSameFifteenDigits) {
  // The texts are compared, not the values: 1.0 / 3 is written as 0.333333333333333, which reads
  // back as a slightly different double but must give the same text again.
  const double values[] = {1.0 / 3, 2.0 / 7, 1e-300, 6.02214076e23, -123.456, 5e-324, 1.7976931348623e308};
  for (double v : values) {
    std::string text = toText(v);
    EXPECT_EQ(toText(readStrict(text)), text) << text;
  }
}

}  // namespace
