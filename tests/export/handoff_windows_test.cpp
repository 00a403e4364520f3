// Handing a sheet to the user on Windows, under wine: the template goes to
// the shell's default verb for templates, which a stand-in program
// registered for .xltx receives as Excel would; with no program for
// templates, the workbook is kept in Documents\Kelvaro and the message
// names it there. The user's temporary and documents folders are pointed at
// folders of the test's own. Under wine alone: on a real desktop the test
// would change the user's file associations and documents folder.

#include "export/spreadsheet_handoff.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "export/export_files.h"
#include "tests/export/file_checks.h"
#include "tests/export/temp_folder.h"
#include "tests/export/xlsx_reader.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::utf8Path;

// A hand-off watches its application from the event loop, never waiting:
// the test runs the events until the condition holds, for at most this long.
constexpr int kWaitMs = 20000;

const Sheet kSheet{.title = "管子", .titleSuffix = "膨胀量计算", .cells = {{3, 3, "=1+1"}}, .blocks = {}};

const std::string kNotOpenedStart = "未能启动电子表格程序打开计算书。计算书已保存为文件：\n";
const std::string kNotOpenedEnd = "\n请用电子表格程序打开此文件。";
const std::string kNotWritten = "计算书无法写入临时文件夹，导出未完成：\n";
const std::string kNoLastingStart = "未能启动电子表格程序打开计算书，计算书也无法保存到可长期保留的文件夹：\n";
const std::string kTemporaryFile = "\n计算书暂存为临时文件：\n";
const std::string kNotAFolder = "（路径中有同名文件，不是文件夹）\n";

const std::wstring kProgId = L"Kelvaro.TestTemplate";
constexpr const wchar_t* kShellFolders = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
// The documents folder the test points the user's at; a run that did not
// end may have left it so.
constexpr const char* kDocumentsPrefix = "kelvaro-handoff-documents-";

bool underWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// A path in forward slashes with nothing doubled, and as Windows writes it.
std::string clean(const std::string& path) {
  return QDir::cleanPath(QDir::fromNativeSeparators(QString::fromStdString(path))).toStdString();
}
std::string native(const std::string& path) {
  return QDir::toNativeSeparators(QString::fromStdString(path)).toStdString();
}
std::wstring wide(const std::string& path) { return utf8Path(native(path)).wstring(); }

std::optional<std::wstring> stringValue(HKEY root, const std::wstring& key, const wchar_t* name, DWORD* type) {
  wchar_t buffer[1024];
  DWORD size = sizeof buffer;
  if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, type, buffer, &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  return std::wstring(buffer);
}

