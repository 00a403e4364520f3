#include "app/scenario_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <array>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "export/workbook.h"
#include "kit/qt_private/field.h"
#include "kit/form.h"
#include "kit/programming_error.h"
#include "shell/shell.h"

namespace kelvaro {

QString jsonString(const QString& text) { return QString::fromStdString(jsonString(text.toStdString())); }

QWidget* focusedControl(const Form& form) {
  const std::vector<QWidget*>& named = form.controls();
  for (QWidget* w = QApplication::focusWidget(); w && w != &form; w = w->parentWidget())
    if (std::find(named.begin(), named.end(), w) != named.end()) return w;
  return nullptr;
}

void useDriverPlatform() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
#ifdef _WIN32
  // Offscreen, Qt reads the faces from one folder, by default one beside
  // its libraries that an installed program lacks: Windows' own, unless
  // one is named.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") && !qEnvironmentVariableIsEmpty("SystemRoot"))
    qputenv("QT_QPA_FONTDIR", (qEnvironmentVariable("SystemRoot") + QStringLiteral("\\Fonts")).toLocal8Bit());
#endif
}

namespace {

// Takes the exposes of every window, so that none is ever painted under the
// driver, as designed: painting would cost a run its speed, and the caches
// it fills (glyphs, the style's pictures) are tidied by timers, which never
// fire by themselves here. The window-system events are delivered all the
// same; only a window that was exposed would paint.
class NoPainting : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window exposed again gets a paint event instead.
    return watched->isWindowType() && (event->type() == QEvent::Expose || event->type() == QEvent::Paint);
  }
};

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// Sends a synthetic mouse event to `target` at `pos` (target's coordinates),
// through the application so that it travels as a real one would.
void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button) {
  const QPointF local(pos);
  const QPointF global(target->mapToGlobal(pos));
  Qt::MouseButtons buttons = (type == QEvent::MouseButtonPress) ? Qt::MouseButtons(button) : Qt::NoButton;
  QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A mouse press outside an open pop-up (the entries of a list, the month of
// a date picker) first closes it.
void closePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    if (QApplication::activePopupWidget() == popup) return;  // it would not go
  }
}

// A mouse press gives the keyboard focus to the widget under it, or to the
// nearest of its parents, that takes the focus by a click; it leaves the
// focus alone where it meets the widget that has it, or the window.
void focusByClick(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
      w->setFocus(Qt::MouseFocusReason);
      return;
    }
    if (w->isWindow() || w->hasFocus()) return;
  }
}

// Where a press on the centre of `control` lands, as a real one does: on
// the innermost widget there (the text part of a date picker, the days of a
// month view); what that one leaves goes up to the control.
QWidget* widgetUnderCentre(QWidget* control) {
  QWidget* under = control->childAt(control->rect().center());
  return under ? under : control;
}

// A point of the form that lies over no control.
std::optional<QPoint> backgroundPoint(QWidget* form) {
  for (int y = 2; y < form->height(); y += 4)
    for (int x = 2; x < form->width(); x += 4)
      if (!form->childAt(x, y)) return QPoint(x, y);
  return std::nullopt;
}

// The keys of a key line: key sequences in Qt's portable text, joined by
// ", "; nothing when any part is not exactly one known key.
std::optional<std::vector<QKeyCombination>> keysOf(const QString& text) {
  std::vector<QKeyCombination> keys;
  for (const QString& part : text.split(QStringLiteral(", "))) {
    const QKeySequence sequence = QKeySequence::fromString(part, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return std::nullopt;
    keys.push_back(sequence[0]);
  }
  return keys;
}

// The control characters that keys type.
constexpr std::pair<Qt::Key, char32_t> kControlKeys[] = {
    {Qt::Key_Tab, '\t'},       {Qt::Key_Return, '\r'}, {Qt::Key_Enter, '\r'},
    {Qt::Key_Backspace, '\b'}, {Qt::Key_Escape, 0x1b}, {Qt::Key_Delete, 0x7f},
};

constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::AltModifier, Qt::Key_Alt},
    {Qt::MetaModifier, Qt::Key_Meta},
};

