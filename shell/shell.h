#pragma once
// The shell owns the one open form: it opens a form by name (built afresh,
// Load, shown centred and whole, shell/whole_window.h), closes the form it came from, ends the program, and
// carries the program's few outside effects (message boxes, the clock, the
// calculation-sheet exports) so that the scenario driver can stand in for them.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "export/sheet.h"
#include "kit/form.h"
#include "kit/form_catalog.h"
#include "kit/form_host.h"
#include "kit/language.h"

namespace kelvaro {

class Shell : public QObject, public FormHost {
  Q_OBJECT

 public:
  using MessageSink = std::function<void(const QString& text, const QString& title)>;
  using ExportSink = std::function<void(const Sheet& sheet)>;

  explicit Shell(FormCatalog catalog);
  ~Shell() override;

  // Opens `formName` and then closes the form that was open. A name the
  // catalog lacks is a programming error: false, and the open form stays
  // (callers with names from outside ask the catalog first).
  bool open(const QString& formName) override;
  // The back control of `from`: opens the menu the navigation names for it.
  void back(const Form& from) override;
  // Ends the program at once: the open form goes, nothing else runs.
  void end() override;
  bool ended() const { return ended_; }

  Form* current() const { return current_; }
  const FormCatalog& catalog() const { return catalog_; }

  // The message box of every form: modal, titled "Kelvaro", one OK button,
  // no icon, its designed text in the interface language. The sink replaces the real box (the driver records it).
  void message(const QString& text) override;
  void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }

  // Hands a calculation sheet to the user (the default sink writes a
  // workbook and opens it in the spreadsheet application).
  void exportSheet(const Sheet& sheet) override;
  void setExportSink(ExportSink sink) { exportSink_ = std::move(sink); }

  // The clock the forms read: the system clock, or a fixed moment.
  QDateTime now() const override;
  void fixClock(const QDateTime& moment) { fixedNow_ = moment; }
  // Whether form timers run by themselves (not under the driver).
  bool timersRun() const override { return timersRun_; }
  void setTimersRun(bool run) { timersRun_ = run; }

  void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }
  // Told the name of every form shown (the driver writes an "open" line).
  void setOpenObserver(std::function<void(const QString&)> observer) { openObserver_ = std::move(observer); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void retire(Form* form);
  void releaseRetired();

  FormCatalog catalog_;
  QPointer<Form> current_;
  QPointer<Form> retired_;  // hidden, freed after the next form's first paint
  bool ended_ = false;
  MessageSink messageSink_;
  ExportSink exportSink_;
  QDateTime fixedNow_;
  bool timersRun_ = true;
  std::function<void()> endHandler_;
  std::function<void(const QString&)> openObserver_;
};

// Maps the Windows font names the forms ask for to installed CJK fonts, sets
// the interface language (with the locale of Qt's own texts), the one widget
// style and the designed look (shell/designed_look.h), which no desktop theme
// changes. Called once, right after the application object is made, before
// any event is processed.
void prepareApplication(Language language = Language::Chinese);

// How wide a window must be for its title bar to show its whole title.
int widthForTitle(const QWidget& window);

}  // namespace kelvaro
