// Handing a sheet to the user, with stand-in programs on PATH: LibreOffice is
// asked for a new document from the file, the desktop handler is the next
// way when LibreOffice fails at once or is missing, and when no way opens
// the file it is kept in the first lasting folder that takes it and the
// message names it; a file a message names outlives the tidying.

#include "export/spreadsheet_handoff.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>

#include "export/export_files.h"
#include "tests/export/file_checks.h"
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
const std::string kNoLastingStart = "未能启动电子表格程序打开计算书，计算书也无法保存到可长期保留的文件夹：\n";
const std::string kTemporaryFile = "\n计算书暂存为临时文件：\n";

// Whether the test runs in a mount namespace of its own (main makes it), in
// which a case may mount a read-only or a full file system.
bool ownMounts = false;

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
    qunsetenv("XDG_DATA_HOME");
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
  void handOver(const Sheet& sheet = kSheet) {
    bool done = false;
    handToSpreadsheet(
        sheet, [this](const QString& text) { messages.push_back(text.toStdString()); }, [&done] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
    QCoreApplication::processEvents();
  }
  // The file a "not opened" message names; empty when it is not that message.
  std::string fileNamed(const std::string& message) const {
    if (!message.starts_with(kNotOpenedStart) || !message.ends_with(kNotOpenedEnd)) return {};
    return message.substr(kNotOpenedStart.size(), message.size() - kNotOpenedStart.size() - kNotOpenedEnd.size());
  }
  // The file any message names: the one kept, or the temporary one left
  // when no lasting folder took it.
  std::string anyFileNamed(const std::string& message) const {
    if (std::string kept = fileNamed(message); !kept.empty()) return kept;
    const auto at = message.find(kTemporaryFile);
    if (!message.starts_with(kNoLastingStart) || at == std::string::npos) return {};
    const auto from = at + kTemporaryFile.size();
    return message.substr(from, message.find('\n', from) - from);
  }
  std::string keptFolder() const { return home / "Documents/Kelvaro"; }

  std::vector<std::pair<const char*, std::optional<QByteArray>>> savedEnvironment = {
      {"PATH", saved("PATH")},
      {"TMPDIR", saved("TMPDIR")},
      {"HOME", saved("HOME")},
      {"XDG_CONFIG_HOME", saved("XDG_CONFIG_HOME")},
      {"XDG_DOCUMENTS_DIR", saved("XDG_DOCUMENTS_DIR")},
      {"XDG_DATA_HOME", saved("XDG_DATA_HOME")}};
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

// A path of exactly `bytes` bytes below `root`, its folders made.
std::string deepFolder(const std::string& root, std::size_t bytes) {
  std::string path = root;
  while (bytes - path.size() > 201) path.append(1, '/').append(100, 'd');
  path.append(1, '/').append(bytes - path.size() - 1, 'e');
  fs::create_directories(path);
  return path;
}

// The flags of the mount `path` stands on that a bind mount of it keeps.
unsigned long keptFlags(const std::string& path) {
  struct statvfs st {};
  ::statvfs(path.c_str(), &st);
  return (st.f_flag & ST_NOSUID ? MS_NOSUID : 0) | (st.f_flag & ST_NODEV ? MS_NODEV : 0) |
         (st.f_flag & ST_NOEXEC ? MS_NOEXEC : 0);
}

bool mountReadOnly(const std::string& folder) {
  return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY | keptFlags(folder), nullptr) == 0;
}

// A tiny file system at `folder`, filled up to its last byte.
bool mountFull(const std::string& folder) {
  if (::mount("kelvaro-full", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) return false;
  const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  const std::string block(4096, '\0');
  while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
  }
  if (fd >= 0) ::close(fd);
  struct statvfs st {};
  return ::statvfs(folder.c_str(), &st) == 0 && st.f_bavail == 0;
}