bool setValue(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& data, DWORD type = REG_SZ) {
  return RegSetKeyValueW(root, key.c_str(), name, type, data.c_str(),
                         static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

std::vector<std::string> lines(const std::string& path) {
  std::ifstream in(utf8Path(path));
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The export folders left in the temporary folder, by name.
std::vector<std::string> exportFolders(const std::string& root) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(utf8Path(root))) {
    const std::u8string name = e.path().filename().u8string();
    if (name.starts_with(u8"kelvaro-export-")) names.emplace_back(name.begin(), name.end());
  }
  return names;
}

class Handoff : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!underWine()) GTEST_SKIP() << "it changes the user's associations and documents folder; wine only";
    // What a run that did not end registered goes; another program that
    // takes templates leaves no way to test their absence.
    const auto taken = stringValue(HKEY_CLASSES_ROOT, L".xltx", nullptr, nullptr);
    if (taken && *taken != kProgId) GTEST_SKIP() << "a program of this wine prefix takes templates";
    unregisterStandIn();

    ASSERT_FALSE(tmp.path.empty() || documents.path.empty() || record.path.empty());
    DWORD type = REG_EXPAND_SZ;
    const auto personal = stringValue(HKEY_CURRENT_USER, kShellFolders, L"Personal", &type);
    const bool leftByUs = personal && personal->find(utf8Path(kDocumentsPrefix).wstring()) != std::wstring::npos;
    savedDocuments = personal && !leftByUs ? *personal : L"%USERPROFILE%\\Documents";
    savedDocumentsType = personal && !leftByUs ? type : REG_EXPAND_SZ;
    ASSERT_TRUE(setValue(HKEY_CURRENT_USER, kShellFolders, L"Personal", wide(documentsFolder())));
    documentsChanged = true;
    pointTemporaryFolderAt(clean(tmp.path));
  }
  void TearDown() override {
    unregisterStandIn();
    if (documentsChanged) setValue(HKEY_CURRENT_USER, kShellFolders, L"Personal", savedDocuments, savedDocumentsType);
    for (const auto& [name, value] : savedEnvironment) SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
  }

  static std::optional<std::wstring> environment(const wchar_t* name) {
    wchar_t buffer[1024];
    const DWORD n = GetEnvironmentVariableW(name, buffer, 1024);
    return n > 0 && n < 1024 ? std::optional(std::wstring(buffer, n)) : std::nullopt;
  }
  static void pointTemporaryFolderAt(const std::string& folder) {
    for (const wchar_t* name : {L"TMP", L"TEMP"}) SetEnvironmentVariableW(name, wide(folder).c_str());
  }
  std::string documentsFolder() const { return clean(documents.path); }

  // The stand-in takes templates as Excel does: its default verb makes a
  // new workbook ("new"); it opens them for editing too ("open").
  void registerStandIn() {
    const std::string standIn = QCoreApplication::applicationDirPath().toStdString() + "/" + KELVARO_STAND_IN;
    const auto command = [&](const std::wstring& verb) {
      return L"\"" + wide(standIn) + L"\" \"" + wide(recordFile()) + L"\" " + verb + L" \"%1\"";
    };
    ASSERT_TRUE(setValue(HKEY_CLASSES_ROOT, L".xltx", nullptr, kProgId));
    ASSERT_TRUE(setValue(HKEY_CLASSES_ROOT, kProgId + L"\\shell", nullptr, L"new"));
    ASSERT_TRUE(setValue(HKEY_CLASSES_ROOT, kProgId + L"\\shell\\new\\command", nullptr, command(L"new")));
    ASSERT_TRUE(setValue(HKEY_CLASSES_ROOT, kProgId + L"\\shell\\open\\command", nullptr, command(L"open")));
  }
  static void unregisterStandIn() {
    const auto taken = stringValue(HKEY_CLASSES_ROOT, L".xltx", nullptr, nullptr);
    if (taken && *taken == kProgId) RegDeleteTreeW(HKEY_CLASSES_ROOT, L".xltx");
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId.c_str());
  }
  std::string recordFile() const { return clean(record.path) + "/record.txt"; }

  void handOver() {
    bool done = false;
    handToSpreadsheet(
        kSheet, [this](const QString& text) { messages.push_back(text.toStdString()); }, [&done] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
  }

  // Saved before the fixture's folders are made in the temporary folder.
  std::vector<std::pair<const wchar_t*, std::optional<std::wstring>>> savedEnvironment = {
      {L"TMP", environment(L"TMP")}, {L"TEMP", environment(L"TEMP")}};
  TempFolder tmp{"kelvaro-handoff-tmp-"}, documents{kDocumentsPrefix}, record{"kelvaro-handoff-record-"};
  std::wstring savedDocuments;
  DWORD savedDocumentsType = REG_EXPAND_SZ;
  bool documentsChanged = false;
  std::vector<std::string> messages;
};

// Windows would answer a file nobody takes with its "open with" question
// and report it opened; with no program for templates the workbook is kept
// instead, and every export keeps a file of its own.
TEST_F(Handoff, WithNoProgramForTemplatesTheWorkbookIsKeptInDocuments) {
  handOver();
  handOver();

  const std::string kept = documentsFolder() + "/Kelvaro/管子膨胀量计算.xlsx";
  const std::string second = documentsFolder() + "/Kelvaro/管子膨胀量计算 (2).xlsx";
  EXPECT_EQ(messages, (std::vector<std::string>{kNotOpenedStart + native(kept) + kNotOpenedEnd,
                                                kNotOpenedStart + native(second) + kNotOpenedEnd}));
  const auto book = testing::readWorkbook(kept);
  ASSERT_TRUE(book.ok);
  EXPECT_EQ(book.cells.at("C3").type, "s");
  EXPECT_EQ(book.cells.at("C3").text, "=1+1");
  EXPECT_TRUE(testing::unzipAll(second));
  // The temporary copies are gone with their folders.
  EXPECT_EQ(exportFolders(tmp.path), std::vector<std::string>{});
}

