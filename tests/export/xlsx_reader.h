#pragma once
// Reads back what a written workbook holds, from its XML parts as a zip
// reader of its own extracts them (zlib inflates): the cells of the first
// worksheet with their type and font, and the custom row heights, read by a
// real XML parser (expat). Only what the tests look at is read. Every part
// can also be checked by expat for being well-formed, which a spreadsheet
// application needs before it shows anything.

#include <expat.h>
#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::testing {

struct ReadFont {
  std::string name;
  bool bold = false;
  double size = 0;
  bool operator==(const ReadFont&) const = default;
};

struct ReadCell {
  std::string type;      // "s" for a shared string, "" for a number or blank
  std::string text;      // the shared string, or the raw value
  bool formula = false;  // an <f> element
  int style = 0;         // the cell's format, an index into the styles' cellXfs
  ReadFont font;
};

struct ReadWorkbook {
  bool ok = false;                        // every part was found
  std::map<std::string, ReadCell> cells;  // by reference, "C1"
  std::map<int, double> rowHeights;       // custom heights, by row from 1
  std::string sheetXml;
};

// Every member of a zip archive by name, read and inflated here (zlib), each
// checked against the CRC-32 and sizes its directory entry gives; nullopt
// when the archive cannot be read so: not a zip, a member cut short, a
// method other than stored or deflated, a wrong checksum, or zip64 sizes.
using ZipParts = std::map<std::string, std::string>;
inline std::optional<ZipParts> unzipAll(const std::string& zip) {
  // The UTF-8 name reaches the system whole, on Windows too.
  std::ifstream in(std::filesystem::path(std::u8string(zip.begin(), zip.end())), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto u16 = [&](std::size_t at) -> unsigned {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  };
  const auto u32 = [&](std::size_t at) -> std::uint32_t { return u16(at) | std::uint32_t{u16(at + 2)} << 16; };

  // The end of the central directory: the last of its signatures that has
  // room for the record.
  if (bytes.size() < 22) return std::nullopt;
  std::size_t end = bytes.size() - 22;
  while (u32(end) != 0x06054b50) {
    if (end == 0 || bytes.size() - end > 22 + 0xFFFF) return std::nullopt;
    --end;
  }
  const unsigned entries = u16(end + 10);
  std::size_t at = u32(end + 16);

  ZipParts parts;
  for (unsigned i = 0; i < entries; ++i) {
    if (at + 46 > bytes.size() || u32(at) != 0x02014b50) return std::nullopt;
    const unsigned method = u16(at + 10);
    const std::uint32_t crc = u32(at + 16), packed = u32(at + 20), size = u32(at + 24);
    const std::size_t nameLength = u16(at + 28), next = at + 46 + nameLength + u16(at + 30) + u16(at + 32);
    const std::size_t local = u32(at + 42);
    if (packed == 0xFFFFFFFF || size == 0xFFFFFFFF || local == 0xFFFFFFFF || next > bytes.size()) return std::nullopt;
    const std::string name = bytes.substr(at + 46, nameLength);
    at = next;
    if (local + 30 > bytes.size() || u32(local) != 0x04034b50) return std::nullopt;
    const std::size_t data = local + 30 + u16(local + 26) + u16(local + 28);
    if (data + packed > bytes.size()) return std::nullopt;
    if (name.ends_with('/')) continue;  // a folder

    std::string content(size, '\0');
    if (method == 0) {
      if (packed != size) return std::nullopt;
      content = bytes.substr(data, size);
    } else if (method == 8) {
      z_stream z{};
      if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + data));
      z.avail_in = packed;
      z.next_out = reinterpret_cast<Bytef*>(content.data());
      z.avail_out = size;
      const int result = inflate(&z, Z_FINISH);
      const bool whole = result == Z_STREAM_END && z.total_out == size;
      inflateEnd(&z);
      if (!whole) return std::nullopt;
    } else {
      return std::nullopt;
    }
    if (::crc32(0L, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())) != crc)
      return std::nullopt;
    parts[name] = std::move(content);
  }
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
  const auto isEscape = [&](std::size_t i) {
    if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_') return false;
    for (std::size_t k = i + 2; k < i + 6; ++k)
      if (!std::isxdigit(static_cast<unsigned char>(s[k]))) return false;
    return true;
  };
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (isEscape(i)) {
      const unsigned cp = static_cast<unsigned>(std::stoul(s.substr(i + 2, 4), nullptr, 16));
      if (cp < 0x80)
        out += char(cp);
      else if (cp < 0x800) {
        out += char(0xC0 | cp >> 6);
        out += char(0x80 | (cp & 0x3F));
      } else {
        out += char(0xE0 | cp >> 12);
        out += char(0x80 | (cp >> 6 & 0x3F));
        out += char(0x80 | (cp & 0x3F));
      }
      i += 7;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// The texts of a shared-strings part, in order, as an XML parser reads
// them: each <si>'s <t> runs joined (phonetic runs left out).
inline std::vector<std::string> sharedStrings(const std::string& xml) {
  struct State {
    std::vector<std::string> texts;
    int inText = 0, inPhonetic = 0;
  } state;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &state);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char**) {
        auto& st = *static_cast<State*>(data);
        const std::string_view n = name;
        if (n == "si")
          st.texts.emplace_back();
        else if (n == "rPh")
          ++st.inPhonetic;
        else if (n == "t" && st.inPhonetic == 0)
          ++st.inText;
      },
      [](void* data, const XML_Char* name) {
        auto& st = *static_cast<State*>(data);
        const std::string_view n = name;
        if (n == "rPh")
          --st.inPhonetic;
        else if (n == "t" && st.inPhonetic == 0)
          --st.inText;
      });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
    auto& st = *static_cast<State*>(data);
    if (st.inText > 0 && !st.texts.empty()) st.texts.back().append(text, static_cast<std::size_t>(length));
  });
  XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE);
  XML_ParserFree(parser);
  return state.texts;
}

