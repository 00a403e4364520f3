#include "base/copied_workbook.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>

// The least of Excel 97's BIFF8 that a reader of such workbooks takes:
// the globals (code page, window, fonts, the number formats the cells use,
// the cell formats, one sheet) and the sheet's cells as LABEL and NUMBER
// records; wrapped in an OLE compound file (version 3, 512-byte sectors)
// holding the one stream "Workbook".

namespace kelvaro {
namespace {

class Bytes {
 public:
  void u8(std::uint32_t v) { s_ += char(v & 0xff); }
  void u16(std::uint32_t v) {
    u8(v);
    u8(v >> 8);
  }
  void u32(std::uint32_t v) {
    u16(v);
    u16(v >> 16);
  }
  void f64(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    u32(std::uint32_t(bits));
    u32(std::uint32_t(bits >> 32));
  }
  void utf16(const std::u16string& text) {
    for (char16_t c : text) u16(c);
  }
  void append(const std::string& bytes) { s_ += bytes; }
  std::string& str() { return s_; }
  std::size_t size() const { return s_.size(); }

 private:
  std::string s_;
};

// UTF-8 to UTF-16; a broken sequence becomes U+FFFD.
std::u16string utf16(std::string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    std::uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
    bool good = length > 0 && i + length <= text.size();
    for (int k = 1; good && k < length; ++k) {
      good = (byte(i + k) & 0xc0) == 0x80;
      code = (code << 6) | (byte(i + k) & 0x3f);
    }
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!good || code < kLeast[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) {
      out += u'\xfffd';
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      out += char16_t(0xd800 + ((code - 0x10000) >> 10));
      out += char16_t(0xdc00 + ((code - 0x10000) & 0x3ff));
    } else {
      out += char16_t(code);
    }
    i += length;
  }
  return out;
}

// A LABEL holds at most 255 characters; a pair of surrogates stays whole.
std::u16string labelText(std::string_view text) {
  std::u16string s = utf16(text);
  if (s.size() > 255) s.resize(s[254] >= 0xd800 && s[254] < 0xdc00 ? 254 : 255);
  return s;
}

void record(Bytes& out, std::uint32_t id, Bytes body) {
  out.u16(id);
  out.u16(std::uint32_t(body.size()));
  out.append(body.str());
}

// A string with a 16-bit count (XLUnicodeString), as UTF-16.
void unicodeString(Bytes& out, const std::u16string& s) {
  out.u16(std::uint32_t(s.size()));
  out.u8(1);
  out.utf16(s);
}

// A string with an 8-bit count (ShortXLUnicodeString).
void shortString(Bytes& out, const std::u16string& s) {
  out.u8(std::uint32_t(s.size()));
  out.u8(1);
  out.utf16(s);
}

void bof(Bytes& out, std::uint32_t kind) {
  Bytes b;
  b.u16(0x0600);  // BIFF8
  b.u16(kind);
  b.u16(0x0DBB);  // the build and year Excel 97 writes
  b.u16(0x07CC);
  b.u32(0);
  b.u32(0x06);
  record(out, 0x0809, b);
}

void xf(Bytes& out, std::uint32_t format, bool style, std::uint32_t used) {
  Bytes b;
  b.u16(0);  // font 0
  b.u16(format);
  b.u16(style ? 0xFFF5 : 0x0001);  // locked; a style's parent is none, a cell's the normal style
  b.u8(0x20);                      // aligned at the bottom, as Excel's default
  b.u8(0);
  b.u8(0);
  b.u8(used);  // the attribute groups this format sets itself
  b.u32(0);    // no borders
  b.u32(0);
  b.u16(0x20C0);  // the automatic pattern colours
  record(out, 0x00E0, b);
}

struct Cell {
  std::uint32_t row = 0, column = 0;
  std::string text;
  std::optional<ShownNumber> number;
};

std::string workbookStream(const std::vector<Cell>& cells) {
  // The number formats the cells use, each once, from 164 on (the first
  // index Excel leaves to a workbook); text is the built-in 49 ("@").
  std::map<std::string, std::uint32_t> formats;
  for (const Cell& cell : cells)
    if (cell.number) formats.emplace(cell.number->format, 0);
  std::uint32_t next = 164;
  for (auto& [format, index] : formats) index = next++;
  // Cell formats: 15 style formats and the default cell format as Excel
  // requires them, then text, then one per number format in that order.
  constexpr std::uint32_t kTextXf = 16, kFirstNumberXf = 17;

  Bytes out;
  bof(out, 0x0005);
  Bytes codepage;
  codepage.u16(1200);  // UTF-16
  record(out, 0x0042, codepage);
  Bytes window;
  for (std::uint32_t v : {0u, 0u, 0x3000u, 0x2000u, 0x38u, 0u, 0u, 1u, 0x258u}) window.u16(v);
  record(out, 0x003D, window);
  for (int i = 0; i < 4; ++i) {  // Excel skips index 4; four fonts are its least
    Bytes font;
    font.u16(200);     // 10 points
    font.u16(0);       // plain
    font.u16(0x7FFF);  // the window text's colour
    font.u16(400);     // normal weight
    font.u16(0);
    font.u8(0);
    font.u8(0);
    font.u8(0);
    font.u8(0);
    shortString(font, u"Arial");
    record(out, 0x0031, font);
  }
  for (const auto& [format, index] : formats) {
    Bytes b;
    b.u16(index);
    unicodeString(b, utf16(format));
    record(out, 0x041E, b);
  }
  for (int i = 0; i < 15; ++i) xf(out, 0, true, i == 0 ? 0x00 : 0xF4);
  xf(out, 0, false, 0x00);
  xf(out, 49, false, 0x04);
  for (const auto& [format, index] : formats) xf(out, index, false, 0x04);
  // No STYLE record: Calc pastes through a document that shares the target's
  // styles, and would make its default style this workbook's normal style
  // (font and all); without one, the pasted cells keep the sheet's font.
  const std::size_t sheetOffsetAt = out.size() + 4;
  Bytes sheetEntry;
  sheetEntry.u32(0);  // the sheet's offset, set below
  sheetEntry.u16(0);  // visible worksheet
  shortString(sheetEntry, u"Sheet1");
  record(out, 0x0085, sheetEntry);
  record(out, 0x000A, {});

  const std::uint32_t sheetAt = std::uint32_t(out.size());
  for (int k = 0; k < 4; ++k) out.str()[sheetOffsetAt + k] = char((sheetAt >> (8 * k)) & 0xff);
  bof(out, 0x0010);
  std::uint32_t rows = 0, columns = 0;
  for (const Cell& cell : cells) {
    rows = std::max(rows, cell.row + 1);
    columns = std::max(columns, cell.column + 1);
  }
  Bytes dimensions;
  dimensions.u32(0);
  dimensions.u32(rows);
  dimensions.u16(0);
  dimensions.u16(columns);
  dimensions.u16(0);
  record(out, 0x0200, dimensions);
  std::map<std::string, std::uint32_t> numberXf;
  for (const auto& [format, index] : formats) numberXf[format] = kFirstNumberXf + (index - 164);
  for (const Cell& cell : cells) {
    Bytes b;
    b.u16(cell.row);
    b.u16(cell.column);
    if (cell.number) {
      b.u16(numberXf.at(cell.number->format));
      b.f64(cell.number->value);
      record(out, 0x0203, b);
    } else {
      b.u16(kTextXf);
      unicodeString(b, labelText(cell.text));
      record(out, 0x0204, b);
    }
  }
  Bytes window2;
  for (std::uint32_t v : {0x06B6u, 0u, 0u, 64u, 0u, 0u, 0u}) window2.u16(v);
  window2.u32(0);
  record(out, 0x023E, window2);
  record(out, 0x000A, {});
  return out.str();
}

// The compound file: FAT sectors, one directory sector, then the stream.
// The stream is filled up to 4096 bytes, the size from which a stream
// stands in whole sectors rather than in the mini stream.
std::string compoundFile(std::string stream) {
  constexpr std::size_t kSector = 512, kPerFat = kSector / 4;
  constexpr std::uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD;
  stream.resize(std::max<std::size_t>(stream.size(), 4096));
  const std::size_t streamSize = stream.size();
  stream.resize((stream.size() + kSector - 1) / kSector * kSector);
  const std::size_t streamSectors = stream.size() / kSector;
  std::size_t fatSectors = 1;
  while (fatSectors * kPerFat < fatSectors + 1 + streamSectors) ++fatSectors;
  const std::uint32_t directory = std::uint32_t(fatSectors), first = directory + 1;

  Bytes header;
  header.append(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
  header.append(std::string(16, '\0'));
  header.u16(0x003E);
  header.u16(0x0003);
  header.u16(0xFFFE);
  header.u16(9);  // 512-byte sectors
  header.u16(6);  // 64-byte mini sectors
  header.append(std::string(6, '\0'));
  header.u32(0);
  header.u32(std::uint32_t(fatSectors));
  header.u32(directory);
  header.u32(0);
  header.u32(4096);
  header.u32(kEnd);  // no mini FAT
  header.u32(0);
  header.u32(kEnd);  // no further FAT list
  header.u32(0);
  for (std::size_t i = 0; i < 109; ++i) header.u32(i < fatSectors ? std::uint32_t(i) : kFree);

  Bytes fat;
  for (std::size_t i = 0; i < fatSectors; ++i) fat.u32(kFatSector);
  fat.u32(kEnd);
  for (std::size_t i = 0; i < streamSectors; ++i) fat.u32(i + 1 < streamSectors ? first + std::uint32_t(i) + 1 : kEnd);
  while (fat.size() < fatSectors * kSector) fat.u32(kFree);

  Bytes entries;
  const auto entry = [&entries](std::u16string name, std::uint32_t type, std::uint32_t child, std::uint32_t start,
                                std::uint32_t size) {
    Bytes e;
    e.utf16(name);
    e.append(std::string(64 - 2 * name.size(), '\0'));
    e.u16(name.empty() ? 0 : std::uint32_t(2 * (name.size() + 1)));
    e.u8(type);
    e.u8(1);  // black in the directory's red-black tree
    e.u32(kFree);
    e.u32(kFree);
    e.u32(child);
    e.append(std::string(16 + 4 + 8 + 8, '\0'));
    e.u32(start);
    e.u32(size);
    e.u32(0);
    entries.append(e.str());
  };
  entry(u"Root Entry", 5, 1, kEnd, 0);
  entry(u"Workbook", 2, kFree, first, std::uint32_t(streamSize));
  entry(u"", 0, kFree, 0, 0);
  entry(u"", 0, kFree, 0, 0);

  return header.str() + fat.str() + entries.str() + stream;
}

}  // namespace

std::string copiedWorkbook(std::string_view title, const std::vector<CopiedRow>& rows) {
  // As copiedText lays them out; a cell beyond Excel 97's 256 columns is left out.
  std::vector<Cell> cells;
  const auto put = [&cells](std::uint32_t row, std::uint32_t column, std::string_view text) {
    std::string s = cellText(text);
    if (s.empty() || column > 255) return;
    cells.push_back({row, column, s, shownNumber(s)});
  };
  put(0, 0, title);
  std::uint32_t row = 1;
  for (const CopiedRow& copied : rows) {
    std::uint32_t column = 0;
    put(row, column++, copied.caption);
    for (const std::string& value : copied.values) put(row, column++, value);
    put(row, column, copied.unit);
    if (++row > 0xFFFF) break;
  }
  return compoundFile(workbookStream(cells));
}

}  // namespace kelvaro
