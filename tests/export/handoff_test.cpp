// Handing a sheet to the user, with stand-in programs on PATH: LibreOffice is
// asked for a new document from the file, the desktop handler is the next
// way when LibreOffice fails at once or is missing, and when no way opens
// the file it is kept in the documents folder and the message names it.

#include "export/spreadsheet_handoff.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "export/export_files.h"
#include "tests/export/temp_folder.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A hand-off watches its application from the event loop, never waiting:
// the test runs the events until the condition holds, for at most this long.
constexpr int kWaitMs = 20000;

const Sheet kSheet{.title = "管子", .titleSuffix = "膨胀量计算", .cells = {{3, 3, "=1+1"}}, .blocks = {}};

const std::string kNotOpenedStart = "未能启动电子表格程序打开计算书。计算书已保存为文件：\n";
const std::string kNotOpenedEnd = "\n请用电子表格程序打开此文件。";

void writeProgram(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all);
}

std::vector<std::string> lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The export folders left in the temporary directory.
int exportFolders(const std::string& root) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(root))
    n += e.path().filename().string().starts_with(kExportFolderPrefix) ? 1 : 0;
  return n;
}

// Each test gets its own temporary directory, home (whose documents folder
// is home/Documents) and a PATH of stand-ins only.
class Handoff : public ::testing::Test {
 protected:
  void SetUp() override {
    set("TMPDIR", tmp.path);
    set("PATH", bin.path);
    set("HOME", home.path);
    set("XDG_CONFIG_HOME", home / ".config");
    qunsetenv("XDG_DOCUMENTS_DIR");
  }
  void TearDown() override {
    for (const auto& [name, value] : savedEnvironment) {
      if (value)
        qputenv(name, *value);
      else
        qunsetenv(name);
    }
  }
  static void set(const char* name, const std::string& value) { qputenv(name, QByteArray::fromStdString(value)); }
  static std::optional<QByteArray> saved(const char* name) {
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
  }
  // Hands kSheet over and waits until the hand-off has ended.
  void handOver() {
    bool done = false;
    handToSpreadsheet(
        kSheet, [this](const QString& text) { messages.push_back(text.toStdString()); }, [&done] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
    QCoreApplication::processEvents();
  }
  // The file a "not opened" message names; empty when it is not that message.
  std::string fileNamed(const std::string& message) const {
    if (!message.starts_with(kNotOpenedStart) || !message.ends_with(kNotOpenedEnd)) return {};
    return message.substr(kNotOpenedStart.size(), message.size() - kNotOpenedStart.size() - kNotOpenedEnd.size());
  }
  std::string keptFolder() const { return home / "Documents/Kelvaro"; }

  std::vector<std::pair<const char*, std::optional<QByteArray>>> savedEnvironment = {
      {"PATH", saved("PATH")},
      {"TMPDIR", saved("TMPDIR")},
      {"HOME", saved("HOME")},
      {"XDG_CONFIG_HOME", saved("XDG_CONFIG_HOME")},
      {"XDG_DOCUMENTS_DIR", saved("XDG_DOCUMENTS_DIR")}};
  TempFolder tmp, bin, home;
  std::vector<std::string> messages;
};

TEST_F(Handoff, LibreOfficeOpensEachExportAsANewDocumentFromItsOwnFile) {
  const std::string record = bin / "record";
  writeProgram(bin / "soffice", "printf '%s\\n' \"$@\" >> '" + record + "'");
  handOver();
  handOver();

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
  EXPECT_FALSE(fs::exists(keptFolder()));
}

// Every way of stand-ins, and what the user is told: nothing when a way
// opened the file, else one message naming the file kept in the documents
// folder (the temporary copy gone).
TEST_F(Handoff, EachWayIsTriedInTurnAndOnlyTheLastFailureIsTold) {
  const struct {
    const char* name;
    const char* soffice;  // nullptr: not on PATH
    const char* xdgOpen;
    bool opened;
    const char* openedBy;  // the stand-in that received the file
  } cases[] = {
      {"LibreOffice fails at once, the desktop handler opens", "exit 1", "OPEN", true, "xdg-open"},
      {"LibreOffice crashes at once, the desktop handler opens", "kill -9 $$", "OPEN", true, "xdg-open"},
      {"LibreOffice cannot be run, the desktop handler opens", "#!/nonexistent/interpreter", "OPEN", true, "xdg-open"},
      {"LibreOffice still running when the watch ends", "OPEN; /bin/sleep 6", nullptr, true, "soffice"},
      {"LibreOffice fails at once, no desktop handler", "exit 1", nullptr, false, nullptr},
      {"no LibreOffice, the desktop handler fails", nullptr, "exit 3", false, nullptr},
      {"both fail at once", "exit 1", "exit 4", false, nullptr},
      {"nothing on PATH", nullptr, nullptr, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    fs::remove_all(bin.path);
    fs::create_directory(bin.path);
    const auto standIn = [&](const char* name, const char* body) {
      if (body == nullptr) return;
      std::string script = body;
      const std::string open = "printf '%s\\n' \"$@\" > '" + (bin / name) + ".got'";
      if (const auto at = script.find("OPEN"); at != std::string::npos) script.replace(at, 4, open);
      if (script.starts_with("#!")) {
        std::ofstream(bin / name) << script << "\n";
        fs::permissions(bin / name, fs::perms::owner_all);
      } else {
        writeProgram(bin / name, script);
      }
    };
    standIn("soffice", c.soffice);
    standIn("xdg-open", c.xdgOpen);
    const int foldersBefore = exportFolders(tmp.path);

    handOver();

    if (c.opened) {
      EXPECT_EQ(messages, std::vector<std::string>{});
      const auto got = lines(bin / (std::string(c.openedBy) + ".got"));
      ASSERT_FALSE(got.empty());
      EXPECT_TRUE(got.back().starts_with(tmp.path)) << got.back();
      EXPECT_TRUE(fs::is_regular_file(got.back())) << got.back();
      EXPECT_EQ(exportFolders(tmp.path), foldersBefore + 1);
    } else {
      ASSERT_EQ(messages.size(), 1u);
      const std::string file = fileNamed(messages[0]);
      EXPECT_EQ(fs::path(file).parent_path(), fs::path(keptFolder())) << messages[0];
      EXPECT_TRUE(fs::is_regular_file(file)) << file;
      EXPECT_EQ(exportFolders(tmp.path), foldersBefore);
    }
  }
  // Kept files never replace one another, and are the user's alone.
  const auto kept = fs::directory_iterator(keptFolder());
  std::vector<std::string> names;
  for (const auto& e : kept) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"管子膨胀量计算 (2).xlsx", "管子膨胀量计算 (3).xlsx",
                                             "管子膨胀量计算 (4).xlsx", "管子膨胀量计算.xlsx"}));
  struct stat st {};
  ASSERT_EQ(::stat(keptFolder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ASSERT_EQ(::stat((keptFolder() + "/管子膨胀量计算.xlsx").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// The application outlives the program: it runs in a session of its own, so
// the end of the program, or a signal to its terminal, does not end it.
TEST_F(Handoff, TheApplicationRunsInASessionOfItsOwn) {
  const std::string record = bin / "record";
  writeProgram(bin / "soffice", "/usr/bin/cut -d' ' -f6 /proc/$$/stat > '" + record + "'; echo $$ >> '" + record + "'");
  handOver();
  const auto got = lines(record);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(std::stol(got[0]), std::stol(got[1]));
  EXPECT_NE(std::stol(got[0]), static_cast<long>(::getsid(0)));
  EXPECT_TRUE(messages.empty());
}

TEST_F(Handoff, AFolderThatCannotBeMadeIsSaid) {
  // Nobody, not even root, can make a folder in /proc.
  qputenv("TMPDIR", "/proc");
  handOver();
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