// The cells of the first worksheet by reference, read by expat: their type,
// text (a shared string looked up, its stored escapes reversed), formula and
// style; fonts are left to readWorkbook. nullopt when a part is missing.
inline std::optional<std::map<std::string, ReadCell>> readCells(const ZipParts& parts) {
  const auto sheet = parts.find("xl/worksheets/sheet1.xml");
  if (sheet == parts.end()) return std::nullopt;
  const auto strings = parts.find("xl/sharedStrings.xml");
  std::vector<std::string> shared =
      strings == parts.end() ? std::vector<std::string>{} : sharedStrings(strings->second);
  for (std::string& text : shared) text = unescapeStored(text);

  struct State {
    std::map<std::string, ReadCell> cells;
    std::string ref, value;
    ReadCell cell;
    bool inCell = false, inValue = false;
  } state;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &state);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attrs) {
        auto& st = *static_cast<State*>(data);
        const std::string_view n = name;
        if (n == "c") {
          st.inCell = true;
          st.cell = {};
          st.ref.clear();
          st.value.clear();
          for (const XML_Char** a = attrs; *a; a += 2) {
            const std::string_view key = a[0];
            if (key == "r")
              st.ref = a[1];
            else if (key == "t")
              st.cell.type = a[1];
            else if (key == "s")
              st.cell.style = std::atoi(a[1]);
          }
        } else if (st.inCell && n == "v") {
          st.inValue = true;
        } else if (st.inCell && n == "f") {
          st.cell.formula = true;
        }
      },
      [](void* data, const XML_Char* name) {
        auto& st = *static_cast<State*>(data);
        const std::string_view n = name;
        if (n == "v") {
          st.inValue = false;
        } else if (n == "c" && st.inCell) {
          st.inCell = false;
          st.cell.text = st.value;
          st.cells[st.ref] = st.cell;
        }
      });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
    auto& st = *static_cast<State*>(data);
    if (st.inValue) st.value.append(text, static_cast<std::size_t>(length));
  });
  XML_Parse(parser, sheet->second.data(), static_cast<int>(sheet->second.size()), XML_TRUE);
  XML_ParserFree(parser);

  for (auto& [ref, cell] : state.cells) {
    if (cell.type != "s") continue;
    char* end = nullptr;
    const unsigned long index = std::strtoul(cell.text.c_str(), &end, 10);
    cell.text = !cell.text.empty() && *end == '\0' && index < shared.size() ? shared[index] : "<missing shared string>";
  }
  return std::move(state.cells);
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
  if (!sheet || !styles) return book;
  book.sheetXml = *sheet;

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

  // Entities, character references and line ends come out of expat as any
  // XML reader gives them.
  auto cells = readCells(parts);
  if (!cells) return book;
  for (auto& [ref, c] : *cells) c.font = fontOfStyle(c.style);
  book.cells = std::move(*cells);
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