// The text a keyboard gives with a key: none beside Ctrl, Alt or Meta, a
// control character for Tab, Enter, Backspace, Esc and Delete, and for a
// character key its character, a letter in upper case only with Shift.
QString textOf(QKeyCombination key) {
  if (key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  for (const auto& [k, c] : kControlKeys)
    if (k == key.key()) return QString::fromUcs4(&c, 1);
  const auto code = static_cast<char32_t>(key.key());
  if (code < 0x20 || code >= Qt::Key_Escape) return {};  // a function or modifier key
  const QString text = QString::fromUcs4(&code, 1);
  return key.keyboardModifiers() & Qt::ShiftModifier ? text.toUpper() : text.toLower();
}

// The key that types a character: Qt names a character key by its upper
// case, and an upper-case letter comes with Shift.
QKeyCombination keyOf(char32_t c) {
  if (c == '\n') c = '\r';
  for (const auto& [k, control] : kControlKeys)
    if (control == c) return k;
  if (c < 0x20) return Qt::Key_unknown;
  const char32_t upper = QChar::toUpper(c);
  const bool shifted = upper == c && QChar::toLower(c) != c;
  return QKeyCombination(shifted ? Qt::ShiftModifier : Qt::NoModifier, static_cast<Qt::Key>(upper));
}

// Where a key goes: the widget with the keyboard focus, or the active window.
QWidget* keyboardTarget() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

// A date alone, exactly "yyyy-mm-dd"; invalid for any other text.
QDate dateOf(const QString& text) { return text.size() == 10 ? QDate::fromString(text, Qt::ISODate) : QDate(); }

// A moment of a scenario line: the whole text an ISO 8601 date and time
// ("yyyy-mm-ddThh:mm:ss", fraction and zone optional), or a date alone at
// midnight, read as local time when it names no zone. `problem`, the error
// line's text, when it is not one: a text with anything more, a time of day
// that does not exist ("not a `wanted`: ..."), or a local time that the clock
// skips when daylight saving time begins.
struct Moment {
  QDateTime at;
  QString problem;
};

Moment momentOf(const QString& text, const char* wanted) {
  const QDateTime at = QDateTime::fromString(text, Qt::ISODate);
  if (at.isValid()) return {at, {}};
  // The same text as a time of the universal clock, which skips nothing.
  if (QDateTime::fromString(text + QLatin1Char('Z'), Qt::ISODate).isValid())
    return {{},
            QStringLiteral("no such moment on the local clock, which skips it for daylight saving time: %1").arg(text)};
  return {{}, QStringLiteral("not a %1: %2").arg(QLatin1String(wanted), text)};
}

}  // namespace

ScenarioDriver::ScenarioDriver(Shell& shell, std::ostream& out, QString exportDir)
    : shell_(shell), out_(out), exportDir_(std::move(exportDir)), noPainting_(std::make_unique<NoPainting>()) {
  QCoreApplication::instance()->installEventFilter(noPainting_.get());
  // A run of the driver is a test: a wrong name in the program's own code
  // ends it. Names from scenario lines are looked up without that and get an
  // error line.
  setOnProgrammingError(OnProgrammingError::Stop);
  shell_.setTimersRun(false);
  shell_.setOpenObserver(
      [this](const QString& name) { write(QStringLiteral("{\"open\": %1}").arg(jsonString(name))); });
  shell_.setMessageSink([this](const QString& text, const QString& title) {
    write(QStringLiteral("{\"message\": %1, \"title\": %2}").arg(jsonString(text), jsonString(title)));
  });
  shell_.setExportSink([this](const Sheet& sheet) {
    const QString folder = exportFolder();
    if (folder.isEmpty()) return error(QStringLiteral("no export folder could be made in %1").arg(QDir::tempPath()));
    const std::string path = writeSheetInto(sheet, folder.toStdString());
    if (path.empty())
      error(QStringLiteral("the workbook could not be written into %1").arg(folder));
    else
      write(QStringLiteral("{\"export\": %1}").arg(jsonString(QString::fromStdString(path))));
  });
  shell_.setEndHandler([this] {
    ended_ = true;
    write(QStringLiteral("{\"end\": true}"));
  });
  // The clipboard belongs to the run; the offscreen platform keeps it in
  // the process, so nothing of it reaches the desktop.
  QGuiApplication::clipboard()->clear();
}

ScenarioDriver::~ScenarioDriver() {
  // Only an empty folder goes: rmdir leaves one that holds anything.
  if (madeExportDir_) QDir().rmdir(exportDir_);
}

