#include "shell/shell.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>

#include "shell/form.h"
#include "shell/navigation.h"

namespace kelvaro {
namespace {

void realMessageBox(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
  box.exec();
}

void centre(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace

Shell::Shell(FormCatalog catalog)
    : catalog_(std::move(catalog)),
      messageSink_(realMessageBox),
      endHandler_([] { QCoreApplication::quit(); }) {}

Shell::~Shell() {
  if (current_) delete current_.data();
}

bool Shell::open(const QString& formName) {
  if (ended_) return false;
  const FormFactory* factory = catalog_.find(formName);
  if (!factory) return false;
  std::unique_ptr<Form> form = (*factory)(*this);
  if (!form) return false;
  Form* previous = current_;
  current_ = form.release();
  current_->load();
  current_->show();
  centre(current_);
  if (openObserver_) openObserver_(formName);
  if (previous) dispose(previous);
  return true;
}

void Shell::back(const Form& from) {
  open(QString::fromUtf8(backTarget(from.formName().toStdString())));
}

void Shell::end() {
  if (ended_) return;
  ended_ = true;
  if (current_) dispose(current_);
  current_ = nullptr;
  if (endHandler_) endHandler_();
}

void Shell::dispose(Form* form) {
  // Hidden rather than closed: the close box alone ends the program. The
  // form may be running the handler that got here, so it goes later.
  form->hide();
  form->deleteLater();
}

void Shell::message(const QString& text) {
  if (messageSink_) messageSink_(text, QStringLiteral("Kelvaro"));
}

void Shell::exportSheet(const Sheet& sheet) {
  if (exportSink_) exportSink_(sheet);
}

QDateTime Shell::now() const { return fixedNow_.isValid() ? fixedNow_ : QDateTime::currentDateTime(); }

namespace {

// The program's style, with the month view's arrow icons decoded once: the
// style builds each from its image files at every request, and every
// calendar widget asks for them when it is built.
class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (option || (icon != SP_ArrowLeft && icon != SP_ArrowRight))
      return QProxyStyle::standardIcon(icon, option, widget);
    QIcon& kept = icon == SP_ArrowLeft ? left_ : right_;
    if (kept.isNull()) kept = QProxyStyle::standardIcon(icon, option, widget);
    return kept;
  }

 private:
  mutable QIcon left_, right_;
};

}  // namespace

void prepareApplication() {
  // The Windows faces the forms were designed with, and their nearest
  // Debian counterparts: a kaishu face for the two calligraphic ones.
  QFont::insertSubstitutions(QStringLiteral("华文行楷"),
                             {QStringLiteral("LXGW WenKai"), QStringLiteral("AR PL UKai CN"),
                              QStringLiteral("Noto Serif CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("华文新魏"),
                             {QStringLiteral("AR PL UKai CN"), QStringLiteral("LXGW WenKai"),
                              QStringLiteral("Noto Serif CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("宋体"),
                             {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UKai CN")});
  QFont::insertSubstitutions(QStringLiteral("黑体"),
                             {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback")});
  QApplication::setFont(formFont(QStringLiteral("宋体"), 9));
  QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
  QApplication::setQuitOnLastWindowClosed(false);

  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

}  // namespace kelvaro
