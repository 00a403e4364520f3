#include "shell/shell.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

#include "export/workbook.h"
#include "kit/design_faces.h"
#include "kit/qt_private/program_style.h"
#include "shell/designed_look.h"
#include "kit/form.h"
#include "kit/language.h"
#include "base/navigation.h"
#include "kit/programming_error.h"
#include "kit/designed_grid.h"
#include "shell/whole_window.h"

namespace kelvaro {

int widthForTitle(const QWidget& window) {
  // The title in the title bar's bold face, beside the window's icon and
  // its buttons (each about a title bar high, and room for three).
  QFont bold = window.font();
  bold.setBold(true);
  const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 4 * std::max(bar, 24) + 24;
}

namespace {

void realMessageBox(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
  // A message box sizes itself to its text and its layout; a row as wide as
  // the title needs holds it open.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(widthForTitle(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
  box.exec();
}

}  // namespace

Shell::Shell(FormCatalog catalog)
    : catalog_(std::move(catalog)), messageSink_(realMessageBox), endHandler_([] { QCoreApplication::quit(); }) {}

Shell::~Shell() {
  // A form's window is the form, or the scrolled window that holds it.
  if (retired_) delete retired_->window();
  if (current_) delete current_->window();
}

bool Shell::open(const QString& formName) {
  if (ended_) return false;
  const FormFactory* factory = catalog_.find(formName);
  if (!factory) {
    programmingError(QStringLiteral("no form is named %1").arg(formName));
    return false;
  }
  std::unique_ptr<Form> form = (*factory)(*this);
  if (!form) return false;
  Form* previous = current_;
  current_ = form.release();
  current_->load();
  // A translation's texts may need more room than designed: Qt lays the
  // form out, before the keyboard's order is set. The designed texts fit
  // their places in the program's own faces (the layout test proves it, and
  // that the layout would leave them as they are), so in Chinese the form
  // keeps its designed geometry without the layout's cost at every opening.
  // (On the screen it opens on, which bounds how far a text widens.)
  if (previous && previous->window()->screen()) current_->setScreen(previous->window()->screen());
  if (currentLanguage() != Language::Chinese) layOutAsDesigned(current_, current_->isResizable());
  current_->arrangeKeyboard();
  // On the screen the form before it stood on, whole: scrolled in its
  // window where it is larger than the screen.
  showWhole(current_, previous ? previous->window() : nullptr);
  // However it was opened (a click, a key, a back button), the form is the
  // window the keyboard types into.
  current_->activateWindow();
  if (openObserver_) openObserver_(formName);
  if (previous) retire(previous);
  return true;
}

void Shell::back(const Form& from) { open(QString::fromUtf8(backTarget(from.formName().toStdString()))); }

void Shell::end() {
  if (ended_) return;
  ended_ = true;
  if (current_) retire(current_);
  current_ = nullptr;
  releaseRetired();
  if (endHandler_) endHandler_();
}

void Shell::retire(Form* form) {
  // Hidden rather than closed: the close box alone ends the program. The
  // form may be running the handler that got here, so it goes later: once
  // the form that follows it has been painted, so that freeing it does not
  // hold up the new form's first appearance.
  // At most one form waits: one left before it and never followed by a
  // paint goes now.
  releaseRetired();
  form->window()->hide();
  retired_ = form;
  if (current_ && current_ != form) current_->installEventFilter(this);
}

void Shell::releaseRetired() {
  if (retired_) retired_->window()->deleteLater();
  retired_ = nullptr;
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == current_) {
    watched->removeEventFilter(this);
    releaseRetired();
  }
  return QObject::eventFilter(watched, event);
}

void Shell::message(const QString& text) {
  if (messageSink_) messageSink_(translated(text), QStringLiteral("Kelvaro"));
}

void Shell::exportSheet(const Sheet& sheet) {
  // A sheet that cannot reach the spreadsheet whole is not exported at all.
  if (const auto refusal = cellTooLong(sheet)) {
    message(translated(kCellTooLongMessage)
                .arg(qstring(refusal->cell), qstring(refusal->head), QString::number(kMaxCellCharacters)));
    return;
  }
  if (exportSink_) exportSink_(sheet);
}

QDateTime Shell::now() const { return fixedNow_.isValid() ? fixedNow_ : QDateTime::currentDateTime(); }

void prepareApplication(Language language) {
  substituteDesignFaces();
  QApplication::setStyle(new ProgramStyle);
  // After the style, whose light palette it takes, and for good.
  useDesignedLook(formFont(QStringLiteral("宋体"), 9));
  QApplication::setQuitOnLastWindowClosed(false);
  useLanguage(language);
}

}  // namespace kelvaro