QString ScenarioDriver::exportFolder() {
  if (exportDir_.isEmpty()) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kelvaro-script-XXXXXX"));
    if (!dir.isValid()) return {};
    dir.setAutoRemove(false);
    exportDir_ = dir.path();
    madeExportDir_ = true;
  }
  return exportDir_;
}

void ScenarioDriver::write(const QString& jsonObject) {
  out_ << jsonObject.toStdString() << '\n';
  out_.flush();
  if (out_.fail()) lost_ = true;
}

void ScenarioDriver::error(const QString& text) {
  failed_ = true;
  write(QStringLiteral("{\"error\": %1}").arg(jsonString(text)));
}

void ScenarioDriver::settle() {
  // Forms that closed themselves from a handler go now.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // What the platform told of the windows (shown, hidden, moved, exposed,
  // activated), queued for the event loop, which the driver does not run so
  // that no timer fires by itself: delivered here, as the loop would between
  // two user events, or the queue would grow with every window shown.
  QWindowSystemInterface::flushWindowSystemEvents();
  // The window manager's part, where the offscreen platform leaves it out
  // (it activates a window only as it is shown): the open form is the active
  // window, and so gives its first control the keyboard focus.
  Form* form = shell_.current();
  if (form && form->isVisible() && QApplication::activeWindow() != form->window() && !QApplication::activePopupWidget())
    QApplication::setActiveWindow(form->window());
}

namespace {

enum class LineRead { line, tooLong, end };

// Reads the next line of `in` into `line`, its line feed taken off, in
// pieces, so that a line longer than kLongestLine is read to its end without
// being kept (`tooLong`). `end` when nothing is left, or when the input
// fails (badbit: a read error, or no memory for the line).
LineRead readLine(std::istream& in, std::string& line) {
  line.clear();
  bool tooLong = false;
  std::array<char, 1 << 16> piece;
  for (;;) {
    in.getline(piece.data(), piece.size());
    if (in.bad()) return LineRead::end;
    const auto got = static_cast<std::size_t>(in.gcount());
    const bool full = in.fail() && !in.eof();  // the piece filled before the line ended
    if (in.eof() && got == 0 && line.empty() && !tooLong) return LineRead::end;
    const std::size_t chars = full || in.eof() ? got : got - 1;  // the line feed counted, not kept
    if (!tooLong && line.size() + chars > kLongestLine) {
      tooLong = true;
      std::string().swap(line);
    }
    if (!tooLong) line.append(piece.data(), chars);
    if (!full) break;
    in.clear(in.rdstate() & ~std::ios::failbit);
  }
  return tooLong ? LineRead::tooLong : LineRead::line;
}

}  // namespace

int ScenarioDriver::run(std::istream& in) {
  std::string raw;
  for (long long number = 1; !lost_; ++number) {
    const LineRead got = readLine(in, raw);
    if (got == LineRead::end) break;
    if (got == LineRead::tooLong) {
      error(QStringLiteral("line %1 is longer than %2 bytes; it was not carried out").arg(number).arg(kLongestLine));
      continue;
    }
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    step(QString::fromStdString(raw));
  }
  if (lost_) return kAnswersLost;
  if (in.bad()) error(QStringLiteral("the scenario could not be read to its end"));
  return lost_ ? kAnswersLost : failed_ ? 1 : 0;
}

QWidget* ScenarioDriver::control(const QString& name, Need need) {
  Form* form = shell_.current();
  QWidget* control = form ? form->findControl(name) : nullptr;
  if (!control) {
    error(QStringLiteral("the form has no control %1").arg(name));
    return nullptr;
  }
  if (need == Need::visible && !control->isVisibleTo(form)) {
    error(QStringLiteral("the control %1 is hidden").arg(name));
    return nullptr;
  }
  return control;
}

