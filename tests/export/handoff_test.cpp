// Handing a sheet to the user, with stand-in programs on PATH: LibreOffice is
// asked for a new document from the file, the desktop handler is the second
// choice, and when nothing starts the message names the file written.

#include "export/spreadsheet_handoff.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <filesystem>
#include <fstream>
#include <optional>

#include "export/export_files.h"
#include "tests/export/temp_folder.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

const Sheet kSheet{.title = "管子", .titleSuffix = "膨胀量计算", .cells = {{3, 3, "=1+1"}}, .blocks = {}};

void writeProgram(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all);
}

// Runs the event loop until `done` holds, for at most a generous while.
template <class Done>
bool waitFor(Done done) {
  QDeadlineTimer deadline(20000);
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  return done();
}

std::vector<std::string> lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Each test gets its own temporary directory and a PATH of stand-ins only.
class Handoff : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("TMPDIR", QByteArray::fromStdString(tmp.path));
    qputenv("PATH", QByteArray::fromStdString(bin.path));
  }
  void TearDown() override {
    restore("PATH", savedPath);
    restore("TMPDIR", savedTmp);
  }
  static std::optional<QByteArray> saved(const char* name) {
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
  }
  static void restore(const char* name, const std::optional<QByteArray>& value) {
    if (value) qputenv(name, *value);
    else qunsetenv(name);
  }
  ExportMessage recorder() {
    return [this](const QString& text) { messages.push_back(text.toStdString()); };
  }
  std::optional<QByteArray> savedPath = saved("PATH"), savedTmp = saved("TMPDIR");
  TempFolder tmp, bin;
  std::vector<std::string> messages;
};

TEST_F(Handoff, LibreOfficeOpensEachExportAsANewDocumentFromItsOwnFile) {
  const std::string record = bin / "record";
  writeProgram(bin / "soffice", "printf '%s\\n' \"$@\" >> '" + record + "'");
  handToSpreadsheet(kSheet, recorder());
  handToSpreadsheet(kSheet, recorder());
  ASSERT_TRUE(waitFor([&] { return lines(record).size() >= 6; }));

  const auto args = lines(record);
  ASSERT_EQ(args.size(), 6u);
  EXPECT_EQ(args[0], "--calc");
  EXPECT_EQ(args[1], "-n");
  EXPECT_EQ(args[3], "--calc");
  EXPECT_EQ(args[4], "-n");
  EXPECT_NE(args[2], args[5]);
  for (const auto& file : {args[2], args[5]}) {
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_EQ(fs::path(file).filename(), "管子膨胀量计算.xlsx");
    const fs::path folder = fs::path(file).parent_path();
    EXPECT_EQ(folder.parent_path(), fs::path(tmp.path));
    EXPECT_TRUE(folder.filename().string().starts_with(kExportFolderPrefix));
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(Handoff, AFailingDesktopHandlerIsReportedWithTheFile) {
  writeProgram(bin / "xdg-open", "exit 3");
  handToSpreadsheet(kSheet, recorder());
  ASSERT_TRUE(waitFor([&] { return !messages.empty(); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("未能启动电子表格程序打开计算书。计算书已保存为文件：\n"));
  const std::string file = messages[0].substr(messages[0].find('\n') + 1,
                                              messages[0].rfind('\n') - messages[0].find('\n') - 1);
  EXPECT_TRUE(fs::is_regular_file(file)) << file;
  EXPECT_TRUE(file.starts_with(tmp.path)) << file;
}

TEST_F(Handoff, AWorkingDesktopHandlerSaysNothing) {
  const std::string record = bin / "record";
  writeProgram(bin / "xdg-open", "printf '%s\\n' \"$@\" > '" + record + "'");
  handToSpreadsheet(kSheet, recorder());
  ASSERT_TRUE(waitFor([&] { return lines(record).size() == 1; }));
  EXPECT_TRUE(fs::is_regular_file(lines(record)[0]));
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages.empty());
}

TEST_F(Handoff, NoApplicationAtAllIsSaidAtOnceAndTheFileStays) {
  handToSpreadsheet(kSheet, recorder());
  ASSERT_EQ(messages.size(), 1u);
  const auto& text = messages[0];
  EXPECT_TRUE(text.ends_with("管子膨胀量计算.xlsx\n请用电子表格程序打开此文件。")) << text;
  const std::string file = text.substr(text.find('\n') + 1, text.rfind('\n') - text.find('\n') - 1);
  EXPECT_TRUE(fs::is_regular_file(file)) << file;
}

TEST_F(Handoff, AFolderThatCannotBeMadeIsSaid) {
  // Nobody, not even root, can make a folder in /proc.
  qputenv("TMPDIR", "/proc");
  handToSpreadsheet(kSheet, recorder());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "计算书无法写入临时文件夹，导出未完成：\n/proc");
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
