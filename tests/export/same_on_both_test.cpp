// The workbooks the Windows build exported (under wine) beside the Linux
// build's, from the same driver lines (same_on_both.sh runs both drivers):
// the same files by name, a Chinese ship's among them, and in each the same
// cells (type, text, formula or not, font) and row heights; every part but
// the moment of writing the same, byte for byte.
//
//   export_same_on_both_tests LINUX_FOLDER WINDOWS_FOLDER

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/export/temp_folder.h"
#include "tests/export/xlsx_reader.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::utf8Path;

std::string linuxFolder, windowsFolder;

// The workbooks of a folder by file name.
std::map<std::string, std::string> workbooksIn(const std::string& folder) {
  std::map<std::string, std::string> books;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(utf8Path(folder), ec)) {
    const std::u8string name = e.path().filename().u8string();
    const std::u8string path = e.path().u8string();
    if (name.ends_with(u8".xlsx")) books[{name.begin(), name.end()}] = {path.begin(), path.end()};
  }
  return books;
}

std::vector<std::string> namesOf(const std::map<std::string, std::string>& books) {
  std::vector<std::string> names;
  for (const auto& [name, path] : books) names.push_back(name);
  return names;
}

TEST(SameOnBoth, TheWindowsBuildExportsTheLinuxBuildsWorkbooksCellForCell) {
  const auto onLinux = workbooksIn(linuxFolder);
  const auto onWindows = workbooksIn(windowsFolder);
  std::vector<std::string> wanted = {"货油加热计算书（蒸汽）.xlsx", "货油加热计算书（热油）.xlsx",
                                     "远洋号-9排气管膨胀量计算.xlsx", "远洋号-9 VENT-PIPE EXPANSION CALCULATION.xlsx"};
  std::sort(wanted.begin(), wanted.end());
  ASSERT_EQ(namesOf(onLinux), wanted) << linuxFolder;
  ASSERT_EQ(namesOf(onWindows), wanted) << windowsFolder;

  for (const auto& [name, linuxPath] : onLinux) {
    SCOPED_TRACE(name);
    const std::string& windowsPath = onWindows.at(name);
    const auto linuxParts = testing::unzipAll(linuxPath);
    const auto windowsParts = testing::unzipAll(windowsPath);
    ASSERT_TRUE(linuxParts && windowsParts);
    EXPECT_EQ(testing::malformedParts(*windowsParts), std::vector<std::string>{});

    const auto linuxBook = testing::readWorkbook(*linuxParts);
    const auto windowsBook = testing::readWorkbook(*windowsParts);
    ASSERT_TRUE(linuxBook.ok && windowsBook.ok);
    EXPECT_GT(linuxBook.cells.size(), 10u);
    EXPECT_EQ(windowsBook.cells.size(), linuxBook.cells.size());
    for (const auto& [ref, cell] : linuxBook.cells) {
      SCOPED_TRACE(ref);
      ASSERT_TRUE(windowsBook.cells.contains(ref));
      const auto& other = windowsBook.cells.at(ref);
      EXPECT_EQ(other.type, cell.type);
      EXPECT_EQ(other.text, cell.text);
      EXPECT_EQ(other.formula, cell.formula);
      EXPECT_EQ(other.font, cell.font);
    }
    EXPECT_EQ(windowsBook.rowHeights, linuxBook.rowHeights);
    EXPECT_FALSE(linuxBook.rowHeights.empty());

    // docProps/core.xml holds the moment each was written.
    std::vector<std::string> linuxMembers, windowsMembers;
    for (const auto& [member, content] : *linuxParts) linuxMembers.push_back(member);
    for (const auto& [member, content] : *windowsParts) windowsMembers.push_back(member);
    EXPECT_EQ(windowsMembers, linuxMembers);
    for (const auto& [member, content] : *linuxParts) {
      if (member != "docProps/core.xml" && windowsParts->contains(member)) {
        EXPECT_EQ(windowsParts->at(member), content) << member;
      }
    }
  }
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: export_same_on_both_tests LINUX_FOLDER WINDOWS_FOLDER\n");
    return 2;
  }
  kelvaro::linuxFolder = argv[1];
  kelvaro::windowsFolder = argv[2];
  return RUN_ALL_TESTS();
}
