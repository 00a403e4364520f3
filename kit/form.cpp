#include "kit/form.h"

#include <QAbstractButton>
#include <QAction>
#include <QAccessible>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <limits>

#include "kit/clickable_label.h"
#include "kit/qt_private/display_label.h"
#include "kit/qt_private/field.h"
#include "base/copied_calculation.h"
#include "base/copied_workbook.h"
#include "kit/language.h"
#include "kit/notes_label.h"
#include "base/numbers.h"
#include "base/version.h"
#include "kit/picture_label.h"
#include "kit/programming_error.h"
#include "base/texts.h"
#include "kit/form_host.h"

namespace kelvaro {

namespace {

// An option button of a group: Tab into the group lands on the selected
// option, as on any desktop (Qt lands on the one that last had the focus).
class OptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    const Qt::FocusReason reason = event->reason();
    const bool byKeys =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (byKeys && autoExclusive() && !isChecked() && parentWidget()) {
      for (auto* other : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->autoExclusive() && other->isChecked() && other->isVisibleTo(window()) &&
            other->isEnabled()) {
          other->setFocus(reason);
          return;
        }
      }
    }
    QRadioButton::focusInEvent(event);
  }
};

}  // namespace

QString arrayName(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

QFont formFont(const QString& family, double points, bool bold) {
  QFont font(faceFor(family));
  font.setPointSizeF(points);
  font.setBold(bold);
#ifdef _WIN32
  // The forms are laid out for text hinted only vertically, as Debian's
  // fontconfig hints it: GDI's full hinting widens Latin text enough to cut
  // a designed field's ship name short. Vertical hinting takes Qt's
  // DirectWrite engine on Windows, and the same advances as on Debian
  // offscreen.
  font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
  return font;
}

Form::Form(FormHost& host, const Window& window) : QWidget(nullptr), host_(host), name_(window.name) {
  setObjectName(window.name);
  setWindowTitle(translated(window.caption));
  setWindowIcon(artwork::windowIcon());
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  if (window.resizable) {
    // Never smaller than designed, so that nothing is cut off; enlarged,
    // the controls keep their designed places in the middle of the window
    // (see resizeEvent, and layOutAsDesigned).
    flags |= Qt::WindowMaximizeButtonHint;
    resizable_ = true;
    setMinimumSize(window.size);
    resize(window.size);
  } else {
    setFixedSize(window.size);
  }
  setWindowFlags(flags);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, window.background);
  setPalette(pal);
  // The form fills its own background (see paintEvent).
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

Form::~Form() {
  // Qt hides a window while it takes it apart, and a field that loses the
  // focus then still signals (an editable list reports the entry typed into
  // it). By then the form's own part is gone: nothing of it may answer.
  disconnect(focusWatch_);
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

QWidget* Form::findControl(const QString& name) const {
  // From the last made: a row is declared right after its controls are made.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if ((*it)->objectName() == name) return *it;
  return nullptr;
}

QWidget* Form::control(const QString& name) const {
  QWidget* w = findControl(name);
  if (!w) programmingError(QStringLiteral("the form %1 has no control %2").arg(name_, name));
  return w;
}

void Form::wrongKind(const QString& name, const char* kind) const {
  programmingError(QStringLiteral("the control %1 of the form %2 is no %3").arg(name, name_, QLatin1String(kind)));
}

QWidget* Form::host(QWidget* parent) { return parent ? parent : this; }

void Form::adopt(QWidget* widget, const QString& name, QRect geometry, QWidget* parent) {
  // Controls are made inside their frame: moving a made widget into a
  // parent costs more than making it there.
  if (widget->parentWidget() != host(parent)) widget->setParent(host(parent));
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  controls_.push_back(widget);
}

QLabel* Form::addLabel(const QString& name, const QString& text, QRect geometry, QWidget* parent) {
  auto* label = new QLabel(host(parent));
  // The format before the text: a label given its text first lays it out
  // again when the format changes.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setText(translated(text));
  adopt(label, name, geometry, parent);
  return label;
}

ClickableLabel* Form::addClickable(const QString& name, const QString& caption, QRect geometry, QWidget* parent) {
  auto* label = new ClickableLabel(translated(caption), host(parent));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  adopt(label, name, geometry, parent);
  return label;
}

QLineEdit* Form::addText(const QString& name, const QString& text, QRect geometry, QWidget* parent) {
  auto* edit = new Field(host(parent));
  // No limit on what may be typed or pasted: the readings take any text.
  // (Set before the text, which is then laid out once.)
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setText(text);
  adopt(edit, name, geometry, parent);
  edit->installEventFilter(this);
  return edit;
}

QPushButton* Form::addButton(const QString& name, const QString& caption, QRect geometry, QWidget* parent) {
  auto* button = new QPushButton(translated(caption), host(parent));
  button->setAutoDefault(false);
  adopt(button, name, geometry, parent);
  return button;
}

QRadioButton* Form::addOption(const QString& name, const QString& caption, QRect geometry, QWidget* parent) {
  auto* option = new OptionButton(translated(caption), host(parent));
  adopt(option, name, geometry, parent);
  return option;
}

QComboBox* Form::addCombo(const QString& name, const QString& text, QRect geometry, QWidget* parent) {
  auto* combo = new QComboBox(host(parent));
  // Editable through a field of its own: making a list editable builds its
  // pop-up at once, while a list given its field builds the pop-up (with the
  // same look) when it is first needed. The field comes with a completer so
  // that the list does not make one over its entries.
  auto* field = new Field;
  field->setPalette(combo->palette());
  field->setMaxLength(std::numeric_limits<int>::max());
  field->setCompleter(new QCompleter(field));
  combo->setLineEdit(field);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // What is typed stays as typed: the lists match their entries exactly, and
  // Qt's completion would turn "l45x45x6" or "0.7mpa" into an entry.
  combo->setCompleter(nullptr);
  combo->setMaxVisibleItems(16);
  combo->setEditText(translated(text));
  adopt(combo, name, geometry, parent);
  combo->lineEdit()->installEventFilter(this);
  combo->installEventFilter(this);  // keys reach the field through the list
  return combo;
}

QGroupBox* Form::addFrame(const QString& name, const QString& caption, QRect geometry, QWidget* parent) {
  auto* frame = new QGroupBox(translated(caption), host(parent));
  adopt(frame, name, geometry, parent);
  return frame;
}

UnitLabel* Form::addUnit(const QString& name, const QString& base, QRect geometry, QWidget* parent) {
  auto* unit = new UnitLabel(translated(base), host(parent));
  adopt(unit, name, geometry, parent);
  return unit;
}

QLabel* Form::addRaised(const QString& name, const QString& digit, UnitLabel* base, int after) {
  QLabel* raised = addLabel(name, digit, base->geometry(), base->parentWidget());
  base->raise(raised, after);
  raised->setProperty(kRaisedProperty, true);
  return raised;
}

QLabel* Form::addTitle(const QString& text, QRect geometry, const QColor& color, const QString& name) {
  QLabel* title = addLabel(name, text, geometry);
  title->setFont(formFont(QStringLiteral("华文新魏"), 21.75, true));
  title->setAlignment(Qt::AlignCenter);
  setTextColor(title, color);
  return title;
}

NotesLabel* Form::addNotes(const QString& name, const QString& text, QRect geometry, QWidget* parent) {
  auto* label = new NotesLabel(translated(text), host(parent));
  adopt(label, name, geometry, parent);
  return label;
}

PictureLabel* Form::addPicture(const QString& name, artwork::Picture picture, QRect geometry, QWidget* parent) {
  auto* label = new PictureLabel(std::move(picture), host(parent));
  adopt(label, name, geometry, parent);
  return label;
}

void Form::addControl(QWidget* widget, const QString& name, QRect geometry, QWidget* parent) {
  adopt(widget, name, geometry, parent);
  // A date picker's keys reach its text through the picker.
  if (qobject_cast<QAbstractSpinBox*>(widget)) widget->installEventFilter(this);
}

QString Form::text(const QString& name) const {
  QWidget* w = control(name);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title();
  return {};
}

void Form::setText(const QString& name, const QString& text) {
  QWidget* w = control(name);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(text);
    edit->setCursorPosition(0);
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->setEditText(text);
  } else if (auto* display = qobject_cast<DisplayLabel*>(w)) {
    display->setShown(text);
  } else if (auto* clickable = qobject_cast<ClickableLabel*>(w)) {
    clickable->setCaption(translated(text));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(translated(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(translated(text));
  } else if (w) {
    programmingError(QStringLiteral("the control %1 of the form %2 takes no text").arg(name, name_));
  }
}

void Form::addEntry(QComboBox* list, const QString& entry) { list->addItem(translated(entry), entry); }

void Form::showPrompt(QComboBox* list, const QString& prompt) {
  list->setCurrentIndex(-1);
  list->setEditText(translated(prompt));
}

QString Form::chosenEntry(const QString& name) const {
  auto* list = get<QComboBox>(name);
  if (!list) return {};
  const QString shown = list->currentText();
  const int index = list->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  return index >= 0 ? list->itemData(index).toString() : shown;
}

void Form::emptyFields(std::initializer_list<const char*> names) {
  for (const char* name : names) setText(QString::fromUtf8(name), QString());
}

std::string Form::numberText(const QString& name) const {
  if (std::find(read_.begin(), read_.end(), name) == read_.end()) read_.push_back(name);
  return text(name).toStdString();
}

double Form::readNumber(const QString& name) const { return readLenient(numberText(name)); }

void Form::markUnread() {
  for (const QString& name : read_) {
    QWidget* w = findControl(name);
    auto* combo = qobject_cast<QComboBox*>(w);
    auto* field = qobject_cast<Field*>(combo ? combo->lineEdit() : w);
    if (!field) continue;
    const std::string typed = field->text().toStdString();
    const LenientReading reading = readLenientPart(typed);
    if (reading.read >= typed.size()) {
      field->markUnread(std::numeric_limits<int>::max(), QString());
      continue;
    }
    // The number as the calculation took it; a number beyond the range of a
    // double has no text, and is told as it was typed, without blanks.
    const QString readPart = qstring(std::string_view(typed).substr(0, reading.read));
    QString readAs = qstring(toText(reading.value));
    if (!isShowable(reading.value)) readAs = QString(readPart).remove(u' ').remove(u'\t').remove(u'\n');
    field->markUnread(static_cast<int>(readPart.size()), translated(KV_TR("Kelvaro", "按 %1 计算")).arg(readAs));
  }
  lastRead_ = std::move(read_);
  read_.clear();
}

void Form::onBackgroundHover(std::function<void()> handler) { backgroundHover_ = std::move(handler); }

void Form::addTimer(const QString& name, int milliseconds, std::function<void()> handler) {
  auto* timer = new QTimer(this);
  timer->setObjectName(name);
  timer->setInterval(milliseconds);
  connect(timer, &QTimer::timeout, this, std::move(handler));
  if (host_.timersRun()) timer->start();
}

void Form::setFrameButton(QWidget* frame, QPushButton* button) { frameButtons_.emplace_back(frame, button); }

QPushButton* Form::enterButton(QWidget* focus) const {
  if (auto* button = qobject_cast<QPushButton*>(focus)) return button;
  // The innermost frame with a calculation of its own, where the focus
  // stands in one; a frame's calculation is never handed to another.
  for (QWidget* w = focus; w && w != this; w = w->parentWidget())
    for (const auto& [frame, button] : frameButtons_)
      if (frame == w) return button;
  return defaultButton_;
}

void Form::pressEnter(QWidget* focus) {
  QPushButton* button = enterButton(focus);
  if (button && button->isEnabled() && button->isVisible()) button->click();
}

void Form::declareRow(Row row) {
  if (row.fields.empty()) programmingError(QStringLiteral("a row of the form %1 has no field").arg(name_));
  RowControls controls{nullptr, {}, nullptr, row.role};
  if (!row.caption.empty()) controls.caption = get<QLabel>(qstring(row.caption));
  for (const std::string& field : row.fields)
    if (QWidget* w = control(qstring(field))) controls.fields.push_back(w);
  if (!row.unit.empty()) controls.unit = get<QLabel>(qstring(row.unit));
  if (row.frame.empty() && !controls.fields.empty())
    if (QGroupBox* frame = frameOf(controls.fields.front())) row.frame = frame->objectName().toStdString();
  if (!row.frame.empty()) controls.frame = get<QGroupBox>(qstring(row.frame));
  if (!row.title.empty()) controls.title = translated(qstring(row.title));
  rows_.push_back(std::move(row));
  rowControls_.push_back(std::move(controls));
  // Each caption is its row's first field's buddy: the label a screen
  // reader relates the field to. Told only while assistive technology
  // listens, which is all a buddy serves here (no caption has a mnemonic);
  // for a form already open when it starts listening, then.
  static const bool observed = [] {
    struct Observer : QAccessible::ActivationObserver {
      void accessibilityActiveChanged(bool active) override {
        if (!active) return;
        // A form is its own window, or scrolled in one (shell/whole_window.h).
        for (QWidget* w : QApplication::allWidgets())
          if (auto* form = qobject_cast<Form*>(w)) form->tellBuddies();
      }
    };
    QAccessible::installActivationObserver(new Observer);
    return true;
  }();
  (void)observed;
  if (QAccessible::isActive()) tellBuddies();
}

void Form::tellBuddies() {
  for (const RowControls& row : rowControls_)
    if (row.caption && !row.fields.empty() && row.caption->buddy() != row.fields.front())
      row.caption->setBuddy(row.fields.front());
}

ShownUnit Form::shownUnit(const QLabel* label) {
  if (!label) return {};
  ShownUnit unit{label->text().toStdString()};
  if (auto* raised = qobject_cast<const UnitLabel*>(label))
    for (QLabel* digit : raised->digits())
      unit.raised.push_back(
          {std::size_t(label->text().left(raised->digitAt(digit)).toUtf8().size()), digit->text().toStdString()});
  return unit;
}

void Form::declareOptions(OptionRow options) {
  OptionControls controls;
  if (!options.caption.empty()) controls.caption = get<QLabel>(qstring(options.caption));
  for (const std::string& name : options.options)
    if (auto* option = get<QRadioButton>(qstring(name))) controls.options.push_back(option);
  if (!controls.options.empty()) controls.frame = frameOf(controls.options.front());
  optionControls_.push_back(std::move(controls));
}

void Form::declareNote(const std::string& label) {
  if (auto* shown = get<QLabel>(qstring(label))) notes_.push_back({shown, frameOf(shown)});
}

QGroupBox* Form::frameOf(const QWidget* control) const {
  for (QWidget* w = control ? control->parentWidget() : nullptr; w && w != this; w = w->parentWidget())
    if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame;
  return nullptr;
}

CalculationRecord Form::snapshot(const Calculation& calculation, bool results, const std::vector<QString>& written,
                                 const std::vector<std::pair<QString, double>>& computed) const {
  // A frame with results of its own belongs to the calculation that writes
  // them; one without goes with every calculation.
  const auto hasResults = [this](const QGroupBox* frame) {
    for (const RowControls& row : rowControls_)
      if (row.role == Role::Result && row.frame == frame) return true;
    return std::any_of(notes_.begin(), notes_.end(), [frame](const NoteControl& n) { return n.frame == frame; });
  };
  const auto covered = [&](const QGroupBox* frame) {
    return calculation.frame.isEmpty() || (frame && frame->objectName() == calculation.frame) || !hasResults(frame);
  };
  CalculationRecord record{windowTitle().toStdString()};
  const auto add = [&record](RecordRow::Kind kind, const QGroupBox* frame, CopiedRow shown) {
    record.rows.push_back({kind, frame ? frame->objectName().toStdString() : std::string(),
                           frame ? frame->title().trimmed().toStdString() : std::string(), std::move(shown)});
  };
  // Of a row, the fields shown.
  for (const RowControls& row : rowControls_) {
    if (!covered(row.frame) || (row.role == Role::Result && !results)) continue;
    std::vector<std::string> values;
    // Beside each text, an input's number as the lenient reading took it,
    // where the last calculation read one, and a result's as computed.
    std::vector<std::optional<double>> numbers;
    for (QWidget* w : row.fields) {
      if (!w->isVisibleTo(this)) continue;
      const QString name = w->objectName();
      QString shown = text(name);
      if (auto* picker = qobject_cast<QDateTimeEdit*>(w)) shown = picker->text();
      values.push_back(shown.toStdString());
      std::optional<double> number;
      if (row.role == Role::Result) {
        const auto found =
            std::find_if(computed.begin(), computed.end(), [&](const auto& c) { return c.first == name; });
        if (found != computed.end()) number = found->second;
      } else if (std::find(lastRead_.begin(), lastRead_.end(), name) != lastRead_.end()) {
        number = readLenient(values.back());
      }
      numbers.push_back(number);
    }
    if (values.empty()) continue;
    const QString caption = row.caption ? row.caption->text() : row.title;
    add(row.role == Role::Result ? RecordRow::Kind::Result : RecordRow::Kind::Input, row.frame,
        copiedRow(caption.toStdString(), std::move(values), shownUnit(row.unit)));
    record.rows.back().numbers = std::move(numbers);
  }
  for (const OptionControls& group : optionControls_) {
    if (!covered(group.frame)) continue;
    for (const QRadioButton* option : group.options) {
      if (!option->isChecked() || !option->isVisibleTo(this)) continue;
      const std::string caption = group.caption ? group.caption->text().toStdString() : std::string();
      add(RecordRow::Kind::Option, group.frame, copiedRow(caption, {option->text().toStdString()}, {}));
    }
  }
  const auto* asked = calculation.frame.isEmpty() ? nullptr : findChild<QGroupBox*>(calculation.frame);
  for (const auto& [caption, choice] : calculation.choices)
    add(RecordRow::Kind::Option, asked, copiedRow(caption.toStdString(), {choice.toStdString()}, {}));
  // A note only as this calculation wrote it: one left from an earlier
  // calculation may speak of other data (a formula fitted to another table).
  if (results)
    for (const NoteControl& note : notes_)
      if (covered(note.frame) && note.label->isVisibleTo(this) && !note.label->text().trimmed().isEmpty() &&
          std::find(written.begin(), written.end(), note.label->objectName()) != written.end())
        add(RecordRow::Kind::Note, note.frame, {note.label->text().trimmed().toStdString()});
  return record;
}

void Form::recordCalculation(const Calculation& calculation, std::vector<std::string> messages,
                             const std::vector<QString>& written,
                             const std::vector<std::pair<QString, double>>& computed) {
  CalculationRecord record = snapshot(calculation, true, written, computed);
  record.name = name_.toStdString();
  const QDateTime now = host_.now();
  // Local time with its offset, so that the moment is unambiguous anywhere;
  // "+00:00" rather than "Z", which would read as a time given in UTC.
  const int offset = now.offsetFromUtc() / 60;
  record.time = (now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
                 QStringLiteral("%1:%2")
                     .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                     .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0')))
                    .toStdString();
  record.program = "Kelvaro";
  record.version = std::string(kVersion);
  record.language = currentLanguage() == Language::English ? "en" : "zh";
  record.tables = calculation.tables;
  // Stopped: a message, and none of the calculation's results written.
  bool wroteResult = false;
  for (const RowControls& row : rowControls_) {
    if (row.role != Role::Result) continue;
    for (const QWidget* field : row.fields)
      if (std::find(written.begin(), written.end(), field->objectName()) != written.end()) wroteResult = true;
  }
  record.stopped = !messages.empty() && !wroteResult;
  if (record.stopped) {
    std::erase_if(record.rows, [](const RecordRow& row) {
      return row.kind == RecordRow::Kind::Result || row.kind == RecordRow::Kind::Note;
    });
    record.tables.clear();  // a row looked up goes with the results it gave
  }
  record.messages = std::move(messages);
  record_ = std::move(record);
  recorded_ = calculation;
}

QKeySequence Form::copyCalculationKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }

void Form::copyCalculation() {
  std::vector<CopiedRow> copied;
  std::vector<CopiedRow> said;  // what the copy says of itself, under the title
  const auto say = [&said](const QString& line) {
    said.push_back({.caption = line.toStdString(), .kind = CopiedRow::Kind::Note});
  };
  if (record_) {
    copied = copiedRows(*record_);
    if (record_->stopped) say(translated(KV_TR("Kelvaro", "计算因提示中止，未得出结果")));
    for (const std::string& message : record_->messages)
      say(translated(KV_TR("Kelvaro", "提示：%1")).arg(qstring(message).trimmed()));
    if (!sameInputs(*record_, snapshot(recorded_, false))) say(translated(KV_TR("Kelvaro", "输入已改动，未重新计算")));
  } else {
    copied = copiedRows(snapshot({}, false));
    say(translated(KV_TR("Kelvaro", "未计算")));
  }
  if (copied.empty()) return;
  copied.insert(copied.begin(), said.begin(), said.end());
  const std::string title = windowTitle().toStdString();
  auto* data = new QMimeData;
  data->setText(qstring(copiedText(title, copied)));
  data->setHtml(qstring(copiedHtml(title, copied)));
#ifndef Q_OS_WIN
  // LibreOffice Calc reads the HTML only after asking its import options;
  // its own workbook format it takes first, and as written. On Windows Qt
  // offers the HTML as "HTML Format", which Excel and WPS read with their
  // number formats and Calc without a question, so that is all there.
  const std::string workbook = copiedWorkbook(title, copied);
  data->setData(QString::fromLatin1(kWorkbookMimeType), QByteArray(workbook.data(), qsizetype(workbook.size())));
#endif
  QGuiApplication::clipboard()->setMimeData(data);
}

void Form::setBackgroundPicture(artwork::Picture picture) {
  background_ = std::move(picture);
  update();
}

void Form::showPointer(QWidget* control) {
  control->setCursor(artwork::pointer(control->devicePixelRatioF()));
  pointerControls_.push_back(control);
}

void Form::drawPointers() {
  for (QWidget* control : pointerControls_) {
    const qreal ratio = artwork::drawnAt(control->devicePixelRatioF());
    if (control->cursor().pixmap().devicePixelRatio() != ratio) control->setCursor(artwork::pointer(ratio));
  }
}

void Form::setTextColor(QWidget* control, const QColor& color) {
  QPalette pal = control->palette();
  pal.setColor(QPalette::WindowText, color);
  pal.setColor(QPalette::ButtonText, color);
  pal.setColor(QPalette::Text, color);
  control->setPalette(pal);
}

QColor Form::textColor(const QWidget* control) {
  if (qobject_cast<const QAbstractButton*>(control)) return control->palette().color(QPalette::ButtonText);
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control))
    return control->palette().color(QPalette::Text);
  return control->palette().color(QPalette::WindowText);
}

void Form::setFaceColor(QWidget* control, const QColor& color) {
  QPalette pal = control->palette();
  pal.setColor(QPalette::Button, color);
  pal.setColor(QPalette::Window, color);
  control->setPalette(pal);
  if (qobject_cast<QLabel*>(control)) control->setAutoFillBackground(true);
}

void Form::setBold(QWidget* control, bool bold) {
  QFont font = control->font();
  font.setBold(bold);
  control->setFont(font);
}

bool Form::event(QEvent* event) {
  // The pointer is a picture too, drawn for the ratio of the screen the form
  // is on: known for sure once the form is shown, and changed when the form
  // is moved to another screen.
  if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) drawPointers();
  return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
  // The close box of the one open form ends the program.
  event->accept();
  host_.end();
}

