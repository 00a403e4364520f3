// Where exports go: private folders, safe and unique file names, and the
// tidying of old export folders.

#include "export/export_files.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <fstream>
#include <optional>

#include "export/workbook.h"
#include "tests/export/file_checks.h"
#include "tests/export/temp_folder.h"
#include "tests/export/xlsx_reader.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::age;
using testing::onlyTheUserEnters;
using testing::TempFolder;
using testing::utf8Path;

// Binary mode keeps line ends as they are on Windows. A file that cannot be opened gives an empty
// string, not an error.
std::string contents(const std::string& path) {
  std::ifstream in(utf8Path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// call looks at the file. Earlier contents are replaced.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(utf8Path(path)) << text; }

TEST(ExportFolder, IsPrivateFreshAndNamedAsAnExport) {
  TempFolder root;
  const std::string a = makeExportFolder(root.path), b = makeExportFolder(root.path);
  ASSERT_NE(a, "");
  ASSERT_NE(b, "");
  // Two exports under one root must not share a folder, even when they are made right after each
  // other.
  EXPECT_NE(a, b);
  for (const auto& folder : {a, b}) {
    EXPECT_TRUE(fs::is_directory(utf8Path(folder))) << folder;
    EXPECT_TRUE(onlyTheUserEnters(folder)) << folder;
    EXPECT_EQ(utf8Path(folder).parent_path(), utf8Path(root.path));
    EXPECT_TRUE(fs::path(folder).filename().string().starts_with(kExportFolderPrefix));
  }
  // A missing parent is not created; the empty string reports the failure.
  EXPECT_EQ(makeExportFolder(root / "missing"), "");
}

// A folder whose own name, and a path above it, are Chinese: the exports
// reach it, and its workbooks read back.
TEST(ExportFolder, TakesFoldersOfAnyName) {
  TempFolder root("船舶设计-");
  ASSERT_NE(root.path, "");
  const std::string folder = makeExportFolder(root / "轮机");
  EXPECT_EQ(folder, "");  // the parent is missing
  // With the parent made, the call that just failed succeeds, so the Chinese name was not the
  // cause.
  ASSERT_TRUE(files::makePrivateFolder(root / "轮机"));
  const std::string inner = makeExportFolder(root / "轮机");
  ASSERT_NE(inner, "");
  const Sheet sheet{.title = "1100TUE-9排气管", .titleSuffix = "膨胀量计算", .cells = {{1, 1, "热膨胀"}}, .blocks = {}};
  const std::string file = writeSheetInto(sheet, inner);
  ASSERT_NE(file, "");
  // The name is compared as UTF-8, since string() on Windows converts to the system's code page,
  // which may lack these characters.
  const std::u8string name = utf8Path(file).filename().u8string();
  EXPECT_EQ(std::string(name.begin(), name.end()), "1100TUE-9排气管膨胀量计算.xlsx");
  EXPECT_TRUE(fs::exists(utf8Path(inner) / u8"1100TUE-9排气管膨胀量计算.xlsx"));
  EXPECT_EQ(testing::readWorkbook(file).cells.at("A1").text, "热膨胀");
  EXPECT_EQ(tidyOldExports(root / "轮机", std::chrono::hours(24)), 0);
  // Ageing comes after the workbook is written, because adding a file renews the folder's time.
  // The workbook itself stays fresh, so the folder's own time decides.
  age(inner, 2 * 24 * 3600);
  EXPECT_EQ(tidyOldExports(root / "轮机", std::chrono::hours(24)), 1);
  EXPECT_FALSE(fs::exists(utf8Path(inner)));
}

#ifdef _WIN32
// The workbook's writer keeps its parts in the user's temporary folder
// while it writes; that folder's path may be Chinese too (a user named in
// Chinese).
TEST(ExportFolder, WritesWhileTheTemporaryFolderHasAChineseName) {
  TempFolder tmp("用户-");
  ASSERT_NE(tmp.path, "");
  // The value is copied, as the pointer from _wgetenv may not outlive the change below. An unset
  // variable is saved as an empty text, and putting that back removes the variable again.
  const std::wstring saved = _wgetenv(L"TMP") ? _wgetenv(L"TMP") : L"";
  _wputenv_s(L"TMP", utf8Path(tmp.path).wstring().c_str());
  TempFolder out;
  const Sheet sheet{.title = "货油加热", .titleSuffix = "", .cells = {{1, 1, "蒸汽"}}, .blocks = {}};
  const std::string file = writeSheetInto(sheet, out.path);
  // This stands before the assertion, which leaves the test at once on failure and would leave TMP
  // changed for later tests.
  _wputenv_s(L"TMP", saved.c_str());
  ASSERT_NE(file, "");
  EXPECT_EQ(testing::readWorkbook(file).cells.at("A1").text, "蒸汽");
}

TEST(TemporaryRoot, IsTheUsersTemporaryFolder) {
  const std::string root = temporaryRoot();
  EXPECT_TRUE(utf8Path(root).is_absolute()) << root;
  EXPECT_TRUE(fs::is_directory(utf8Path(root))) << root;
  EXPECT_FALSE(root.ends_with("\\")) << root;
}
#else
TEST(TemporaryRoot, FollowsTmpdirWhenItNamesAFolder) {
  TempFolder dir;
  const char* saved = std::getenv("TMPDIR");
  // The text is copied because setenv may overwrite or free what getenv points to.
  const std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;
  // Sets the variable, or removes it for a null value, and asks again, so temporaryRoot must read
  // the environment at each call. The checks below do not stop the test on failure, so the
  // restoring at its end is reached.
  const auto with = [](const char* value) {
    if (value)
      ::setenv("TMPDIR", value, 1);
    else
      ::unsetenv("TMPDIR");
    return temporaryRoot();
  };
  EXPECT_EQ(with(dir.path.c_str()), dir.path);
  EXPECT_EQ(with(nullptr), "/tmp");
  EXPECT_EQ(with(""), "/tmp");
  EXPECT_EQ(with((dir / "missing").c_str()), "/tmp");
  const std::string relative = with(".");
  EXPECT_TRUE(fs::path(relative).is_absolute()) << relative;
  // The two are compared as places on disk, because an absolute path made from "." may be spelled
  // differently from the current folder.
  EXPECT_TRUE(fs::equivalent(relative, fs::current_path()));
  if (restore)
    ::setenv("TMPDIR", restore->c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}
#endif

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
      // What Windows forbids in a name, and its devices' names.
      {"A<B>C:D\"E|F?G*H", "A_B_C_D_E_F_G_H.xlsx"},
      {"CON", "CON_.xlsx"},
      {"nul.txt", "nul_.txt.xlsx"},
      {"Com1 ", "Com1_.xlsx"},
      {"LPT9.a.b", "LPT9_.a.b.xlsx"},
      {"COM10", "COM10.xlsx"},
      {"CONSOLE", "CONSOLE.xlsx"},
  };
  for (const auto& c : cases) EXPECT_EQ(sheetFileName(c.title), c.name) << c.title;

  // A long title is cut to a whole character, well inside a name's 255 bytes.
  std::string longTitle;
  // The character takes three bytes in UTF-8, so the title is 900 bytes long.
  for (int i = 0; i < 300; ++i) longTitle += "管";
  const std::string name = sheetFileName(longTitle);
  EXPECT_LE(name.size(), 210u);
  EXPECT_TRUE(name.ends_with(".xlsx"));
  // Without the five bytes of ".xlsx" the length must divide by three, or a character was cut in
  // half.
  EXPECT_EQ((name.size() - 5) % 3, 0u);

  // The typed part is shortened, the designed suffix never: the Chinese and
  // English sheets of one long name keep names of their own.
  const std::string chinese = sheetFileName(longTitle, "膨胀量计算");
  const std::string english = sheetFileName(longTitle, " EXPANSION CALCULATION");
  EXPECT_TRUE(chinese.ends_with("管膨胀量计算.xlsx")) << chinese;
  EXPECT_TRUE(english.ends_with("管 EXPANSION CALCULATION.xlsx")) << english;
  EXPECT_LE(chinese.size(), 210u);
  EXPECT_LE(english.size(), 210u);
  // The suffix alone is enough to avoid the default name, and its leading blank is trimmed as a
  // title's would be.
  EXPECT_EQ(sheetFileName("", " EXPANSION CALCULATION"), "EXPANSION CALCULATION.xlsx");
  EXPECT_EQ(sheetFileName("1/2", "膨胀量计算"), "1_2膨胀量计算.xlsx");

  // A long Latin title is cut at 100 characters with its suffix, so that
  // the workbook's whole path stays within what Windows' spreadsheets open.
  const std::string latin = sheetFileName(std::string(300, 'V'), " EXPANSION CALCULATION");
  // The suffix has 22 characters, so 78 of the title remain to make 100; the extension is not
  // counted.
  EXPECT_EQ(latin, std::string(78, 'V') + " EXPANSION CALCULATION.xlsx");
  EXPECT_EQ(sheetFileName(std::string(150, 'V')), std::string(100, 'V') + ".xlsx");
}

TEST(UniqueFile, NeverOpensWhatIsAlreadyThere) {
  TempFolder dir;
  writeFile(dir / "sheet.xlsx", "keep me");
  const std::string outside = dir / "outside";
  std::error_code linked;
  // The error code keeps a system that refuses symbolic links from throwing; the checks on the
  // link are then left out.
  fs::create_symlink(utf8Path(outside), utf8Path(dir / "link.xlsx"), linked);  // dangling: the classic trap

  // Each call creates the file it names, which is why the same request next yields number 3.
  EXPECT_EQ(createUniqueFile(dir.path, "sheet"), dir / "sheet (2).xlsx");
  EXPECT_EQ(createUniqueFile(dir.path, "sheet"), dir / "sheet (3).xlsx");
  if (!linked) {
    // An existence check that follows the link would find nothing and take the name as free.
    // Opening it would then create the file outside, which is checked below.
    EXPECT_EQ(createUniqueFile(dir.path, "link"), dir / "link (2).xlsx");
  }
  EXPECT_EQ(contents(dir / "sheet.xlsx"), "keep me");
  EXPECT_FALSE(fs::exists(utf8Path(outside)));
  EXPECT_EQ(createUniqueFile(dir / "missing", "sheet"), "");
  writeFile(dir / "轮机 船名.xlsx", "keep me too");
  EXPECT_EQ(createUniqueFile(dir.path, "轮机 船名"), dir / "轮机 船名 (2).xlsx");
  EXPECT_EQ(contents(dir / "轮机 船名.xlsx"), "keep me too");
}

TEST(UniqueFile, TheSameSheetTwiceGivesTwoWorkbooks) {
  TempFolder dir;
  Sheet sheet{.title = "same", .titleSuffix = "", .cells = {{1, 1, "first"}}, .blocks = {}};
  const std::string first = writeSheetInto(sheet, dir.path);
  // Only the cell changes, so both sheets ask for the same file name. Both are read after the
  // second is written, which would show an overwritten first one.
  sheet.cells[0].text = "second";
  const std::string second = writeSheetInto(sheet, dir.path);
  ASSERT_NE(first, "");
  ASSERT_NE(second, "");
  EXPECT_NE(first, second);
  EXPECT_EQ(testing::readWorkbook(first).cells.at("A1").text, "first");
  EXPECT_EQ(testing::readWorkbook(second).cells.at("A1").text, "second");
}

TEST(TidyOldExports, RemovesOnlyOldExportFoldersOfItsOwnKind) {
  TempFolder root;
  constexpr int kTwoDays = 2 * 24 * 3600;
  // Makes a folder with one file in it and returns its path. The file is written before the
  // ageing, since adding it renews the folder's time.
  const auto folder = [&](const std::string& name, bool old) {
    fs::create_directory(utf8Path(root / name));
    writeFile(root / name + "/sheet.xlsx", "x");
    if (old) age(root / name, kTwoDays);
    return root / name;
  };
  const std::string oldExport = folder("kelvaro-export-old111", true);
  const std::string freshExport = folder("kelvaro-export-new222", false);
  const std::string otherOld = folder("someone-else", true);
  // This one is made fresh and aged only after its subfolder exists, for the same reason. The
  // subfolder is then what keeps it from being removed.
  const std::string nested = folder("kelvaro-export-nest33", false);
  fs::create_directory(utf8Path(nested + "/inner"));
  age(nested, kTwoDays);
  const std::string target = folder("target", true);
  std::error_code linked;
  // The link bears the export prefix but leads to a folder without it; following it would delete
  // somebody else's files.
  fs::create_directory_symlink(utf8Path(target), utf8Path(root / "kelvaro-export-link44"), linked);
  age(root / "kelvaro-export-link44", kTwoDays);

  // Only the first folder counts: the others are too fresh, lack the prefix, hold a subfolder or
  // are a link.
  EXPECT_EQ(tidyOldExports(root.path, std::chrono::hours(24)), 1);
  EXPECT_FALSE(fs::exists(utf8Path(oldExport)));
  // The file inside is looked for, because a folder could survive with its contents already
  // deleted.
  for (const auto& kept : {freshExport, otherOld, nested, target})
    EXPECT_TRUE(fs::exists(utf8Path(kept + "/sheet.xlsx"))) << kept;
  if (!linked) {
    EXPECT_TRUE(fs::is_symlink(utf8Path(root / "kelvaro-export-link44")));
  }
  EXPECT_EQ(tidyOldExports(root / "missing", std::chrono::hours(24)), 0);
}

}  // namespace
}  // namespace kelvaro
