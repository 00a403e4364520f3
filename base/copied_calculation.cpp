#include "base/copied_calculation.h"

#include <algorithm>

#include "base/numbers.h"

namespace kelvaro {
namespace {

std::string trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Raised text in superscript characters, where Unicode has one for each of
// its characters.
std::optional<std::string> superscript(std::string_view raised) {
  static constexpr const char* kRaised[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string s;
  for (char c : raised) {
    if (isDigit(c))
      s += kRaised[c - '0'];
    else if (c == '+')
      s += "⁺";
    else if (c == '-')
      s += "⁻";
    else
      return std::nullopt;
  }
  return s;
}

std::string escaped(std::string_view text) {
  std::string s;
  for (char c : text) {
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&quot;";
        break;
      default:
        s += c;
    }
  }
  return s;
}

// Excel reads a number format in CSS with its points and signs escaped, as
// it writes them itself ("0\.00").
std::string msoFormat(std::string_view format) {
  std::string s;
  for (char c : format) {
    if (c == '.' || c == '+' || c == '-') s += '\\';
    s += c;
  }
  return s;
}

// A table cell: a number with its value and format, any other text marked
// as text; an empty cell plain.
std::string htmlCell(std::string_view tag, std::string_view text, std::string_view html, std::string_view more = {}) {
  std::string s = "<" + std::string(tag) + std::string(more);
  if (const std::optional<ShownNumber> number = shownNumber(text))
    s += " x:num=\"" + std::string(text) + "\" sdval=\"" + std::string(text) + "\" sdnum=\"1033;1033;" +
         number->format + "\" style=\"mso-number-format:'" + msoFormat(number->format) + "'\"";
  else if (!text.empty())
    s += " x:str sdnum=\"1033;1033;@\" style=\"mso-number-format:'\\@'\"";
  return s + ">" + std::string(html) + "</" + std::string(tag) + ">";
}

}  // namespace

std::string cellText(std::string_view text) {
  std::string s(text);
  std::replace_if(
      s.begin(), s.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return s;
}

std::string captionText(std::string_view label) {
  std::string s = trimmed(label);
  for (std::string_view colon : {":", "："}) {
    if (s.size() >= colon.size() && s.compare(s.size() - colon.size(), colon.size(), colon) == 0) {
      s.erase(s.size() - colon.size());
      return trimmed(s);
    }
  }
  return s;
}

CopiedRow copiedRow(std::string_view caption, std::vector<std::string> values, const ShownUnit& unit) {
  CopiedRow row{captionText(caption), std::move(values), unit.text, escaped(unit.text)};
  std::vector<ShownUnit::Digit> raised = unit.raised;
  std::stable_sort(raised.begin(), raised.end(), [](const auto& a, const auto& b) { return a.before < b.before; });
  // Each digit in the label's own text, moved on by what the digits before it added.
  std::size_t grown = 0, grownHtml = 0;
  for (const ShownUnit::Digit& digit : raised) {
    const std::string digits = trimmed(digit.digits);
    const std::optional<std::string> characters = superscript(digits);
    const std::string sup = characters.value_or(digits);
    const std::string supHtml = characters ? *characters : "<sup>" + escaped(digits) + "</sup>";
    const std::size_t before = std::min(digit.before, unit.text.size());
    const std::size_t at = before + grown;
    const std::size_t atHtml = escaped(unit.text.substr(0, before)).size() + grownHtml;
    const bool overBlank = before < unit.text.size() && unit.text[before] == ' ';
    row.unit.replace(at, overBlank ? 1 : 0, sup);
    row.unitHtml.replace(atHtml, overBlank ? 1 : 0, supHtml);
    grown += sup.size() - (overBlank ? 1 : 0);
    grownHtml += supHtml.size() - (overBlank ? 1 : 0);
  }
  row.unit = trimmed(row.unit);
  row.unitHtml = trimmed(row.unitHtml);
  return row;
}

std::optional<ShownNumber> shownNumber(std::string_view text) {
  std::string_view s = text;
  const bool negative = !s.empty() && s.front() == '-';
  if (negative) s.remove_prefix(1);
  const auto digitsFrom = [&s](std::size_t from) {
    std::size_t to = from;
    while (to < s.size() && isDigit(s[to])) ++to;
    return to - from;
  };
  const std::size_t whole = digitsFrom(0);
  if (whole == 0 || (whole > 1 && s[0] == '0')) return std::nullopt;
  std::size_t at = whole, places = 0;
  if (at < s.size() && s[at] == '.') {
    places = digitsFrom(at + 1);
    // Excel's number formats have at most 30 places.
    if (places == 0 || places > 30) return std::nullopt;
    at += 1 + places;
  }
  const std::size_t mantissa = at;
  bool exponent = false;
  if (at < s.size() && s[at] == 'E') {
    // The exponent form of the number-to-text conversion: one digit before
    // the point, a signed exponent of at least two digits.
    if (whole != 1 || at + 1 >= s.size() || (s[at + 1] != '+' && s[at + 1] != '-')) return std::nullopt;
    const std::size_t digits = digitsFrom(at + 2);
    if (digits < 2 || (digits > 2 && s[at + 2] == '0')) return std::nullopt;
    at += 2 + digits;
    exponent = true;
  }
  if (at != s.size()) return std::nullopt;
  // A spreadsheet keeps 15 significant digits exactly; a negative zero it
  // would show without its sign, a zero in exponent form not at all so.
  std::string significant;
  for (char c : s.substr(0, mantissa))
    if (isDigit(c)) significant += c;
  significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size()));
  while (!significant.empty() && significant.back() == '0') significant.pop_back();
  if (significant.size() > 15 || (significant.empty() && (negative || exponent))) return std::nullopt;
  const double value = readStrict(text);
  if (!isShowable(value) || (exponent && value == 0)) return std::nullopt;
  std::string format = "0";
  if (places > 0) format += "." + std::string(places, '0');
  if (exponent) format += "E+00";
  return ShownNumber{value, format};
}

