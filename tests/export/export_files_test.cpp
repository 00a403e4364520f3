// Where exports go: private folders, safe and unique file names, and the
// tidying of old export folders.

#include "export/export_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "export/workbook.h"
#include "tests/export/temp_folder.h"
#include "tests/export/xlsx_reader.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A file that cannot be opened reads as an empty string, so comparing with known text also proves
// that the file is there.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Sets access and modification time back by whole seconds. lutimes changes a symbolic link itself,
// where utimes would age the link's target instead.
void age(const std::string& path, int seconds) {
  struct timeval now {};
  ::gettimeofday(&now, nullptr);
  const struct timeval then[2] = {{now.tv_sec - seconds, 0}, {now.tv_sec - seconds, 0}};
  ::lutimes(path.c_str(), then);
}

TEST(ExportFolder, IsPrivateFreshAndNamedAsAnExport) {
  TempFolder root;
  const std::string a = makeExportFolder(root.path), b = makeExportFolder(root.path);
  ASSERT_NE(a, "");
  ASSERT_NE(b, "");
  EXPECT_NE(a, b);
  for (const auto& folder : {a, b}) {
    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask 07777 takes in the set-id and sticky bits as well, so the mode must be exactly
    // 0700.
    EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(root.path));
    EXPECT_TRUE(fs::path(folder).filename().string().starts_with(kExportFolderPrefix));
  }
  // A missing root is not created on the way; the failure shows as an empty path.
  EXPECT_EQ(makeExportFolder(root / "missing"), "");
}

TEST(TemporaryRoot, FollowsTmpdirWhenItNamesAFolder) {
  TempFolder dir;
  const char* saved = std::getenv("TMPDIR");
  // Copied into a string because the setenv and unsetenv calls below may invalidate the pointer
  // getenv returned.
  const std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;
  // Changes the variable for the whole process, and it stays changed until the restore at the end
  // of the test.
  const auto with = [](const char* value) {
    if (value) ::setenv("TMPDIR", value, 1);
    else ::unsetenv("TMPDIR");
    return temporaryRoot();
  };
  EXPECT_EQ(with(dir.path.c_str()), dir.path);
  EXPECT_EQ(with(nullptr), "/tmp");
  EXPECT_EQ(with(""), "/tmp");
  EXPECT_EQ(with((dir / "missing").c_str()), "/tmp");
  // A relative value must come back absolute. Its spelling is left open, so the next check
  // compares the directories themselves, not their paths.
  const std::string relative = with(".");
  EXPECT_TRUE(fs::path(relative).is_absolute()) << relative;
  EXPECT_TRUE(fs::equivalent(relative, fs::current_path()));
  if (restore) ::setenv("TMPDIR", restore->c_str(), 1);
  else ::unsetenv("TMPDIR");
}

TEST(SheetFileName, KeepsTheTitleButNeverLeavesTheFolder) {
  const struct {
    std::string title, name;
  } cases[] = {
      {"1100TUE-9排气管膨胀量计算", "1100TUE-9排气管膨胀量计算.xlsx"},
      {" 1100TUE -9 VENT-PIPE EXPANSION CALCULATION", "1100TUE -9 VENT-PIPE EXPANSION CALCULATION.xlsx"},
      {"40000CDWT-1/2排气管膨胀量计算", "40000CDWT-1_2排气管膨胀量计算.xlsx"},
      {"../../etc/passwd", "_.._etc_passwd.xlsx"},
      {"..\\x", "_x.xlsx"},
      {".hidden", "hidden.xlsx"},
      {"", "计算书.xlsx"},
      {".", "计算书.xlsx"},
      {"..", "计算书.xlsx"},
      {"   ", "计算书.xlsx"},
      {"a\nb\tc\x7f", "a_b_c_.xlsx"},
      {"bad \xff\xfe utf-8 \xe8\xae", "bad __ utf-8 __.xlsx"},
      {"overlong \xc0\xaf slash", "overlong __ slash.xlsx"},
      // Shown as something they are not: bidirectional controls and non-characters go.
      {"\u202etxt.exe膨胀量计算", "txt.exe膨胀量计算.xlsx"},
      {"a\u200eb\u200fc\u202ad\u202be\u202cf\u202dg\u2066h\u2067i\u2068j\u2069k\u061cl", "abcdefghijkl.xlsx"},
      {"x\ufdd0\ufdef\ufffe\uffff\U0001fffe\U0010ffffy", "xy.xlsx"},
      {"\u202e.hidden", "hidden.xlsx"},
  };
  for (const auto& c : cases) EXPECT_EQ(sheetFileName(c.title), c.name) << c.title;

  // A long title is cut to a whole character, well inside a name's 255 bytes.
  std::string longTitle;
  for (int i = 0; i < 300; ++i) longTitle += "管";
  const std::string name = sheetFileName(longTitle);
  EXPECT_LE(name.size(), 210u);
  EXPECT_TRUE(name.ends_with(".xlsx"));
  // The character is 3 bytes in UTF-8 and ".xlsx" is 5, so a remainder here would mean a character
  // cut in half.
  EXPECT_EQ((name.size() - 5) % 3, 0u);

  // The typed part is shortened, the designed suffix never: the Chinese and
  // English sheets of one long name keep names of their own.
  const std::string chinese = sheetFileName(longTitle, "膨胀量计算");
  const std::string english = sheetFileName(longTitle, " EXPANSION CALCULATION");
  EXPECT_TRUE(chinese.ends_with("管膨胀量计算.xlsx")) << chinese;
  EXPECT_TRUE(english.ends_with("管 EXPANSION CALCULATION.xlsx")) << english;
  EXPECT_LE(chinese.size(), 210u);
  EXPECT_LE(english.size(), 210u);
  // An empty title with a suffix does not fall back to the default name; the suffix stands alone,
  // without its leading space.
  EXPECT_EQ(sheetFileName("", " EXPANSION CALCULATION"), "EXPANSION CALCULATION.xlsx");
  EXPECT_EQ(sheetFileName("1/2", "膨胀量计算"), "1_2膨胀量计算.xlsx");
}

