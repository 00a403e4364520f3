#include "base/copied_workbook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace kelvaro;
namespace {

// A reader of what the workbook holds, written from the two formats'
// descriptions: the stream "Workbook" through the compound file's sector
// chains, then the sheet's LABEL and NUMBER records, each cell as its kind,
// its text or value, and the number format of its cell format.
struct ReadCell {
  std::string kind;  // "text" or "number"
  std::u16string text;
  double value = 0;
  std::u16string format;
  bool operator==(const ReadCell&) const = default;
};
using ReadSheet = std::map<std::pair<int, int>, ReadCell>;

std::uint32_t at16(const std::string& s, std::size_t i) {
  return std::uint8_t(s.at(i)) | std::uint32_t(std::uint8_t(s.at(i + 1))) << 8;
}
std::uint32_t at32(const std::string& s, std::size_t i) { return at16(s, i) | at16(s, i + 2) << 16; }
std::u16string utf16At(const std::string& s, std::size_t i, std::size_t count) {
  std::u16string out;
  for (std::size_t k = 0; k < count; ++k) out += char16_t(at16(s, i + 2 * k));
  return out;
}

std::string workbookStream(const std::string& file) {
  EXPECT_EQ(file.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
  const auto sector = [&](std::uint32_t n) { return file.substr(512 + 512 * std::size_t(n), 512); };
  std::vector<std::uint32_t> fat;
  for (std::uint32_t i = 0; i < at32(file, 44); ++i) {
    const std::string s = sector(at32(file, 76 + 4 * i));
    for (std::size_t k = 0; k < 512; k += 4) fat.push_back(at32(s, k));
  }
  const auto chain = [&](std::uint32_t first) {
    std::string out;
    for (std::uint32_t n = first; n != 0xFFFFFFFE; n = fat.at(n)) out += sector(n);
    return out;
  };
  const std::string directory = chain(at32(file, 48));
  for (std::size_t e = 0; e + 128 <= directory.size(); e += 128)
    if (utf16At(directory, e, 8) == u"Workbook")
      return chain(at32(directory, e + 116)).substr(0, at32(directory, e + 120));
  ADD_FAILURE() << "no stream Workbook";
  return {};
}

ReadSheet readSheet(const std::string& file) {
  const std::string stream = workbookStream(file);
  std::map<std::uint32_t, std::u16string> formats = {{0, u"General"}, {49, u"@"}};
  std::vector<std::uint32_t> xfs;
  ReadSheet sheet;
  for (std::size_t i = 0; i + 4 <= stream.size();) {
    const std::uint32_t id = at16(stream, i), size = at16(stream, i + 2);
    const std::string r = stream.substr(i + 4, size);
    i += 4 + size;
    if (id == 0x041E) formats[at16(r, 0)] = utf16At(r, 5, at16(r, 2));
    if (id == 0x00E0) xfs.push_back(at16(r, 2));
    if (id == 0x0203 || id == 0x0204) {
      ReadCell cell;
      cell.format = formats.at(xfs.at(at16(r, 4)));
      if (id == 0x0203) {
        cell.kind = "number";
        const std::uint64_t bits = at32(r, 6) | std::uint64_t(at32(r, 10)) << 32;
        std::memcpy(&cell.value, &bits, sizeof bits);
      } else {
        cell.kind = "text";
        EXPECT_EQ(r.at(8), 1) << "UTF-16";
        cell.text = utf16At(r, 9, at16(r, 6));
      }
      EXPECT_TRUE(sheet.emplace(std::pair(int(at16(r, 0)), int(at16(r, 2))), cell).second);
    }
  }
  return sheet;
}

ReadCell text(std::u16string s) { return {"text", std::move(s), 0, u"@"}; }
ReadCell number(double v, std::u16string format) { return {"number", {}, v, std::move(format)}; }

}  // namespace

// The cells as copiedText lays them out: numbers with the format that shows
// them as the form did, everything else as text; empty cells left out; a
// text longer than a cell's 255 characters cut, a surrogate pair kept whole.
TEST(CopiedWorkbook, CellsAsTheFormShowsThem) {
  const std::string longText = std::string(254, 'x') + "😀";
  const std::vector<CopiedRow> rows = {
      copiedRow("D0-管子外径", {"157.00", "=SUM(1,2)"}, {"m", {{1, "3"}}}),
      copiedRow("", {"-1.5E-07", "", "a\tb"}, {}),
      copiedRow("长", {longText, std::string(300, 'y')}, {}),
  };
  const ReadSheet expected = {
      {{0, 0}, text(u"管子绝热包扎计算")},
      {{1, 0}, text(u"D0-管子外径")},
      {{1, 1}, number(157, u"0.00")},
      {{1, 2}, text(u"=SUM(1,2)")},
      {{1, 3}, text(u"m³")},
      {{2, 1}, number(-1.5e-7, u"0.0E+00")},
      {{2, 3}, text(u"a b")},
      {{3, 0}, text(u"长")},
      {{3, 1}, text(std::u16string(254, u'x'))},
      {{3, 2}, text(std::u16string(255, u'y'))},
  };
  EXPECT_EQ(readSheet(copiedWorkbook("管子绝热包扎计算", rows)), expected);
}

// A copy too large for one sector table (over 64 KiB) still reads whole.
TEST(CopiedWorkbook, ALargeCopyReadsWhole) {
  std::vector<CopiedRow> rows;
  for (int i = 0; i < 3000; ++i) rows.push_back(copiedRow("行", {std::to_string(i) + ".5"}, {"mm"}));
  const std::string file = copiedWorkbook("t", rows);
  ASSERT_GT(file.size(), 128u * 512u);
  const ReadSheet sheet = readSheet(file);
  ASSERT_EQ(sheet.size(), 1u + 3u * 3000u);
  EXPECT_EQ(sheet.at({3000, 1}), number(2999.5, u"0.0"));
  EXPECT_EQ(sheet.at({3000, 2}), text(u"mm"));
}