// With the documents folder a file, the workbook goes into Kelvaro in the
// user's profile folder, the user's alone; with Kelvaro a file there and in
// the local application data too, it stays in the temporary folder, spared
// from the tidying, and the message says why for each folder.
TEST_F(Handoff, WithDocumentsAFileTheWorkbookLastsElsewhere) {
  const std::string profile = clean(QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString());
  const std::string data = clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString());
  const std::string inProfile = profile + "/Kelvaro", inData = data + "/Kelvaro";
  if (fs::exists(utf8Path(inProfile)) || fs::exists(utf8Path(inData)))
    GTEST_SKIP() << "Kelvaro already stands in this wine prefix's profile or application data";
  // What the test puts into the user's own folders goes again, whatever fails.
  const struct Remove {
    std::vector<std::string> paths;
    ~Remove() {
      std::error_code ec;
      for (const auto& path : paths) fs::remove_all(utf8Path(path), ec);
    }
  } remove{{inProfile, inData}};
  const std::string notAFolder = documentsFolder() + "/not-a-folder";
  std::ofstream(utf8Path(notAFolder)) << "a file";
  ASSERT_TRUE(setValue(HKEY_CURRENT_USER, kShellFolders, L"Personal", wide(notAFolder)));

  handOver();
  const std::string kept = inProfile + "/管子膨胀量计算.xlsx";
  EXPECT_EQ(messages, std::vector<std::string>{kNotOpenedStart + native(kept) + kNotOpenedEnd});
  EXPECT_TRUE(testing::readWorkbook(kept).ok);
  EXPECT_TRUE(testing::onlyTheUserEnters(kept));
  EXPECT_EQ(exportFolders(tmp.path), std::vector<std::string>{});

  messages.clear();
  fs::remove_all(utf8Path(inProfile));
  for (const auto& path : {inProfile, inData}) std::ofstream(utf8Path(path)) << "a file";
  handOver();
  ASSERT_EQ(messages.size(), 1u);
  const std::string& message = messages[0];
  EXPECT_TRUE(message.starts_with(kNoLastingStart)) << message;
  // Each folder's line, a long path's middle left out.
  for (const auto& folder : {notAFolder + "/Kelvaro", inProfile, inData}) {
    const std::string shown = native(folder);
    EXPECT_NE(message.find(shown.substr(shown.size() - std::min<std::size_t>(shown.size(), 21)) + kNotAFolder),
              std::string::npos)
        << folder << "\n"
        << message;
  }
  const auto at = message.find(kTemporaryFile);
  ASSERT_NE(at, std::string::npos) << message;
  const auto from = at + kTemporaryFile.size();
  const std::string file = clean(message.substr(from, message.find('\n', from) - from));
  EXPECT_TRUE(file.starts_with(clean(tmp.path) + "/kelvaro-kept-")) << file;
  EXPECT_TRUE(file.ends_with("/管子膨胀量计算.xlsx")) << file;
  EXPECT_TRUE(testing::readWorkbook(file).ok);
  // The template handed over is gone; the folder outlives a later tidying.
  EXPECT_FALSE(fs::exists(utf8Path(file.substr(0, file.size() - 5) + ".xltx")));
  for (const auto& e : fs::directory_iterator(utf8Path(tmp.path))) {
    const std::u8string name = e.path().u8string();
    testing::age(std::string(name.begin(), name.end()), 50 * 3600);
  }
  tidyOldExports(clean(tmp.path), std::chrono::hours(24));
  EXPECT_TRUE(fs::is_regular_file(utf8Path(file))) << file;
}

TEST_F(Handoff, TheTemplateGoesToTheDefaultVerbOfTheProgramThatTakesTemplates) {
  registerStandIn();
  handOver();
  EXPECT_EQ(messages, std::vector<std::string>{});
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(utf8Path(recordFile())); }, kWaitMs));

  const auto folders = exportFolders(tmp.path);
  ASSERT_EQ(folders.size(), 1u);
  const std::string handed = clean(tmp.path) + "/" + folders[0] + "/管子膨胀量计算.xltx";
  EXPECT_EQ(lines(recordFile()), (std::vector<std::string>{"new", native(handed)}));
  // It stays in the temporary folder, a template of the sheet.
  const auto parts = testing::unzipAll(handed);
  ASSERT_TRUE(parts);
  EXPECT_NE(parts->at("[Content_Types].xml")
                .find("application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml"),
            std::string::npos);
  EXPECT_EQ(testing::readWorkbook(*parts).cells.at("C3").text, "=1+1");
  EXPECT_FALSE(fs::exists(utf8Path(documentsFolder() + "/Kelvaro")));
}

TEST_F(Handoff, ATemporaryFolderThatCannotBeUsedIsSaid) {
  registerStandIn();
  const std::string missing = clean(tmp.path) + "/missing";
  pointTemporaryFolderAt(missing);
  handOver();
  EXPECT_EQ(messages, std::vector<std::string>{kNotWritten + native(missing)});
  EXPECT_FALSE(fs::exists(utf8Path(recordFile())));
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  // The shell is reached through the platform's own services, which the
  // offscreen platform does not offer; under wine the Windows platform
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "windows");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
