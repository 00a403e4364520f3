#pragma once
// Reads back what a written workbook holds, from its XML parts as unzip
// extracts them: the cells of the first worksheet with their type and font,
// and the custom row heights. Only what the tests look at is read. Every
// part can also be checked by a real XML parser (expat) for being
// well-formed, which a spreadsheet application needs before it shows
// anything.

#include <expat.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace kelvaro::testing {

struct ReadFont {
  std::string name;
  bool bold = false;
  double size = 0;
  bool operator==(const ReadFont&) const = default;
};

struct ReadCell {
  std::string type;     // "s" for a shared string, "" for a number or blank
  std::string text;     // the shared string, or the raw value
  bool formula = false; // an <f> element
  ReadFont font;
};

struct ReadWorkbook {
  bool ok = false;  // every part was found
  std::map<std::string, ReadCell> cells;  // by reference, "C1"
  std::map<int, double> rowHeights;       // custom heights, by row from 1
  std::string sheetXml;
};

inline std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Every member of a zip archive by name, extracted by one run of unzip;
// nullopt when it cannot be read.
using ZipParts = std::map<std::string, std::string>;
inline std::optional<ZipParts> unzipAll(const std::string& zip) {
  std::string dir = (std::filesystem::temp_directory_path() / "kelvaro-unzip-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) return std::nullopt;
  std::optional<ZipParts> parts;
  if (::system(("unzip -qq -o " + testing::quoted(zip) + " -d " + testing::quoted(dir) + " >/dev/null 2>&1").c_str()) == 0) {
    parts.emplace();
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      (*parts)[std::filesystem::relative(e.path(), dir).string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return parts;
}

// Expat's complaint about a document, empty when it is well-formed XML.
inline std::string xmlError(const std::string& xml) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  std::string error;
  if (XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_ERROR)
    error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
            std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
            std::to_string(XML_GetCurrentColumnNumber(parser));
  XML_ParserFree(parser);
  return error;
}

// Every XML part of the workbook that is not well-formed, with expat's
// complaint ("xl/sharedStrings.xml: not well-formed ..."). Empty when every
// part is sound.
inline std::vector<std::string> malformedParts(const ZipParts& parts) {
  std::vector<std::string> complaints;
  std::size_t xmlParts = 0;
  for (const auto& [member, xml] : parts) {
    if (!member.ends_with(".xml") && !member.ends_with(".rels")) continue;
    ++xmlParts;
    if (const std::string error = xmlError(xml); !error.empty()) complaints.push_back(member + ": " + error);
  }
  if (xmlParts == 0) complaints.push_back("the archive holds no XML part");
  return complaints;
}

inline std::vector<std::string> malformedParts(const std::string& zip) {
  const auto parts = unzipAll(zip);
  return parts ? malformedParts(*parts) : std::vector<std::string>{"the archive cannot be read"};
}

inline std::string unescapeXml(std::string s) {
  static const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += std::strlen(to))
      s.replace(at, std::strlen(from), to);
  return s;
}

// A stored text's "_xHHHH_" escapes, as spreadsheet applications read them.
inline std::string unescapeStored(const std::string& s) {
  std::string out;
  const std::regex escape("^_x([0-9A-Fa-f]{4})_");
  for (std::size_t i = 0; i < s.size();) {
    std::smatch m;
    const std::string rest = s[i] == '_' ? s.substr(i, 7) : std::string();
    if (!rest.empty() && std::regex_search(rest, m, escape)) {
      const unsigned cp = std::stoul(m[1].str(), nullptr, 16);
      if (cp < 0x80) out += char(cp);
      else if (cp < 0x800) { out += char(0xC0 | cp >> 6); out += char(0x80 | (cp & 0x3F)); }
      else { out += char(0xE0 | cp >> 12); out += char(0x80 | (cp >> 6 & 0x3F)); out += char(0x80 | (cp & 0x3F)); }
      i += 7;
    } else {
      out += s[i++];
    }
  }
  return out;
}

inline std::vector<std::smatch> allMatches(const std::string& s, const std::regex& re) {
  return {std::sregex_iterator(s.begin(), s.end(), re), std::sregex_iterator()};
}

inline std::optional<std::string> attribute(const std::string& attrs, const std::string& name) {
  std::smatch m;
  if (std::regex_search(attrs, m, std::regex("\\b" + name + "=\"([^\"]*)\""))) return m[1].str();
  return std::nullopt;
}

inline ReadWorkbook readWorkbook(const ZipParts& parts) {
  ReadWorkbook book;
  const auto part = [&](const char* name) -> std::optional<std::string> {
    const auto it = parts.find(name);
    return it == parts.end() ? std::nullopt : std::optional(it->second);
  };
  const auto sheet = part("xl/worksheets/sheet1.xml");
  const auto styles = part("xl/styles.xml");
  const std::string strings = part("xl/sharedStrings.xml").value_or("");
  if (!sheet || !styles) return book;
  book.sheetXml = *sheet;

  // Searched, not matched with a regex: a cell may hold 32767 characters,
  // more than std::regex's recursion has stack for.
  std::vector<std::string> shared;
  for (std::size_t at = strings.find("<si>"); at != std::string::npos; at = strings.find("<si>", at)) {
    const std::size_t end = strings.find("</si>", at);
    if (end == std::string::npos) break;
    std::string text;
    for (std::size_t t = strings.find("<t", at); t != std::string::npos && t < end; t = strings.find("<t", t)) {
      const std::size_t open = strings.find('>', t);
      if (open == std::string::npos || open > end) break;
      if (strings[open - 1] == '/') { t = open; continue; }  // <t/>
      const std::size_t close = strings.find("</t>", open);
      if (close == std::string::npos || close > end) break;
      text += unescapeXml(strings.substr(open + 1, close - open - 1));
      t = close + 4;
    }
    shared.push_back(unescapeStored(text));
    at = end + 5;
  }

  std::vector<ReadFont> fonts;
  std::smatch block;
  const std::string stylesXml = *styles;
  if (std::regex_search(stylesXml, block, std::regex("<fonts[^>]*>([\\s\\S]*?)</fonts>"))) {
    const std::string inner = block[1].str();
    for (const auto& f : allMatches(inner, std::regex("<font>([\\s\\S]*?)</font>"))) {
      const std::string x = f[1].str();
      ReadFont font;
      font.bold = x.find("<b/>") != std::string::npos;
      std::smatch v;
      if (std::regex_search(x, v, std::regex("<sz val=\"([^\"]*)\""))) font.size = std::stod(v[1]);
      if (std::regex_search(x, v, std::regex("<name val=\"([^\"]*)\""))) font.name = unescapeXml(v[1]);
      fonts.push_back(font);
    }
  }
  std::vector<int> xfFont;
  if (std::regex_search(stylesXml, block, std::regex("<cellXfs[^>]*>([\\s\\S]*?)</cellXfs>"))) {
    const std::string inner = block[1].str();
    for (const auto& xf : allMatches(inner, std::regex("<xf ([^>]*?)/?>")))
      xfFont.push_back(std::stoi(attribute(xf[1].str(), "fontId").value_or("0")));
  }
  const auto fontOfStyle = [&](int style) {
    const std::size_t id = style < static_cast<int>(xfFont.size()) ? xfFont[style] : 0;
    return id < fonts.size() ? fonts[id] : ReadFont{};
  };

  const std::regex cell("<c ([^>]*?)(/>|>([\\s\\S]*?)</c>)");
  for (const auto& m : allMatches(*sheet, cell)) {
    const std::string attrs = m[1].str(), content = m[3].str();
    ReadCell c;
    c.type = attribute(attrs, "t").value_or("");
    c.formula = content.find("<f") != std::string::npos;
    std::smatch v;
    if (std::regex_search(content, v, std::regex("<v>([\\s\\S]*?)</v>"))) c.text = v[1].str();
    if (c.type == "s") {
      const std::size_t index = std::stoul(c.text);
      c.text = index < shared.size() ? shared[index] : "<missing shared string>";
    }
    c.font = fontOfStyle(std::stoi(attribute(attrs, "s").value_or("0")));
    book.cells[attribute(attrs, "r").value_or("")] = c;
  }
  for (const auto& m : allMatches(*sheet, std::regex("<row ([^>]*?)/?>"))) {
    const std::string attrs = m[1].str();
    if (attribute(attrs, "customHeight").value_or("0") == "1")
      book.rowHeights[std::stoi(*attribute(attrs, "r"))] = std::stod(attribute(attrs, "ht").value_or("0"));
  }
  book.ok = true;
  return book;
}

inline ReadWorkbook readWorkbook(const std::string& path) {
  const auto parts = unzipAll(path);
  return parts ? readWorkbook(*parts) : ReadWorkbook{};
}

// "C1" for row 1, column 3.
inline std::string cellName(int row, int column) {
  std::string letters;
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

}  // namespace kelvaro::testing
