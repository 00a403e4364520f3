#include "bench/floor_form.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "kit/form.h"
#include "kit/picture_label.h"

namespace kelvaro {
namespace {

// A Qt class of widget as the plan makes it: how to make one, and which of
// its properties (in the order they are set, the texts last) decide how it
// paints. Only those that differ from a fresh widget of the class are set.
struct Kind {
  const QMetaObject* type;
  QWidget* (*make)(QWidget* parent);
  std::vector<const char*> properties;
  bool holdsControls = false;  // its children are the form's, not its own parts
};

template <class W>
QWidget* make(QWidget* parent) {
  return new W(parent);
}

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> table = {
      // The picture before the text: each clears the other. (A clicked
      // label, which takes the focus, is read as the plain label it is
      // drawn as.)
      {&QLabel::staticMetaObject,
       make<QLabel>,
       {"textFormat", "wordWrap", "alignment", "indent", "margin", "frameShape", "frameShadow", "lineWidth", "pixmap",
        "text"}},
      {&QLineEdit::staticMetaObject, make<QLineEdit>, {"alignment", "readOnly", "text"}},
      {&QPushButton::staticMetaObject, make<QPushButton>, {"icon", "iconSize", "text"}},
      {&QRadioButton::staticMetaObject, make<QRadioButton>, {"text", "checked"}},
      // Its entries and its field: see readList.
      {&QComboBox::staticMetaObject, make<QComboBox>, {}},
      {&QGroupBox::staticMetaObject, make<QGroupBox>, {"alignment", "flat", "title"}, true},
      {&QCalendarWidget::staticMetaObject,
       make<QCalendarWidget>,
       {"gridVisible", "verticalHeaderFormat", "horizontalHeaderFormat", "selectedDate"}},
      {&QDateTimeEdit::staticMetaObject,
       make<QDateTimeEdit>,
       {"displayFormat", "calendarPopup", "minimumDateTime", "maximumDateTime", "dateTime"}},
      // Any other widget (one that paints itself, a box of keys) stands as
      // a plain QWidget.
      {&QWidget::staticMetaObject, make<QWidget>, {}, true},
  };
  return table;
}

// The nearest Qt class of a widget decides what it is read as.
const Kind& kindOf(const QWidget& widget) {
  for (const QMetaObject* type = widget.metaObject(); type; type = type->superClass())
    for (const Kind& kind : kinds())
      if (kind.type == type) return kind;
  return kinds().back();  // every widget is a QWidget
}

using Step = std::function<void(QWidget*)>;

// The properties of `widget` that differ from a fresh one of its kind, as
// steps that set them.
std::vector<Step> readProperties(const QWidget& widget, const Kind& kind) {
  std::unique_ptr<QWidget> fresh(kind.make(nullptr));
  std::vector<Step> steps;
  for (const char* name : kind.properties) {
    const int index = kind.type->indexOfProperty(name);
    if (index < 0) throw std::logic_error(std::string("no property ") + name);
    const QMetaProperty property = kind.type->property(index);
    QVariant value = property.read(&widget);
    if (value == property.read(fresh.get())) continue;
    steps.push_back([property, value](QWidget* made) { property.write(made, value); });
  }
  return steps;
}

// An editable list is given a field rather than made editable, which builds
// its pop-up at once: the cheaper of Qt's two ways. A list that completes
// nothing (the program's) has a field that comes with a completer of its
// own, so that the list does not make one over its entries first.
Step readList(const QComboBox& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
  return [items, editable = list.isEditable(), completes = list.completer() != nullptr,
          text = list.currentText()](QWidget* made) {
    auto* combo = static_cast<QComboBox*>(made);
    combo->addItems(items);
    if (editable) {
      auto* field = new QLineEdit;
      if (!completes) field->setCompleter(new QCompleter(field));
      combo->setLineEdit(field);
      if (!completes) combo->setCompleter(nullptr);
      combo->setEditText(text);
    } else {
      combo->setCurrentText(text);
    }
  };
}

// The labels of the program that paint themselves: a picture control, whose
// plain label is given the picture it draws (drawn once, here), and the
// notes label, whose plain label is given the lines it shows (wrapped by the
// plain label's rules, so not drawn alike: see unlike()).
std::optional<Step> readSelfPainted(const QWidget& widget) {
  if (const auto* picture = qobject_cast<const PictureLabel*>(&widget))
    return [drawn = picture->picture()(picture->size(), artwork::drawnAt(picture->devicePixelRatioF()))](
               QWidget* made) { static_cast<QLabel*>(made)->setPixmap(drawn); };
  const auto* label = qobject_cast<const NotesLabel*>(&widget);
  if (!label) return std::nullopt;
  return [shown = notesAsShown(label->text())](QWidget* made) {
    auto* plain = static_cast<QLabel*>(made);
    plain->setWordWrap(true);
    plain->setText(shown);
  };
}

// What every widget was given itself (its font and colours, not what it
// inherits), its place, and whether it is hidden or disabled.
std::function<QWidget*(QWidget*)> readWidget(const QWidget& widget, const Kind& kind) {
  std::optional<QFont> font;
  if (widget.testAttribute(Qt::WA_SetFont)) font = widget.font();
  std::optional<QPalette> palette;
  if (widget.testAttribute(Qt::WA_SetPalette)) palette = widget.palette();
  std::vector<Step> steps = readProperties(widget, kind);
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) steps.push_back(readList(*list));
  if (auto own = readSelfPainted(widget)) steps.push_back(*own);
  return [make = kind.make, steps = std::move(steps), font, palette, fill = widget.autoFillBackground(),
          geometry = widget.geometry(), hidden = widget.isHidden(),
          disabled = widget.testAttribute(Qt::WA_ForceDisabled)](QWidget* parent) {
    QWidget* made = make(parent);
    if (font) made->setFont(*font);
    if (palette) made->setPalette(*palette);
    if (fill) made->setAutoFillBackground(true);
    for (const Step& step : steps) step(made);
    if (disabled) made->setEnabled(false);
    made->setGeometry(geometry);
    if (hidden) made->hide();
    return made;
  };
}

}  // namespace

