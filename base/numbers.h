#pragma once
// The four number rules every calculator shares: how typed text becomes a
// number, and how numbers become the texts shown in result fields.

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// The lenient reading of a typed number. Blanks, tabs and line feeds are
// dropped anywhere; then an optional sign, digits with at most one ".", and an
// optional exponent (E or D in either case). Reading stops at the first
// character that does not fit; a text without digits reads as 0. Never fails.
// A number beyond the range of a double reads as +-infinity, which the
// calculations then report as out of range.
double readLenient(std::string_view text);

// The lenient reading, and how much of the text it read: `read` is the
// length of the start of the text that it took (the blanks it dropped there
// included); from there on it read nothing. A text without digits reads as
// 0 with nothing read but its leading blanks; read == text.size() when the
// reading took the whole text.
struct LenientReading {
  double value = 0;
  std::size_t read = 0;
};
LenientReading readLenientPart(std::string_view text);

// The strict reading, for texts the program wrote itself: a decimal number
// with "." as point and an optional E exponent, to the nearest double. A text
// that is not such a number reads as its longest well-formed prefix, or 0.
double readStrict(std::string_view text);

// The number-to-text conversion: 15 significant digits, trailing zeros
// dropped, exponent form ("1E-05", "1.5E+20") below 1E-4 and from 1E+15.
// Zero of either sign is "0". A value that is not finite has no text: the
// result is empty (callers check finiteness first and say so).
// With another number of digits (7 for a single-precision value, 1 to 17)
// the exponent form starts at 1E+digits instead: 1.234568E+07 for 7.
std::string toText(double x, int digits = 15);

// True when x can be shown as a number: finite, and its 15-digit text is
// itself within the range of a double (the largest doubles round up past it).
bool isShowable(double x);

// Decimal places of a result: a fixed count, or none for the option that
// shows the result text itself ("保留N位小数").
using Places = std::optional<int>;

// The number of places a mask of the form "0.0…0" stands for ("0" gives 0).
int placesOfMask(std::string_view mask);

// The fixed-decimal formatting of a text to n places: the empty text stays
// empty; otherwise the number the text denotes is written with 15 significant
// digits and that decimal text rounded to n places, halves away from zero.
// A value rounded to zero loses its minus sign ("0.00", never "-0.00").
std::string formatFixed(std::string_view text, int places);
std::string formatFixedValue(double x, int places);

// Places applied to a result text: fixed places, or the text itself.
std::string formatPlaces(std::string_view resultText, Places places);

// The value pi of the calculators: the text "3.141592654" read strictly.
double pi();

}  // namespace kelvaro
