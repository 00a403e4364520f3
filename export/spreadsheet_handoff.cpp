#include "export/spreadsheet_handoff.h"

#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

#include <chrono>
#include <mutex>

#include "export/export_files.h"
#include "export/workbook.h"

namespace kelvaro {
namespace {

// The program's words when an export cannot reach the user; %1 is the file
// or the folder, so that nothing written is lost.
const char* const kNoSpreadsheetMessage =
    "未能启动电子表格程序打开计算书。计算书已保存为文件：\n%1\n请用电子表格程序打开此文件。";
const char* const kNotWrittenMessage = "计算书无法写入临时文件夹，导出未完成：\n%1";

// An export folder stays at least this long, so a file named in a message is
// still there, and the file another running copy of the program has just
// handed over is never taken away.
constexpr std::chrono::hours kKeepExports{24};

QString fromPath(const std::string& path) { return QString::fromStdString(path); }

void sayNotStarted(const ExportMessage& message, const QString& file) {
  if (message) message(QString::fromUtf8(kNoSpreadsheetMessage).arg(file));
}

// LibreOffice opens the file as the template of a new, untitled document.
bool startLibreOffice(const QString& file) {
  for (const char* name : {"soffice", "libreoffice"}) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!program.isEmpty() &&
        QProcess::startDetached(program, {QStringLiteral("--calc"), QStringLiteral("-n"), file}))
      return true;
  }
  return false;
}

// xdg-open only passes the file on; whether a handler ran shows in its exit
// status, which arrives later. The process object is never parented, so the
// end of the program does not kill a handler xdg-open waits for.
void startDesktopHandler(const QString& file, const ExportMessage& message) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (program.isEmpty()) {
    sayNotStarted(message, file);
    return;
  }
  auto* process = new QProcess;
  process->setProgram(program);
  process->setArguments({file});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, file, message](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     sayNotStarted(message, file);
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::finished, process,
                   [process, file, message](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) sayNotStarted(message, file);
                     process->deleteLater();
                   });
  process->start();
}

}  // namespace

void tidyEarlierExports() {
  static std::once_flag tidied;
  std::call_once(tidied, [] { tidyOldExports(temporaryRoot(), kKeepExports); });
}

void handToSpreadsheet(const Sheet& sheet, ExportMessage message) {
  tidyEarlierExports();
  const std::string root = temporaryRoot();

  const std::string folder = makeExportFolder(root);
  const std::string file = folder.empty() ? std::string() : writeSheetInto(sheet, folder);
  if (file.empty()) {
    if (!folder.empty()) ::rmdir(folder.c_str());
    if (message) message(QString::fromUtf8(kNotWrittenMessage).arg(fromPath(folder.empty() ? root : folder)));
    return;
  }
  const QString path = fromPath(file);
  if (!startLibreOffice(path)) startDesktopHandler(path, message);
}

}  // namespace kelvaro