// With no application to open it, the workbook goes where it lasts: the
// first of the documents folder, the home folder and the desktop's data
// folder that really takes it, or, when none does, the temporary folder,
// spared from the tidying; the message names it and says why each folder
// before it refused. The next start's tidying, a day later, leaves what the
// message named.
TEST_F(Handoff, TheWorkbookAMessageNamesLasts) {
  const TempFolder data;
  enum Where { Home, Data, Temporary };
  // The English sheet's file name is 34 bytes long: beside a home of 4045
  // bytes its path fits in the home folder, not in the documents folder.
  const Sheet english{.title = "管子", .titleSuffix = " EXPANSION CALCULATION", .cells = {{3, 2, "x"}}, .blocks = {}};
  const Sheet longName{
      .title = std::string(20, 'N'), .titleSuffix = " EXPANSION CALCULATION", .cells = {}, .blocks = {}};
  const auto longHome = [&](const std::string&) {
    set("HOME", deepFolder(home.path, 4045));
    return true;
  };
  const auto fullHome = [&](const std::string&) {
    const std::string full = home / "full";
    fs::create_directory(full);
    set("HOME", full);
    return ownMounts && mountFull(full);
  };
  const struct {
    const char* name;
    std::function<bool(const std::string& documents)> arrange;  // false: cannot here
    const Sheet& sheet;
    Where kept;
    std::vector<std::string> refusals;  // the end of each folder's line in the message
  } cases[] = {
      {"documents a regular file",
       [](const std::string& documents) { return static_cast<bool>(std::ofstream(documents) << "not a folder"); },
       kSheet,
       Home,
       {}},
      {"documents read-only",
       [](const std::string& documents) {
         fs::create_directory(documents);
         return ownMounts && mountReadOnly(documents);
       },
       kSheet,
       Home,
       {}},
      {"a home of 4045 bytes", longHome, english, Home, {}},
      {"a home of 4045 bytes and a long name",
       longHome,
       longName,
       Temporary,
       {"/Documents/Kelvaro（路径过长）", "/Kelvaro（路径过长）", "/.local/share/Kelvaro（路径过长）"}},
      {"a full home, the data folder elsewhere",
       [&](const std::string& documents) {
         set("XDG_DATA_HOME", data.path);
         return fullHome(documents);
       },
       kSheet,
       Data,
       {}},
      {"a full home",
       fullHome,
       kSheet,
       Temporary,
       {"/Documents/Kelvaro（磁盘空间不足）", "/full/Kelvaro（磁盘空间不足）",
        "/.local/share/Kelvaro（磁盘空间不足）"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    set("HOME", home.path);
    qunsetenv("XDG_DATA_HOME");
    fs::remove_all(home.path);
    fs::create_directory(home.path);
    fs::remove_all(data.path);
    fs::create_directory(data.path);
    const std::string documents = home / "Documents";
    if (!c.arrange(documents)) {
      std::cout << "[ SKIPPED  ] " << c.name << ": no file system of the test's own can be mounted\n";
      continue;
    }
    const std::string homeNow = qEnvironmentVariable("HOME").toStdString();

    handOver(c.sheet);

    ASSERT_EQ(messages.size(), 1u);
    const std::string file = anyFileNamed(messages[0]);
    ASSERT_FALSE(file.empty()) << messages[0];
    const fs::path folder = fs::path(file).parent_path();
    switch (c.kept) {
      case Home:
        EXPECT_EQ(folder, fs::path(homeNow) / "Kelvaro");
        break;
      case Data:
        EXPECT_EQ(folder, fs::path(data.path) / "Kelvaro");
        break;
      case Temporary:
        EXPECT_EQ(folder.parent_path(), fs::path(tmp.path));
        break;
    }
    for (const auto& refusal : c.refusals) EXPECT_NE(messages[0].find(refusal + "\n"), std::string::npos) << refusal;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_GT(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    if (c.kept != Temporary) {
      EXPECT_EQ(exportFolders(tmp.path), 0);
    }

    // A day later the next start tidies the temporary folder.
    for (const auto& e : fs::directory_iterator(tmp.path)) testing::age(e.path().string(), 50 * 3600);
    tidyOldExports(tmp.path, std::chrono::hours(24));
    EXPECT_TRUE(fs::is_regular_file(file)) << file;

    ::umount2(documents.c_str(), MNT_DETACH);
    ::umount2(homeNow.c_str(), MNT_DETACH);
  }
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
  // A mount namespace of the test's own, made while the test is one thread
  // alone: as root directly, else inside a user namespace of its own.
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  const auto write = [](const char* file, const std::string& text) {
    std::ofstream out(file);
    return static_cast<bool>(out << text << std::flush);
  };
  kelvaro::ownMounts = (::unshare(CLONE_NEWNS) == 0 ||
                        (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && write("/proc/self/setgroups", "deny") &&
                         write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
                         write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))) &&
                       ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