TEST(UniqueFile, NeverOpensWhatIsAlreadyThere) {
  TempFolder dir;
  writeFile(dir / "sheet.xlsx", "keep me");
  const std::string outside = dir / "outside";
  fs::create_symlink(outside, dir / "link.xlsx");  // dangling: the classic trap

  // Each call creates the file it names, which is why the same request next gives (3).
  EXPECT_EQ(createUniqueFile(dir.path, "sheet"), dir / "sheet (2).xlsx");
  EXPECT_EQ(createUniqueFile(dir.path, "sheet"), dir / "sheet (3).xlsx");
  EXPECT_EQ(createUniqueFile(dir.path, "link"), dir / "link (2).xlsx");
  EXPECT_EQ(contents(dir / "sheet.xlsx"), "keep me");
  // Opening the dangling link for writing would have created its target.
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_EQ(createUniqueFile(dir / "missing", "sheet"), "");
}

TEST(UniqueFile, TheSameSheetTwiceGivesTwoWorkbooks) {
  TempFolder dir;
  Sheet sheet{.title = "same", .titleSuffix = "", .cells = {{1, 1, "first"}}, .blocks = {}};
  const std::string first = writeSheetInto(sheet, dir.path);
  sheet.cells[0].text = "second";
  const std::string second = writeSheetInto(sheet, dir.path);
  ASSERT_NE(first, "");
  ASSERT_NE(second, "");
  EXPECT_NE(first, second);
  // Both are read after the second write, so an overwritten first workbook would show "second"
  // here.
  EXPECT_EQ(testing::readWorkbook(first).cells.at("A1").text, "first");
  EXPECT_EQ(testing::readWorkbook(second).cells.at("A1").text, "second");
}

TEST(TidyOldExports, RemovesOnlyOldExportFoldersOfItsOwnKind) {
  TempFolder root;
  constexpr int kTwoDays = 2 * 24 * 3600;
  // Ageing comes last because creating the sheet inside renews the folder's modification time.
  const auto folder = [&](const std::string& name, bool old) {
    fs::create_directory(root / name);
    writeFile(root / name + "/sheet.xlsx", "x");
    if (old) age(root / name, kTwoDays);
    return root / name;
  };
  const std::string oldExport = folder("kelvaro-export-old111", true);
  const std::string freshExport = folder("kelvaro-export-new222", false);
  const std::string otherOld = folder("someone-else", true);
  // Made fresh and aged only after "inner" is added, for the same reason. The prefix and age then
  // both match, so only the subfolder can be what keeps it.
  const std::string nested = folder("kelvaro-export-nest33", false);
  fs::create_directory(nested + "/inner");
  age(nested, kTwoDays);
  const std::string target = folder("target", true);
  fs::create_directory_symlink(target, root / "kelvaro-export-link44");
  // Ages the link, not the target, so that its age cannot be what spares it.
  age(root / "kelvaro-export-link44", kTwoDays);

  // Two days is past the 24-hour limit, yet of the five old entries only the plain export folder
  // is counted as removed.
  EXPECT_EQ(tidyOldExports(root.path, std::chrono::hours(24)), 1);
  EXPECT_FALSE(fs::exists(oldExport));
  // The sheet in the target would be gone if the tidying had followed the link.
  for (const auto& kept : {freshExport, otherOld, nested, target})
    EXPECT_TRUE(fs::exists(kept + "/sheet.xlsx")) << kept;
  EXPECT_TRUE(fs::is_symlink(root / "kelvaro-export-link44"));
  EXPECT_EQ(tidyOldExports(root / "missing", std::chrono::hours(24)), 0);
}

}  // namespace
}  // namespace kelvaro