// Every verb: how many text arguments it takes, what its first one names,
// and what carries it out.
const ScenarioDriver::Verb ScenarioDriver::kVerbs[] = {
    {"open", 1, 1, Names::nothing, &ScenarioDriver::open},
    {"set", 2, 2, Names::shown, &ScenarioDriver::set},
    {"choose", 2, 2, Names::pressed, &ScenarioDriver::choose},
    {"click", 1, 1, Names::pressed, &ScenarioDriver::click},
    {"enter", 1, 1, Names::shown, &ScenarioDriver::enter},
    {"hover", 1, 1, Names::nothing, &ScenarioDriver::hover},  // "" names the background
    {"close", 0, 0, Names::nothing, &ScenarioDriver::close},
    {"now", 1, 1, Names::nothing, &ScenarioDriver::now},
    {"tick", 1, 1, Names::nothing, &ScenarioDriver::tick},
    {"key", 1, 1, Names::nothing, &ScenarioDriver::key},
    {"type", 1, 1, Names::nothing, &ScenarioDriver::type},
    {"focus", 0, 0, Names::nothing, &ScenarioDriver::focus},
    {"clipboard", 0, 1, Names::nothing, &ScenarioDriver::clipboard},
    {"record", 0, 0, Names::nothing, &ScenarioDriver::record},
    {"get", 1, 1, Names::any, &ScenarioDriver::get},
    {"dump", 0, 0, Names::nothing, &ScenarioDriver::dump},
};

void ScenarioDriver::step(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith('#')) return;
  settle();  // the program as the last line, or the start, left it
  QJsonParseError parseError{};
  const QJsonDocument doc = QJsonDocument::fromJson(trimmed.toUtf8(), &parseError);
  if (parseError.error != QJsonParseError::NoError || !doc.isArray() || doc.array().isEmpty() ||
      !doc.array().at(0).isString()) {
    error(QStringLiteral("not a scenario line: %1").arg(trimmed.left(200)));
    return;
  }
  if (ended_) {
    error(QStringLiteral("the program has ended"));
    return;
  }
  const QJsonArray array = doc.array();
  const QString name = array.at(0).toString();
  const auto verb =
      std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const Verb& v) { return name == QLatin1String(v.name); });
  if (verb == std::end(kVerbs)) return error(QStringLiteral("unknown verb %1").arg(name));
  Args args;
  for (qsizetype i = 1; i < array.size(); ++i) {
    if (!array.at(i).isString()) break;
    args << array.at(i).toString();
  }
  if (args.size() != array.size() - 1 || args.size() < verb->least || args.size() > verb->most) {
    const QString count = verb->least == verb->most ? QString::number(verb->least)
                                                    : QStringLiteral("%1 or %2").arg(verb->least).arg(verb->most);
    return error(QStringLiteral("%1 takes %2 text argument(s)").arg(name, count));
  }
  QWidget* target = nullptr;
  if (verb->names != Names::nothing) {
    target = control(args[0], verb->names == Names::any ? Need::any : Need::visible);
    if (!target) return;
    if (verb->names == Names::pressed) {
      closePopups();
      focusByClick(widgetUnderCentre(target));
    }
  }
  (this->*verb->carryOut)(target, args);
  settle();
}

void ScenarioDriver::open(QWidget*, const Args& a) {
  if (!shell_.catalog().find(a[0])) return error(QStringLiteral("unknown form %1").arg(a[0]));
  shell_.open(a[0]);
}

void ScenarioDriver::set(QWidget* target, const Args& a) {
  const QString& text = a[1];
  QSignalBlocker quiet(target);
  // A field's own cue for a long text, and its mark of what a reading left
  // unread, follow its text even when no signal tells it.
  auto refresh = [](QLineEdit* edit) {
    if (auto* field = qobject_cast<Field*>(edit)) field->refresh();
  };
  if (auto* edit = qobject_cast<QLineEdit*>(target)) {
    edit->setText(text);
    edit->setCursorPosition(0);
    refresh(edit);
  } else if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->isEditable()) {
    QSignalBlocker quietEdit(combo->lineEdit());
    combo->setEditText(text);
    refresh(combo->lineEdit());
  } else if (auto* picker = qobject_cast<QDateTimeEdit*>(target)) {
    // A date alone keeps the picker's time of day. A picker that shows no
    // time of day takes a date alone, as a user can type no more into it.
    if (const QDate date = dateOf(text); date.isValid()) {
      if (date < picker->minimumDate() || date > picker->maximumDate()) return outsidePicker(a[0], picker, text);
      return picker->setDate(date);
    }
    const Moment moment = momentOf(text, "date");
    if (!moment.problem.isEmpty()) return error(moment.problem);
    if (!(picker->displayedSections() & QDateTimeEdit::TimeSections_Mask))
      return error(QStringLiteral("%1 holds a date only (yyyy-mm-dd): %2").arg(a[0], text));
    if (moment.at < picker->minimumDateTime() || moment.at > picker->maximumDateTime())
      return outsidePicker(a[0], picker, text);
    picker->setDateTime(moment.at);
  } else {
    error(QStringLiteral("%1 takes no typed text").arg(a[0]));
  }
}