std::string copiedText(std::string_view title, const std::vector<CopiedRow>& rows) {
  std::string s = cellText(title) + "\n";
  for (const CopiedRow& row : rows) {
    s += cellText(row.caption);
    if (row.kind != CopiedRow::Kind::Quantity) {
      s += "\n";
      continue;
    }
    for (const std::string& v : row.values) s += "\t" + cellText(v);
    s += "\t" + cellText(row.unit) + "\n";
  }
  return s;
}

std::string copiedHtml(std::string_view title, const std::vector<CopiedRow>& rows) {
  std::size_t columns = 3;
  for (const CopiedRow& row : rows) columns = std::max(columns, row.values.size() + 2);
  // A whole document with its fragment marked, so that Qt's Windows
  // clipboard ("HTML Format") takes the table as the fragment and the
  // namespace of Excel's x: attributes stands outside it.
  std::string s =
      "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
      "<head><meta charset=\"utf-8\"></head>\n<body>\n"
      "<!--StartFragment--><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
  const std::string heading = cellText(title);
  s += "<tr>" + htmlCell("th", heading, escaped(heading), " colspan=\"" + std::to_string(columns) + "\"") + "</tr>\n";
  for (const CopiedRow& row : rows) {
    if (row.kind != CopiedRow::Kind::Quantity) {
      const char* tag = row.kind == CopiedRow::Kind::Heading ? "th" : "td";
      s += "<tr>" +
           htmlCell(tag, cellText(row.caption), escaped(row.caption), " colspan=\"" + std::to_string(columns) + "\"") +
           "</tr>\n";
      continue;
    }
    s += "<tr>" + htmlCell("td", cellText(row.caption), escaped(row.caption));
    for (const std::string& v : row.values) s += htmlCell("td", cellText(v), escaped(v));
    s += htmlCell("td", cellText(row.unit), row.unitHtml) + "</tr>\n";
  }
  return s + "</table><!--EndFragment-->\n</body>\n</html>\n";
}

}  // namespace kelvaro