FloorPlan::FloorPlan(const Form& form) {
  window_ = [flags = form.windowFlags(), title = form.windowTitle(), icon = form.windowIcon(),
             fixed = form.minimumSize() == form.maximumSize(), size = form.size(), palette = form.palette(),
             picture = form.backgroundPicture() ? form.backgroundPicture()(form.size(), form.devicePixelRatioF())
                                                : QPixmap()] {
    auto window = std::make_unique<QWidget>(nullptr, flags);
    window->setWindowTitle(title);
    window->setWindowIcon(icon);
    QPalette colours = palette;
    if (!picture.isNull()) colours.setBrush(QPalette::Window, QBrush(picture));
    window->setPalette(colours);
    if (fixed)
      window->setFixedSize(size);
    else
      window->resize(size);
    return window;
  };
  // Depth first, parents before their children, as the form made them.
  std::function<void(const QWidget&, int)> read = [&](const QWidget& holder, int parent) {
    for (QObject* child : holder.children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (!widget || widget->isWindow()) continue;
      const Kind& kind = kindOf(*widget);
      parts_.push_back({parent, kind.type->className(), readWidget(*widget, kind)});
      const bool paintsItself = kind.type == &QWidget::staticMetaObject && typeid(*widget) != typeid(QWidget);
      if (paintsItself || qobject_cast<const NotesLabel*>(widget) || qobject_cast<const UnitLabel*>(widget))
        unlike_.push_back(QRect(widget->mapTo(&form, QPoint()), widget->size()));
      if (kind.holdsControls) read(*widget, int(parts_.size()) - 1);
    }
  };
  read(form, -1);
}

std::unique_ptr<QWidget> FloorPlan::build() const {
  std::unique_ptr<QWidget> window = window_();
  std::vector<QWidget*> made;
  made.reserve(parts_.size());
  for (const Part& part : parts_) made.push_back(part.make(part.parent < 0 ? window.get() : made[part.parent]));
  return window;
}

std::map<std::string, int> FloorPlan::census() const {
  std::map<std::string, int> counts;
  for (const Part& part : parts_) ++counts[part.kind];
  return counts;
}

}  // namespace kelvaro
