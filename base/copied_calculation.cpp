#include "base/copied_calculation.h"

#include <algorithm>

namespace kelvaro {
namespace {

std::string trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

std::string superscript(std::string_view digits) {
  static constexpr const char* kRaised[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string s;
  for (char c : digits) s += (c >= '0' && c <= '9') ? kRaised[c - '0'] : std::string(1, c);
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

std::string cell(std::string_view text) {
  std::string s(text);
  std::replace_if(
      s.begin(), s.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return s;
}

}  // namespace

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
    const std::string sup = superscript(digits), supHtml = "<sup>" + escaped(digits) + "</sup>";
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

std::string copiedText(std::string_view title, const std::vector<CopiedRow>& rows) {
  std::string s = cell(title) + "\n";
  for (const CopiedRow& row : rows) {
    s += cell(row.caption);
    if (row.kind != CopiedRow::Kind::Quantity) {
      s += "\n";
      continue;
    }
    for (const std::string& v : row.values) s += "\t" + cell(v);
    s += "\t" + cell(row.unit) + "\n";
  }
  return s;
}

std::string copiedHtml(std::string_view title, const std::vector<CopiedRow>& rows) {
  std::size_t columns = 3;
  for (const CopiedRow& row : rows) columns = std::max(columns, row.values.size() + 2);
  std::string s = "<meta charset=\"utf-8\"><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
  s += "<tr><th colspan=\"" + std::to_string(columns) + "\">" + escaped(title) + "</th></tr>\n";
  for (const CopiedRow& row : rows) {
    if (row.kind != CopiedRow::Kind::Quantity) {
      const char* tag = row.kind == CopiedRow::Kind::Heading ? "th" : "td";
      s += std::string("<tr><") + tag + " colspan=\"" + std::to_string(columns) + "\">" + escaped(row.caption) + "</" +
           tag + "></tr>\n";
      continue;
    }
    s += "<tr><td>" + escaped(row.caption) + "</td>";
    for (const std::string& v : row.values) s += "<td>" + escaped(v) + "</td>";
    s += "<td>" + row.unitHtml + "</td></tr>\n";
  }
  return s + "</table>\n";
}

}  // namespace kelvaro
