#include "tools/calculator_form.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include "kit/qt_private/display_label.h"
#include "kit/calculator_kit.h"
#include "kit/qt_private/display_label.h"
#include "kit/form_host.h"
#include "base/texts.h"
#include "tools/calculator.h"
#include "tools/calculator_keys.h"
#include "tools/tools_names.h"

namespace kelvaro::tools {
namespace {

// The form `科学计算器`: title, display, the angle frame, the key frame with
// its two dashed boxes and the large "=" between them, back and exit.
constexpr int kKeyWidth = 56, kKeyHeight = 34, kGap = 6;
constexpr int kBoxMargin = 8;  // from a dashed box to its keys
const QPoint kLeftKeys(16, 30), kEqualsKey(408, 70), kRightKeys(482, 30);

// A dashed rectangle around a block of keys (`Shape1`, `Shape3`).
class DashedBox : public QWidget {
 public:
  explicit DashedBox(QColor colour) : colour_(colour) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QColor colour_;
};

QRect keyGeometry(const KeyRow& row) {
  if (row.block == Block::Middle) return {kEqualsKey, QSize(kKeyWidth, 4 * kKeyHeight + 3 * kGap)};
  const QPoint origin = row.block == Block::Left ? kLeftKeys : kRightKeys;
  return {origin + QPoint(row.column * (kKeyWidth + kGap), row.row * (kKeyHeight + kGap)),
          QSize(kKeyWidth, kKeyHeight)};
}

// The rectangle of a block of `rows` x `columns` keys, with the box's margin.
QRect boxAround(QPoint origin, int rows, int columns) {
  return {origin - QPoint(kBoxMargin, kBoxMargin), QSize(columns * (kKeyWidth + kGap) - kGap + 2 * kBoxMargin,
                                                         rows * (kKeyHeight + kGap) - kGap + 2 * kBoxMargin)};
}

class CalculatorForm : public Form {
 public:
  explicit CalculatorForm(FormHost& host)
      : Form(host, {qstring(kCalculatorForm), qstring(kCalculatorForm), QSize(760, 510)}), calculator_(hooks()) {
    addTitle(KV_TR("Kelvaro", "科 学 计 算 器"), QRect(10, 6, 740, 40));

    // The entry text lives in a hidden text box; the display label shows it.
    addText(QStringLiteral("Text1"), QString(), QRect(10, 52, 100, 24))->hide();
    declareRow({.fields = {"Text1"}, .role = Role::Result});
    display_ = new DisplayLabel(this);
    addControl(display_, QStringLiteral("Label2"), QRect(10, 52, 740, 44));
    display_->setShown(QStringLiteral("0."));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFont(formFont(QStringLiteral("宋体"), 18, true));
    display_->setFrameStyle(QFrame::Box | QFrame::Plain);
    display_->setLineWidth(2);
    display_->setAutoFillBackground(true);
    QPalette pal = display_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    display_->setPalette(pal);
    setTextColor(display_, QColor(0, 255, 0));

    QGroupBox* angle = addFrame(QStringLiteral("Frame3"), KV_TR("Kelvaro", "angle"), QRect(10, 102, 270, 50));
    for (const AngleOption& option : kAngleOptions) {
      QRadioButton* button = addOption(arrayName(QStringLiteral("Option2"), option.index), qstring(option.caption),
                                       QRect(12 + option.index * 84, 20, 78, 24), angle);
      angleButtons_.push_back(button);
      const AngleUnit unit = option.unit;
      connect(button, &QRadioButton::clicked, this, [this, unit] { calculator_.setAngle(unit); });
    }

    QGroupBox* keys = addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "SCIENTIFIC"), QRect(10, 158, 740, 282));
    auto* left = new DashedBox(QColor(0, 160, 0));
    addControl(left, QStringLiteral("Shape1"), boxAround(kLeftKeys, 6, 6), keys);
    auto* right = new DashedBox(QColor(255, 0, 0));
    addControl(right, QStringLiteral("Shape3"), boxAround(kRightKeys, 5, 4), keys);
    for (const KeyRow& row : kKeyTable) {
      QPushButton* button =
          addButton(QString::fromStdString(tools::objectName(row)), qstring(row.caption), keyGeometry(row), keys);
      button->setFont(formFont(QStringLiteral("宋体"), 10.5, true));
      // A click leaves the keyboard focus where it was, so that Enter gives
      // the result and does not press the clicked key again; Tab still
      // reaches every key.
      button->setFocusPolicy(Qt::TabFocus);
      keyButtons_.insert(button);
      const Key key = row.key;
      connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
      if (key == Key::Equals) {
        button->setFont(formFont(QStringLiteral("宋体"), 18, true));
        setDefaultButton(button);
      }
    }

    // Esc is the calculator's AC, as on every desktop calculator.
    addBackButton(*this, QStringLiteral("Command400"), kBackToMain, QRect(280, 452, 225, 44), nullptr, EscGoesBack::No);
    addExitButton(*this, QStringLiteral("Command300"), QRect(525, 452, 225, 44));
  }

  void load() override {
    calculator_.load();
    angleButtons_.front()->setChecked(true);
    applyEffects(*this, shownBy(calculator_));
  }

 private:
  // The keyboard presses the key's own button, as a click does.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) return pressButton(Key::Copy);
    if (event->matches(QKeySequence::Paste)) {
      const QString pasted = QGuiApplication::clipboard()->text();
      return applyEffects(*this, pasteInto(calculator_, pasted.toStdString()));
    }
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      const QKeySequence named(event->keyCombination().key());
      std::optional<Key> key = namedKey(named.toString(QKeySequence::PortableText).toStdString());
      if (!key && event->text().size() == 1) key = typedKey(event->text().toStdString());
      // Enter gives the result, but on the back and exit buttons does what
      // they say.
      auto* focused = qobject_cast<QPushButton*>(focusWidget());
      const bool onOtherButton = focused && !keyButtons_.contains(focused);
      if (key && !(*key == Key::Equals && event->text() != QLatin1String("=") && onOtherButton))
        return pressButton(*key);
    }
    Form::keyPressEvent(event);
  }

  void pressButton(Key key) {
    if (auto* button = get<QPushButton>(QString::fromStdString(tools::objectName(keyRow(key))))) button->click();
  }

  static CalculatorHooks hooks() {
    CalculatorHooks h;
    h.copyToClipboard = [](const std::string& t) { QGuiApplication::clipboard()->setText(QString::fromStdString(t)); };
    return h;
  }

  void press(Key key) { applyEffects(*this, pressKey(calculator_, key)); }

  Calculator calculator_;
  QSet<QPushButton*> keyButtons_;
  DisplayLabel* display_ = nullptr;
  std::vector<QRadioButton*> angleButtons_;
};

}  // namespace

std::unique_ptr<Form> makeCalculatorForm(FormHost& host) { return std::make_unique<CalculatorForm>(host); }

}  // namespace kelvaro::tools
