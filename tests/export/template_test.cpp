// The template the spreadsheet opens as a new workbook: the workbook itself,
// every member as it was, but for the main part's type in
// [Content_Types].xml; written under any name, or not at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "export/export_files.h"
#include "export/workbook.h"
#include "piping/expansion_sheet.h"
#include "tests/export/temp_folder.h"
#include "tests/export/xlsx_reader.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::unzipAll;
using testing::utf8Path;

constexpr std::string_view kWorkbookType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
constexpr std::string_view kTemplateType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";

// The Chinese pipe-expansion sheet of a Chinese ship: a title in 黑体 18 pt
// on a taller row, formula-like texts, Chinese and symbols in every cell.
Sheet chineseSheet() {
  return piping::expansionSheetChinese(
      {.t2 = "300", .t1 = "-20", .length = "=10", .expansion = "41.16", .name = "远洋号-9排气管", .difference = "320"});
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(utf8Path(folder))) {
    const std::u8string name = e.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(utf8Path(path), std::ios::binary) << bytes;
}

std::string bytesOf(const std::string& path) {
  std::ifstream in(utf8Path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Template, IsTheWorkbookWithItsMainPartTypedAsATemplate) {
  TempFolder dir;
  const std::string workbook = writeSheetInto(chineseSheet(), dir.path);
  ASSERT_NE(workbook, "");
  const std::string path = createUniqueFile(dir.path, "copy", "", kTemplateExtension);
  ASSERT_TRUE(writeTemplateOf(workbook, path));

  const auto before = unzipAll(workbook);
  const auto after = unzipAll(path);
  ASSERT_TRUE(before && after);
  ASSERT_EQ(after->size(), before->size());
  for (const auto& [member, content] : *before) {
    SCOPED_TRACE(member);
    ASSERT_TRUE(after->contains(member));
    if (member == "[Content_Types].xml") continue;
    EXPECT_EQ(after->at(member), content);  // copied byte for byte
  }
  // The content types differ in the main part's type alone.
  std::string types = before->at("[Content_Types].xml");
  ASSERT_NE(types.find(kWorkbookType), std::string::npos);
  types.replace(types.find(kWorkbookType), kWorkbookType.size(), kTemplateType);
  EXPECT_EQ(after->at("[Content_Types].xml"), types);
  EXPECT_EQ(after->at("[Content_Types].xml").find(kWorkbookType), std::string::npos);
  EXPECT_EQ(testing::malformedParts(*after), std::vector<std::string>{});

  // Read as a workbook, every cell, font and row height as written.
  const auto wanted = testing::readWorkbook(workbook);
  const auto got = testing::readWorkbook(path);
  ASSERT_TRUE(wanted.ok && got.ok);
  ASSERT_EQ(got.cells.size(), wanted.cells.size());
  for (const auto& [ref, cell] : wanted.cells) {
    SCOPED_TRACE(ref);
    ASSERT_TRUE(got.cells.contains(ref));
    EXPECT_EQ(got.cells.at(ref).text, cell.text);
    EXPECT_EQ(got.cells.at(ref).type, cell.type);
    EXPECT_FALSE(got.cells.at(ref).formula);
    EXPECT_EQ(got.cells.at(ref).font, cell.font);
  }
  EXPECT_EQ(got.cells.at("C3").text, "远洋号-9排气管膨胀量计算");
  EXPECT_EQ(got.rowHeights, wanted.rowHeights);
  EXPECT_FALSE(got.rowHeights.empty());
}

// Into a folder of a Chinese name, under the sheet's Chinese name: the
// template alone is left, never over a file already there.
TEST(Template, IsWrittenUnderTheSheetsNameAndLeavesNothingElse) {
  TempFolder parent;
  const std::string dir = parent / "轮机部 计算书";
  fs::create_directory(utf8Path(dir));
  writeBytes(dir + "/远洋号-9排气管膨胀量计算.xltx", "keep me");

  const std::string path = writeTemplateInto(chineseSheet(), dir);
  EXPECT_EQ(path, dir + "/远洋号-9排气管膨胀量计算 (2).xltx");
  EXPECT_EQ(namesIn(dir),
            (std::vector<std::string>{"远洋号-9排气管膨胀量计算 (2).xltx", "远洋号-9排气管膨胀量计算.xltx"}));
  EXPECT_EQ(bytesOf(dir + "/远洋号-9排气管膨胀量计算.xltx"), "keep me");
  const auto parts = unzipAll(path);
  ASSERT_TRUE(parts);
  EXPECT_NE(parts->at("[Content_Types].xml").find(kTemplateType), std::string::npos);
  EXPECT_EQ(testing::readWorkbook(path).cells.at("C3").text, "远洋号-9排气管膨胀量计算");
}

TEST(Template, WhatCannotBeWrittenOrReadLeavesNothing) {
  TempFolder dir;
  writeBytes(dir / "a file", "x");
  for (const std::string& folder : {dir / "missing", dir / "a file"}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(writeTemplateInto(chineseSheet(), folder), "");
  }
  EXPECT_EQ(namesIn(dir.path), std::vector<std::string>{"a file"});

  // A template is made from a whole workbook only: not from a file that is
  // no archive, one cut short, or a template (whose main part is no longer
  // a workbook's).
  const std::string workbook = writeSheetInto(chineseSheet(), dir.path);
  ASSERT_NE(workbook, "");
  const std::string whole = bytesOf(workbook);
  const std::string made = dir / "made.xltx";
  ASSERT_TRUE(writeTemplateOf(workbook, made));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"not an archive", "PK but no zip"},
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"already a template", bytesOf(made)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(dir / "input.xlsx", c.bytes);
    EXPECT_FALSE(writeTemplateOf(dir / "input.xlsx", dir / "output.xltx"));
  }
}

}  // namespace
}  // namespace kelvaro