void ScenarioDriver::choose(QWidget* target, const Args& a) {
  if (auto* combo = qobject_cast<QComboBox*>(target)) {
    const int index = combo->findText(a[1], Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return error(QStringLiteral("%1 has no entry %2").arg(a[0], a[1]));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
  } else if (auto* list = qobject_cast<QListWidget*>(target)) {
    const auto items = list->findItems(a[1], Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty()) return error(QStringLiteral("%1 has no entry %2").arg(a[0], a[1]));
    list->setCurrentItem(items.front());
    emit list->itemClicked(items.front());
  } else {
    error(QStringLiteral("%1 is not a list").arg(a[0]));
  }
}

void ScenarioDriver::click(QWidget* target, const Args&) {
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->click();
  } else {
    const QPoint centre = target->rect().center();
    QWidget* under = widgetUnderCentre(target);
    const QPoint at = under->mapFrom(target, centre);
    sendMouse(under, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(under, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  }
}

void ScenarioDriver::enter(QWidget* target, const Args&) {
  closePopups();
  QWidget* field = target;
  if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) field = combo->lineEdit();
  field->setFocus(Qt::OtherFocusReason);
  if (qobject_cast<QLineEdit*>(field)) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(field, &press);
  } else {
    shell_.current()->pressEnter(target);
  }
}

void ScenarioDriver::hover(QWidget*, const Args& a) {
  Form* form = shell_.current();
  if (!form) return error(QStringLiteral("no form is open"));
  if (a[0].isEmpty()) {
    auto point = backgroundPoint(form);
    if (!point) return error(QStringLiteral("the form has no free background"));
    sendMouse(form, QEvent::MouseMove, *point, Qt::NoButton);
  } else if (QWidget* target = control(a[0])) {
    sendMouse(target, QEvent::MouseMove, target->rect().center(), Qt::NoButton);
  }
}

void ScenarioDriver::close(QWidget*, const Args&) {
  if (Form* form = shell_.current()) form->close();
}

void ScenarioDriver::now(QWidget*, const Args& a) {
  const Moment moment = momentOf(a[0], "moment");
  if (!moment.problem.isEmpty()) return error(moment.problem);
  shell_.fixClock(moment.at);
}

void ScenarioDriver::outsidePicker(const QString& name, const QDateTimeEdit* picker, const QString& text) {
  error(QStringLiteral("%1 holds %2 to %3 only: %4")
            .arg(name, picker->minimumDateTime().toString(Qt::ISODate), picker->maximumDateTime().toString(Qt::ISODate),
                 text));
}

void ScenarioDriver::tick(QWidget*, const Args& a) {
  // The form's timer by its name, its timeout signalled once, as when it
  // runs out.
  Form* form = shell_.current();
  auto* timer = form ? form->findChild<QTimer*>(a[0], Qt::FindDirectChildrenOnly) : nullptr;
  if (!timer) return error(QStringLiteral("the form has no timer %1").arg(a[0]));
  QMetaMethod::fromSignal(&QTimer::timeout).invoke(timer, Qt::DirectConnection);
}

void ScenarioDriver::key(QWidget*, const Args& a) {
  const std::optional<std::vector<QKeyCombination>> keys = keysOf(a[0]);
  if (!keys) return error(QStringLiteral("not a key sequence: %1").arg(a[0]));
  for (const QKeyCombination& k : *keys)
    if (!press(k, textOf(k))) return;
}

void ScenarioDriver::type(QWidget*, const Args& a) {
  for (const uint code : a[0].toUcs4()) {
    const auto c = static_cast<char32_t>(code);
    if (!press(keyOf(c), QString::fromUcs4(&c, 1))) return;
  }
}

void ScenarioDriver::focus(QWidget*, const Args&) {
  QWidget* focused = shell_.current() ? focusedControl(*shell_.current()) : nullptr;
  write(QStringLiteral("{\"focus\": %1}").arg(jsonString(focused ? focused->objectName() : QString())));
}

