#include "app/scenario_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <istream>
#include <ostream>
#include <string>

#include "export/workbook.h"
#include "shell/form.h"
#include "shell/programming_error.h"
#include "shell/shell.h"

namespace kelvaro {

QString jsonString(const QString& text) {
  QString s;
  s.reserve(text.size() + 2);
  s += '"';
  for (QChar c : text) {
    switch (c.unicode()) {
      case '"': s += QLatin1String("\\\""); break;
      case '\\': s += QLatin1String("\\\\"); break;
      case '\n': s += QLatin1String("\\n"); break;
      case '\r': s += QLatin1String("\\r"); break;
      case '\t': s += QLatin1String("\\t"); break;
      case '\b': s += QLatin1String("\\b"); break;
      case '\f': s += QLatin1String("\\f"); break;
      default:
        if (c.unicode() < 0x20)
          s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
          s += c;
    }
  }
  s += '"';
  return s;
}

void useDriverPlatform() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
}

namespace {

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

// A point of the form that lies over no control.
std::optional<QPoint> backgroundPoint(QWidget* form) {
  for (int y = 2; y < form->height(); y += 4)
    for (int x = 2; x < form->width(); x += 4)
      if (!form->childAt(x, y)) return QPoint(x, y);
  return std::nullopt;
}

}  // namespace

ScenarioDriver::ScenarioDriver(Shell& shell, std::ostream& out, QString exportDir)
    : shell_(shell), out_(out), exportDir_(std::move(exportDir)) {
  // A run of the driver is a test: a wrong name in the program's own code
  // ends it. Names from scenario lines are looked up without that and get an
  // error line.
  setOnProgrammingError(OnProgrammingError::Stop);
  shell_.setTimersRun(false);
  shell_.setOpenObserver([this](const QString& name) {
    write(QStringLiteral("{\"open\": %1}").arg(jsonString(name)));
  });
  shell_.setMessageSink([this](const QString& text, const QString& title) {
    write(QStringLiteral("{\"message\": %1, \"title\": %2}").arg(jsonString(text), jsonString(title)));
  });
  shell_.setExportSink([this](const Sheet& sheet) {
    const std::string path = writeSheetInto(sheet, exportDir_.toStdString());
    if (path.empty())
      error(QStringLiteral("the workbook could not be written into %1").arg(exportDir_));
    else
      write(QStringLiteral("{\"export\": %1}").arg(jsonString(QString::fromStdString(path))));
  });
  shell_.setEndHandler([this] {
    ended_ = true;
    write(QStringLiteral("{\"end\": true}"));
  });
}

void ScenarioDriver::write(const QString& jsonObject) {
  out_ << jsonObject.toStdString() << '\n';
  out_.flush();
}

void ScenarioDriver::error(const QString& text) {
  failed_ = true;
  write(QStringLiteral("{\"error\": %1}").arg(jsonString(text)));
}

void ScenarioDriver::settle() {
  // Forms that closed themselves from a handler go now.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int ScenarioDriver::run(std::istream& in) {
  std::string raw;
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    step(QString::fromStdString(raw));
  }
  return failed_ ? 1 : 0;
}

QWidget* ScenarioDriver::actionable(const QString& name) {
  Form* form = shell_.current();
  QWidget* control = form ? form->findControl(name) : nullptr;
  if (!control) {
    error(QStringLiteral("the form has no control %1").arg(name));
    return nullptr;
  }
  if (!control->isVisibleTo(form)) {
    error(QStringLiteral("the control %1 is hidden").arg(name));
    return nullptr;
  }
  return control;
}