void Form::contextMenuEvent(QContextMenuEvent* event) {
  // Reached from the background, and from the controls with no menu of
  // their own (labels, buttons, frames); fields keep theirs.
  bool hasField = false;
  for (QWidget* w : controls_)
    if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateTimeEdit*>(w)) &&
        w->isVisibleTo(this))
      hasField = true;
  if (!hasField) return QWidget::contextMenuEvent(event);
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy = menu->addAction(translated(KV_TR("Kelvaro", "复制计算内容")), this, &Form::copyCalculation);
  // Shown beside the entry: the key is the form's own (keyPressEvent).
  copy->setShortcut(copyCalculationKey());
  copy->setShortcutVisibleInContextMenu(true);
  menu->popup(event->globalPos());
}

void Form::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    pressEnter(focusWidget());
    return;
  }
  // Ctrl+C where no text is selected: on a button, an option, the form.
  if (event->matches(QKeySequence::Copy) || QKeySequence(event->keyCombination()) == copyCalculationKey()) {
    copyCalculation();
    return;
  }
  // The keys of the back and exit controls, wherever no control took them.
  const QKeySequence pressed(event->keyCombination());
  for (const auto& [control, keys] : controlKeys_) {
    if (keys.contains(pressed)) {
      activate(control);
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void Form::pressedBy(QWidget* control, const QList<QKeySequence>& keys, const QString& names) {
  controlKeys_.emplace_back(control, keys);
  control->setToolTip(names);
}

void Form::mouseMoveEvent(QMouseEvent* event) {
  // Only a move over the form itself counts as the background: moves that a
  // control passed on still lie over that control.
  if (!childAt(event->position().toPoint()) && backgroundHover_) backgroundHover_();
  QWidget::mouseMoveEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A laid-out form keeps its controls in the middle by its layout.
  if (!resizable_ || layout()) return;
  const QSize spare = (size() - minimumSize()).expandedTo(QSize(0, 0));
  const QPoint offset(spare.width() / 2, spare.height() / 2);
  if (offset == offset_) return;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) child->move(child->pos() + offset - offset_);
  offset_ = offset;
}

void Form::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!background_)
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
  else
    painter.drawPixmap(QPointF(0, 0), background_(size(), artwork::deviceRatio(painter)));
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  // What the form's fields leave to the form: the keys that reach a whole
  // calculation.
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
        // Enter in an input field presses the default button, as in a dialog.
        pressEnter(qobject_cast<QWidget*>(watched));
        return true;
      }
      // Ctrl+Shift+C copies the calculation, whatever is selected.
      if (QKeySequence(key->keyCombination()) == copyCalculationKey()) {
        copyCalculation();
        return true;
      }
      // Ctrl+C in a field with no text selected copies the calculation;
      // with a selection it copies that, as always.
      if (key->matches(QKeySequence::Copy)) {
        const QLineEdit* edit = editorOf(watched);
        if (edit && !edit->hasSelectedText()) {
          copyCalculation();
          return true;
        }
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kelvaro
