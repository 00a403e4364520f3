#include "export/spreadsheet_handoff.h"

#include <QDir>
#include <QObject>
#include <QStringList>
#include <QStandardPaths>

#ifdef _WIN32
#include <QDesktopServices>
#include <QUrl>

#include <windows.h>
#include <shlwapi.h>
#else
#include <QProcess>
#include <QTimer>

#include <unistd.h>
#endif

#include <chrono>
#include <mutex>
#include <vector>

#include "export/export_files.h"
#include "export/private_files.h"
#include "export/workbook.h"
#include "kit/language.h"
#include "base/texts.h"

namespace kelvaro {
namespace {

// The program's words when an export cannot reach the user; %1 is the file
// or the folder, so that nothing written is lost.
const char* const kNoSpreadsheetMessage =
    KV_TR("Kelvaro", "未能启动电子表格程序打开计算书。计算书已保存为文件：\n%1\n请用电子表格程序打开此文件。");
const char* const kNotWrittenMessage = KV_TR("Kelvaro", "计算书无法写入临时文件夹，导出未完成：\n%1");
// When no lasting folder takes the workbook: %1 the folders tried, one a
// line with the reason, %2 the file left in the temporary folder, which this
// program then never removes.
const char* const kNoLastingFolderMessage =
    KV_TR("Kelvaro",
          "未能启动电子表格程序打开计算书，计算书也无法保存到可长期保留的文件夹：\n%1\n"
          "计算书暂存为临时文件：\n%2\n本程序不会删除此文件，但系统清理临时文件夹时可能删除它，"
          "请尽快用电子表格程序打开并另存。");
const char* const kNotKeptMessage =
    KV_TR("Kelvaro", "未能启动电子表格程序打开计算书，计算书也无法保存到可长期保留的文件夹：\n%1\n导出未完成。");
// A folder that refused the workbook (%1), and why.
const char* const kNotAFolder = KV_TR("Kelvaro", "%1（路径中有同名文件，不是文件夹）");
const char* const kTooLong = KV_TR("Kelvaro", "%1（路径过长）");
const char* const kFull = KV_TR("Kelvaro", "%1（磁盘空间不足）");
const char* const kNotPermitted = KV_TR("Kelvaro", "%1（只读或没有写入权限）");
const char* const kUnknown = KV_TR("Kelvaro", "%1（无法写入）");

// An export folder stays at least this long, so that the file another
// running copy of the program has just handed over is never taken away.
constexpr std::chrono::hours kKeepExports{24};

// The folder, inside each lasting folder below, for a workbook the user has
// to open by hand.
constexpr const char* kKeptFolder = "Kelvaro";

// A path as the user's system writes it (backslashes on Windows).
QString shown(const std::string& path) { return QDir::toNativeSeparators(QString::fromStdString(path)); }

// A folder's path in a list of reasons, its middle left out when it would
// fill the message box (a home folder's path may be thousands of bytes).
QString listed(const std::string& path) {
  constexpr qsizetype kEnds = 30;
  const QString text = shown(path);
  return text.size() <= 2 * kEnds + 1 ? text : text.left(kEnds) + QChar(0x2026) + text.right(kEnds);
}

struct LastingFolder {
  QStandardPaths::StandardLocation location;
  bool madeWhenMissing;
};
// Where a workbook lasts, in the order tried: the documents folder, where a
// user looks first; the home folder, which every desktop shows and which
// stands where the documents folder is missing, a file or a read-only
// share; the desktop's data folder ($XDG_DATA_HOME, on Windows the local
// application data), which may stand on another disk than the home folder.
// The home folder is never made: a missing one is not a place to keep
// files.
constexpr LastingFolder kLastingFolders[] = {{QStandardPaths::DocumentsLocation, true},
                                             {QStandardPaths::HomeLocation, false},
                                             {QStandardPaths::GenericDataLocation, true}};

QString reasonText(files::Unwritable why) {
  switch (why) {
    case files::Unwritable::NotAFolder:
      return translated(kNotAFolder);
    case files::Unwritable::TooLong:
      return translated(kTooLong);
    case files::Unwritable::Full:
      return translated(kFull);
    case files::Unwritable::NotPermitted:
      return translated(kNotPermitted);
    case files::Unwritable::Unknown:
      break;
  }
  return translated(kUnknown);
}

// Writes the workbook into the program's folder in `base`, made private when
// missing; each lasting folder is tested by really writing there. Returns
// the file, or empty with the reason added to `refusals`.
std::string keepIn(const Sheet& sheet, const QString& base, bool makeBase, QStringList& refusals) {
  const std::string folder = QDir(base).filePath(QString::fromLatin1(kKeptFolder)).toStdString();
  const bool baseStands = makeBase ? QDir().mkpath(base) : files::isFolder(base.toStdString());
  const bool made = baseStands && files::makePrivateFolder(folder);
  if (made || files::isFolder(folder)) {
    if (std::string kept = writeSheetInto(sheet, folder); !kept.empty()) return kept;
  }
  const auto why = files::whyUnwritable(folder, sheetFileName(sheet.title, sheet.titleSuffix));
  if (made) files::removeFolder(folder);
  refusals << reasonText(why).arg(listed(folder));
  return {};
}

// No application opened `file`: the workbook goes into the first lasting
// folder that takes it, never over another file, and the temporary copy
// goes. When none does, the temporary folder is spared from every tidying
// and the message says plainly why and what that file is; a message never
// names a file the program will remove.
void keepForTheUser(const Sheet& sheet, const std::string& folder, const std::string& file,
                    const ExportMessage& message) {
  QStringList refusals;
  QStringList tried;
  for (const auto& lasting : kLastingFolders) {
    const QString base = QStandardPaths::writableLocation(lasting.location);
    if (base.isEmpty() || tried.contains(base)) continue;
    tried << base;
    const std::string kept = keepIn(sheet, base, lasting.madeWhenMissing, refusals);
    if (kept.empty()) continue;
    files::removeFile(file);
    files::removeFolder(folder);
    if (message) message(translated(kNoSpreadsheetMessage).arg(shown(kept)));
    return;
  }
  // The user opens a workbook by hand; the template handed to Windows' shell
  // is replaced by one where it can be.
  std::string workbook = file;
  if (!file.ends_with(kWorkbookExtension)) {
    if (std::string written = writeSheetInto(sheet, folder); !written.empty()) {
      files::removeFile(file);
      workbook = written;
    }
  }
  if (const std::string spared = spareExportFolder(folder); !spared.empty()) {
    if (message)
      message(translated(kNoLastingFolderMessage)
                  .arg(refusals.join(QLatin1Char('\n')), shown(spared + workbook.substr(folder.size()))));
    return;
  }
  files::removeFile(workbook);
  files::removeFolder(folder);
  if (message) message(translated(kNotKeptMessage).arg(refusals.join(QLatin1Char('\n'))));
}

#ifdef _WIN32

// What the spreadsheet application is handed: a template, whose default
// action in Excel, WPS and LibreOffice is a new, untitled workbook made
// from it.
std::string writeHandedOver(const Sheet& sheet, const std::string& folder) { return writeTemplateInto(sheet, folder); }

// Whether a program takes templates: the default verb of .xltx has a
// command or a COM handler. Windows' own type for files nobody takes
// ("Unknown") does not count: its verb only asks the user which program
// to look for, and the shell reports that as the file opened.
bool aProgramTakesTemplates() {
  const wchar_t* extension = L".xltx";
  for (const ASSOCSTR what : {ASSOCSTR_COMMAND, ASSOCSTR_DELEGATEEXECUTE}) {
    DWORD size = 0;
    if (SUCCEEDED(AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, what, extension, nullptr, nullptr, &size)) && size > 1)
      return true;
  }
  return false;
}

// The template opened through the shell's default verb for it (ShellExecute
// with no verb). False when no program took it.
bool openAsNewWorkbook(const std::string& file) {
  return aProgramTakesTemplates() && QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}

#else

// The workbook itself: LibreOffice makes a new, untitled document of it
// (-n), as of a template, and the desktop's handler, the next way, opens a
// workbook wherever one is installed; the desktop types a template as a zip
// archive, which an archive manager would take where no spreadsheet
// application claims templates.
std::string writeHandedOver(const Sheet& sheet, const std::string& folder) { return writeSheetInto(sheet, folder); }

// How long an application is watched after it starts: one that fails within
// this time has not opened the file, and the next way is tried. One still
// running then, or ended well, has the file.
constexpr std::chrono::milliseconds kWatch{3000};

QString fromPath(const std::string& path) { return QString::fromStdString(path); }

struct Way {
  QString program;
  QStringList arguments;
};

// The ways to open the file, in order: LibreOffice, as the template of a
// new, untitled document; then the desktop's handler for the file.
std::vector<Way> waysToOpen(const QString& file) {
  std::vector<Way> ways;
  for (const char* name : {"soffice", "libreoffice"}) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (program.isEmpty()) continue;
    ways.push_back({program, {QStringLiteral("--calc"), QStringLiteral("-n"), file}});
    break;
  }
  const QString handler = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!handler.isEmpty()) ways.push_back({handler, {file}});
  return ways;
}