void ScenarioDriver::step(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith('#')) return;
  QJsonParseError parseError{};
  const QJsonDocument doc = QJsonDocument::fromJson(trimmed.toUtf8(), &parseError);
  if (parseError.error != QJsonParseError::NoError || !doc.isArray() || doc.array().isEmpty() ||
      !doc.array().at(0).isString()) {
    error(QStringLiteral("not a scenario line: %1").arg(trimmed.left(200)));
    return;
  }
  const QJsonArray args = doc.array();
  const QString verb = args.at(0).toString();
  auto arg = [&](int i) { return i < args.size() ? args.at(i).toString() : QString(); };
  auto needs = [&](int count) {
    bool ok = args.size() == count + 1;
    for (int i = 1; ok && i <= count; ++i) ok = args.at(i).isString();
    if (!ok) error(QStringLiteral("%1 takes %2 text argument(s)").arg(verb).arg(count));
    return ok;
  };
  if (ended_) {
    error(QStringLiteral("the program has ended"));
    return;
  }

  if (verb == QLatin1String("open")) {
    if (!needs(1)) return;
    if (!shell_.catalog().find(arg(1))) return error(QStringLiteral("unknown form %1").arg(arg(1)));
    shell_.open(arg(1));
  } else if (verb == QLatin1String("set")) {
    if (!needs(2)) return;
    QWidget* control = actionable(arg(1));
    if (!control) return;
    const QString text = arg(2);
    QSignalBlocker quiet(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      edit->setText(text);
      edit->setCursorPosition(0);
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) {
      QSignalBlocker quietEdit(combo->lineEdit());
      combo->setEditText(text);
    } else if (auto* picker = qobject_cast<QDateTimeEdit*>(control)) {
      QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
      if (!moment.isValid()) moment = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
      if (!moment.isValid()) return error(QStringLiteral("not a date: %1").arg(text));
      if (text.contains('T'))
        picker->setDateTime(moment);
      else
        picker->setDate(moment.date());
    } else {
      return error(QStringLiteral("%1 takes no typed text").arg(arg(1)));
    }
  } else if (verb == QLatin1String("choose")) {
    if (!needs(2)) return;
    QWidget* control = actionable(arg(1));
    if (!control) return;
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      const int index = combo->findText(arg(2), Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (index < 0) return error(QStringLiteral("%1 has no entry %2").arg(arg(1), arg(2)));
      combo->setCurrentIndex(index);
      emit combo->activated(index);
      emit combo->textActivated(combo->itemText(index));
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      const auto items = list->findItems(arg(2), Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (items.isEmpty()) return error(QStringLiteral("%1 has no entry %2").arg(arg(1), arg(2)));
      list->setCurrentItem(items.front());
      emit list->itemClicked(items.front());
    } else {
      return error(QStringLiteral("%1 is not a list").arg(arg(1)));
    }
  } else if (verb == QLatin1String("click")) {
    if (!needs(1)) return;
    QWidget* control = actionable(arg(1));
    if (!control) return;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      button->click();
    } else {
      const QPoint centre = control->rect().center();
      sendMouse(control, QEvent::MouseButtonPress, centre, Qt::LeftButton);
      sendMouse(control, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
    }
  } else if (verb == QLatin1String("enter")) {
    if (!needs(1)) return;
    QWidget* control = actionable(arg(1));
    if (!control) return;
    QWidget* target = control;
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) target = combo->lineEdit();
    target->setFocus(Qt::OtherFocusReason);
    if (qobject_cast<QLineEdit*>(target)) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QApplication::sendEvent(target, &press);
    } else {
      shell_.current()->pressEnter(control);
    }
  } else if (verb == QLatin1String("hover")) {
    if (!needs(1)) return;
    Form* form = shell_.current();
    if (!form) return error(QStringLiteral("no form is open"));
    if (arg(1).isEmpty()) {
      auto point = backgroundPoint(form);
      if (!point) return error(QStringLiteral("the form has no free background"));
      sendMouse(form, QEvent::MouseMove, *point, Qt::NoButton);
    } else {
      QWidget* control = actionable(arg(1));
      if (!control) return;
      sendMouse(control, QEvent::MouseMove, control->rect().center(), Qt::NoButton);
    }
  } else if (verb == QLatin1String("close")) {
    if (!needs(0)) return;
    if (Form* form = shell_.current()) form->close();
  } else if (verb == QLatin1String("now")) {
    if (!needs(1)) return;
    const QDateTime moment = QDateTime::fromString(arg(1), Qt::ISODate);
    if (!moment.isValid()) return error(QStringLiteral("not a moment: %1").arg(arg(1)));
    shell_.fixClock(moment);
  } else if (verb == QLatin1String("tick")) {
    if (!needs(1)) return;
    Form* form = shell_.current();
    if (!form || !form->tick(arg(1))) return error(QStringLiteral("the form has no timer %1").arg(arg(1)));
  } else if (verb == QLatin1String("get")) {
    if (!needs(1)) return;
    Form* form = shell_.current();
    QWidget* control = form ? form->findControl(arg(1)) : nullptr;
    if (!control) return error(QStringLiteral("the form has no control %1").arg(arg(1)));
    reportControl(control);
  } else if (verb == QLatin1String("dump")) {
    if (!needs(0)) return;
    if (Form* form = shell_.current())
      for (QWidget* control : form->controls()) reportControl(control);
  } else {
    return error(QStringLiteral("unknown verb %1").arg(verb));
  }
  settle();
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
    if (button->isCheckable())
      extra << QStringLiteral("\"checked\": %1").arg(boolText(button->isChecked()));
    colour();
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
  QString line = QStringLiteral("{\"control\": %1, \"text\": %2, \"visible\": %3")
                     .arg(jsonString(control->objectName()), jsonString(text),
                          boolText(form && control->isVisibleTo(form)));
  for (const QString& e : extra) line += QStringLiteral(", ") + e;
  line += '}';
  write(line);
}

}  // namespace kelvaro
