#include "bench/floor_form.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <typeinfo>

#include "shell/form.h"

namespace kelvaro {
namespace {

using Make = std::function<QWidget*(QWidget* parent)>;

// What each Qt class of widget takes from the form's widget: its texts,
// pictures and the settings that change how it paints. Set in the order a
// plain program would, the texts last.
Make readLabel(const QWidget& widget) {
  const auto& label = static_cast<const QLabel&>(widget);
  // The one label of the program that paints itself is the notes label: a
  // plain label is given the lines it shows.
  const bool notes = typeid(widget) != typeid(QLabel);
  return [format = label.textFormat(), wrap = notes || label.wordWrap(), alignment = label.alignment(),
          indent = label.indent(), margin = label.margin(), frame = label.frameStyle(), line = label.lineWidth(),
          text = notes ? notesAsShown(label.text()) : label.text(), picture = label.pixmap()](QWidget* parent) {
    auto* made = new QLabel(parent);
    made->setTextFormat(format);
    made->setWordWrap(wrap);
    made->setAlignment(alignment);
    made->setIndent(indent);
    made->setMargin(margin);
    made->setFrameStyle(frame);
    made->setLineWidth(line);
    if (picture.isNull())
      made->setText(text);
    else
      made->setPixmap(picture);
    return made;
  };
}

Make readField(const QWidget& widget) {
  const auto& field = static_cast<const QLineEdit&>(widget);
  return [alignment = field.alignment(), readOnly = field.isReadOnly(), text = field.text()](QWidget* parent) {
    auto* made = new QLineEdit(parent);
    made->setAlignment(alignment);
    made->setReadOnly(readOnly);
    made->setText(text);
    return made;
  };
}

Make readButton(const QWidget& widget) {
  const auto& button = static_cast<const QPushButton&>(widget);
  return [text = button.text(), icon = button.icon(), iconSize = button.iconSize()](QWidget* parent) {
    auto* made = new QPushButton(text, parent);
    if (!icon.isNull()) {
      made->setIcon(icon);
      made->setIconSize(iconSize);
    }
    return made;
  };
}

Make readOption(const QWidget& widget) {
  const auto& option = static_cast<const QRadioButton&>(widget);
  return [text = option.text(), checked = option.isChecked()](QWidget* parent) {
    auto* made = new QRadioButton(text, parent);
    made->setChecked(checked);
    return made;
  };
}

Make readList(const QWidget& widget) {
  const auto& list = static_cast<const QComboBox&>(widget);
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
  return [items, editable = list.isEditable(), text = list.currentText()](QWidget* parent) {
    auto* made = new QComboBox(parent);
    made->addItems(items);
    if (editable) {
      // Given a field rather than made editable, which builds the pop-up at
      // once: the cheaper of Qt's two ways to an editable list.
      made->setLineEdit(new QLineEdit);
      made->setEditText(text);
    } else {
      made->setCurrentText(text);
    }
    return made;
  };
}

Make readFrame(const QWidget& widget) {
  const auto& frame = static_cast<const QGroupBox&>(widget);
  return [title = frame.title(), alignment = frame.alignment(), flat = frame.isFlat()](QWidget* parent) {
    auto* made = new QGroupBox(title, parent);
    made->setAlignment(alignment);
    made->setFlat(flat);
    return made;
  };
}

Make readMonth(const QWidget& widget) {
  const auto& month = static_cast<const QCalendarWidget&>(widget);
  return [grid = month.isGridVisible(), vertical = month.verticalHeaderFormat(),
          horizontal = month.horizontalHeaderFormat(), date = month.selectedDate()](QWidget* parent) {
    auto* made = new QCalendarWidget(parent);
    made->setGridVisible(grid);
    made->setVerticalHeaderFormat(vertical);
    made->setHorizontalHeaderFormat(horizontal);
    made->setSelectedDate(date);
    return made;
  };
}

Make readPicker(const QWidget& widget) {
  const auto& picker = static_cast<const QDateTimeEdit&>(widget);
  return [format = picker.displayFormat(), popup = picker.calendarPopup(), earliest = picker.minimumDateTime(),
          latest = picker.maximumDateTime(), moment = picker.dateTime()](QWidget* parent) {
    auto* made = new QDateTimeEdit(parent);
    made->setDisplayFormat(format);
    made->setCalendarPopup(popup);
    made->setDateTimeRange(earliest, latest);
    made->setDateTime(moment);
    return made;
  };
}

// Any other widget (one that paints itself, a box of keys) stands as a
// plain QWidget.
Make readPlain(const QWidget&) {
  return [](QWidget* parent) { return new QWidget(parent); };
}

struct Kind {
  const QMetaObject* type;
  Make (*read)(const QWidget&);
  bool holdsControls;  // its children are the form's, not its own parts
};

// The nearest Qt class of a widget decides what it is read as.
const Kind& kindOf(const QWidget& widget) {
  static const std::map<const QMetaObject*, Kind> kinds = [] {
    const Kind table[] = {
        {&QLabel::staticMetaObject, readLabel, false},
        {&QLineEdit::staticMetaObject, readField, false},
        {&QPushButton::staticMetaObject, readButton, false},
        {&QRadioButton::staticMetaObject, readOption, false},
        {&QComboBox::staticMetaObject, readList, false},
        {&QGroupBox::staticMetaObject, readFrame, true},
        {&QCalendarWidget::staticMetaObject, readMonth, false},
        {&QDateTimeEdit::staticMetaObject, readPicker, false},
        {&QWidget::staticMetaObject, readPlain, true},
    };
    std::map<const QMetaObject*, Kind> byType;
    for (const Kind& kind : table) byType.emplace(kind.type, kind);
    return byType;
  }();
  for (const QMetaObject* type = widget.metaObject(); type; type = type->superClass())
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
  return kinds.at(&QWidget::staticMetaObject);  // every widget is one
}

// The settings every widget shares, read off the form's widget: what it was
// given itself (its font and colours), not what it inherits.
Make withCommon(const QWidget& widget, Make make) {
  std::optional<QFont> font;
  if (widget.testAttribute(Qt::WA_SetFont)) font = widget.font();
  std::optional<QPalette> palette;
  if (widget.testAttribute(Qt::WA_SetPalette)) palette = widget.palette();
  return [make = std::move(make), font, palette, fill = widget.autoFillBackground(),
          geometry = widget.geometry(), hidden = widget.isHidden(),
          disabled = widget.testAttribute(Qt::WA_ForceDisabled)](QWidget* parent) {
    QWidget* made = make(parent);
    if (font) made->setFont(*font);
    if (palette) made->setPalette(*palette);
    if (fill) made->setAutoFillBackground(true);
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
             picture = form.backgroundPicture() ? form.backgroundPicture()(form.size(), form.devicePixelRatioF()) : QPixmap()] {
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
      parts_.push_back({parent, kind.type->className(), withCommon(*widget, kind.read(*widget))});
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