// One export on its way to the user: the ways to open its file tried in
// turn, each watched for its first moments without waiting for it.
class Delivery : public QObject {
 public:
  Delivery(Sheet sheet, std::string folder, std::string file, ExportMessage message, HandoffDone done)
      : sheet_(std::move(sheet)),
        folder_(std::move(folder)),
        file_(std::move(file)),
        message_(std::move(message)),
        done_(std::move(done)),
        ways_(waysToOpen(fromPath(file_))) {}

  void tryNext() {
    if (next_ == ways_.size()) {
      giveUp();
      return;
    }
    const Way& way = ways_[next_++];
    // Never parented and never deleted while it runs, so that the end of the
    // program does not end the application; in a session of its own, so
    // that no signal of the program's terminal reaches it.
    auto* process = new QProcess;
    process->setProgram(way.program);
    process->setArguments(way.arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setChildProcessModifier([] { ::setsid(); });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);

    auto* watch = new QTimer(this);
    watch->setSingleShot(true);
    const auto settled = [this, process, watch](bool opened) {
      watch->stop();
      watch->deleteLater();
      QObject::disconnect(process, nullptr, this, nullptr);
      if (opened)
        finish();
      else
        tryNext();
    };
    QObject::connect(watch, &QTimer::timeout, this, [settled] { settled(true); });
    QObject::connect(process, &QProcess::errorOccurred, this, [process, settled](QProcess::ProcessError error) {
      if (error != QProcess::FailedToStart) return;
      process->deleteLater();
      settled(false);
    });
    QObject::connect(process, &QProcess::finished, this, [settled](int code, QProcess::ExitStatus status) {
      settled(status == QProcess::NormalExit && code == 0);
    });
    watch->start(kWatch);
    process->start();
  }