void ScenarioDriver::clipboard(QWidget*, const Args& a) {
  if (a.isEmpty())
    write(QStringLiteral("{\"clipboard\": %1}").arg(jsonString(QGuiApplication::clipboard()->text())));
  else
    QGuiApplication::clipboard()->setText(a[0]);
}

void ScenarioDriver::record(QWidget*, const Args&) {
  // A form's record lives as long as the form: none since it opened is null.
  const Form* form = shell_.current();
  const auto& last = form ? form->lastCalculation() : std::nullopt;
  write(QStringLiteral("{\"record\": %1}")
            .arg(last ? QString::fromStdString(recordJson(*last)) : QStringLiteral("null")));
}

bool ScenarioDriver::press(const QKeyCombination& key, const QString& text) {
  // A real keyboard sends the release to whichever widget has the focus by
  // then, and lets go of the modifiers last, so that none stays held.
  QWidget* target = keyboardTarget();
  if (!target) {
    error(QStringLiteral("no window has the keyboard focus"));
    return false;
  }
  QKeyEvent down(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
  QApplication::sendEvent(target, &down);
  settle();
  if (ended_) return false;
  if ((target = keyboardTarget())) {
    QKeyEvent up(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), text);
    QApplication::sendEvent(target, &up);
    Qt::KeyboardModifiers held = key.keyboardModifiers();
    for (const auto& [modifier, modifierKey] : kModifierKeys) {
      if (!(held & modifier)) continue;
      held &= ~modifier;
      QKeyEvent letGo(QEvent::KeyRelease, modifierKey, held);
      QApplication::sendEvent(target, &letGo);
    }
    settle();
  }
  return !ended_;
}

void ScenarioDriver::get(QWidget* target, const Args&) { reportControl(target); }

void ScenarioDriver::dump(QWidget*, const Args&) {
  if (Form* form = shell_.current())
    for (QWidget* c : form->controls()) reportControl(c);
}

void ScenarioDriver::reportControl(QWidget* control) {
  Form* form = shell_.current();
  QString text;
  QStringList extra;
  auto colour = [&] {
    extra << QStringLiteral("\"bold\": %1").arg(boolText(control->font().bold()));
    extra << QStringLiteral("\"color\": %1").arg(jsonString(Form::textColor(control).name()));
  };
  auto items = [&](const QStringList& list) {
    QStringList quoted;
    for (const QString& item : list) quoted << jsonString(item);
    extra << QStringLiteral("\"items\": [%1]").arg(quoted.join(QStringLiteral(", ")));
  };
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    text = edit->text();
  } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
    text = option->text();
    extra << QStringLiteral("\"checked\": %1").arg(boolText(option->isChecked()));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    text = button->text();
    if (button->isCheckable()) extra << QStringLiteral("\"checked\": %1").arg(boolText(button->isChecked()));
    colour();
    // A face of its own (not the style's) and a picture, where it has them.
    const QColor face = button->palette().color(QPalette::Button);
    if (face != QApplication::palette(button).color(QPalette::Button))
      extra << QStringLiteral("\"face\": %1").arg(jsonString(face.name()));
    if (!button->icon().isNull()) extra << QStringLiteral("\"picture\": true");
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    text = label->text();
    colour();
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    text = combo->currentText();
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
    items(list);
  } else if (auto* listWidget = qobject_cast<QListWidget*>(control)) {
    text = listWidget->currentItem() ? listWidget->currentItem()->text() : QString();
    QStringList list;
    for (int i = 0; i < listWidget->count(); ++i) list << listWidget->item(i)->text();
    items(list);
  } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    text = frame->title();
  } else if (auto* picker = qobject_cast<QDateTimeEdit*>(control)) {
    text = picker->text();
  } else if (auto* calendar = qobject_cast<QCalendarWidget*>(control)) {
    text = calendar->selectedDate().toString(Qt::ISODate);
  }
  QString line =
      QStringLiteral("{\"control\": %1, \"text\": %2, \"visible\": %3")
          .arg(jsonString(control->objectName()), jsonString(text), boolText(form && control->isVisibleTo(form)));
  if (!control->toolTip().isEmpty()) extra << QStringLiteral("\"tooltip\": %1").arg(jsonString(control->toolTip()));
  for (const QString& e : extra) line += QStringLiteral(", ") + e;
  line += '}';
  write(line);
}

}  // namespace kelvaro