 private:
  void giveUp() {
    keepForTheUser(sheet_, folder_, file_, message_);
    finish();
  }

  void finish() {
    if (done_) done_();
    deleteLater();
  }

  Sheet sheet_;
  std::string folder_, file_;
  ExportMessage message_;
  HandoffDone done_;
  std::vector<Way> ways_;
  std::size_t next_ = 0;
};

#endif

}  // namespace

void tidyEarlierExports() {
  static std::once_flag tidied;
  std::call_once(tidied, [] { tidyOldExports(temporaryRoot(), kKeepExports); });
}

void handToSpreadsheet(const Sheet& sheet, ExportMessage message, HandoffDone done) {
  tidyEarlierExports();
  const std::string root = temporaryRoot();

  const std::string folder = makeExportFolder(root);
  const std::string file = folder.empty() ? std::string() : writeHandedOver(sheet, folder);
  if (file.empty()) {
    if (!folder.empty()) files::removeFolder(folder);
    // The temporary folder itself: the export folder made in it is gone.
    if (message) message(translated(kNotWrittenMessage).arg(shown(root)));
    if (done) done();
    return;
  }
#ifdef _WIN32
  // The template stays in the temporary folder for the application, which
  // may read it again while the new workbook is open.
  if (!openAsNewWorkbook(file)) keepForTheUser(sheet, folder, file, message);
  if (done) done();
#else
  (new Delivery(sheet, folder, file, std::move(message), std::move(done)))->tryNext();
#endif
}

}  // namespace kelvaro
