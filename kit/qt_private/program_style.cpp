#include "kit/qt_private/program_style.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

#include "kit/qt_private/qt_internals.h"

namespace kelvaro {
namespace {

// The relative luminance of a colour, as the WCAG measure contrast.
double luminance(const QColor& colour) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  const auto [dark, light] = std::minmax(la, lb);
  return (light + 0.05) / (dark + 0.05);
}

// The design's navy on every light face (the forms' faces all are), white
// on a dark one.
QColor ringOn(const QColor& face) {
  const QColor navy(0, 0, 128), white(255, 255, 255);
  return contrast(navy, face) >= contrast(white, face) ? navy : white;
}

// The ring just inside `rect`, on the face it stands on, whole pixels at
// any scale.
void drawRing(QPainter* painter, const QRect& rect, const QColor& face) {
  const int w = ProgramStyle::kFocusRing;
  QPainterPath ring;
  ring.setFillRule(Qt::OddEvenFill);
  ring.addRect(rect);
  ring.addRect(rect.adjusted(w, w, -w, -w));
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(Qt::NoPen);
  painter->setBrush(ringOn(face));
  painter->drawPath(ring);
  painter->restore();
}

bool keyboardFocus(const QStyleOption* option) {
  return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
}

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// Fusion shows the focus of a field (a text box, a list typed into, a date
// picker) whenever it has it, and that of a button, a list chosen from, an
// option, a label and a day of the month only once the keyboard moved it;
// the ring follows the same rule.
void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (element == PE_FrameFocusRect) {
    // Over a clicked label and a day of the month view: Fusion's faint
    // frame gives way to the ring.
    if (!(option->state & State_KeyboardFocusChange)) return;
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    const QColor face =
        focus && focus->backgroundColor.isValid() ? focus->backgroundColor : option->palette.window().color();
    return drawRing(painter, option->rect, face);
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  // A text box with a frame; the fields of a list and a date picker have none.
  if (element == PE_PanelLineEdit && (option->state & State_HasFocus))
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
      drawRing(painter, option->rect, option->palette.base().color());
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if ((element == CE_RadioButton || element == CE_CheckBox) && keyboardFocus(option)) {
    // The ring goes round the whole option, its circle and caption, and not
    // round the caption alone, whose letters it would touch.
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
      QStyleOptionButton unfocused = *button;
      unfocused.state &= ~State_HasFocus;
      QProxyStyle::drawControl(element, &unfocused, painter, widget);
      return drawRing(painter, option->rect, option->palette.window().color());
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_PushButton && keyboardFocus(option))
    drawRing(painter, option->rect, option->palette.button().color());
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
  if (const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option); frame && control == CC_GroupBox) {
    // Fusion measures a frame's title by its ink, which a text's advance
    // passes (a closing full-width colon): the title is elided here, to the
    // frame less the room the design leaves beside it, and not where Fusion
    // draws it.
    QStyleOptionGroupBox titled = *frame;
    const int room = frame->rect.width() - kFrameTitleMargins;
    if (frame->fontMetrics.horizontalAdvance(frame->text) > room)
      titled.text = frame->fontMetrics.elidedText(frame->text, Qt::ElideRight, room, Qt::TextShowMnemonic);
    const bool eliding = elideItems_;
    elideItems_ = false;
    QProxyStyle::drawComplexControl(control, &titled, painter, widget);
    elideItems_ = eliding;
    return;
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_SpinBox && (option->state & State_HasFocus))
    drawRing(painter, option->rect, option->palette.base().color());
  if (control == CC_ComboBox) {
    // The date pickers are drawn as lists with a field.
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    const bool editable = combo && combo->editable;
    if (editable ? bool(option->state & State_HasFocus) : keyboardFocus(option))
      drawRing(painter, option->rect, (editable ? option->palette.base() : option->palette.button()).color());
  }
}

// Labels, push buttons and options draw their texts through here
// (kit/qt_private/qt_internals.h).
void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                                const QString& text, QPalette::ColorRole textRole) const {
  const int mnemonic = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
  const bool oneLine = !(flags & Qt::TextWordWrap) && !text.contains(u'\n');
  const QFontMetrics metrics = painter->fontMetrics();
  if (elideItems_ && oneLine && !text.isEmpty() && metrics.size(mnemonic, text).width() > rect.width())
    return QProxyStyle::drawItemText(painter, rect, flags, palette, enabled,
                                     metrics.elidedText(text, Qt::ElideRight, rect.width(), mnemonic), textRole);
  QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

// The month view's arrows are Qt's own pictures (kit/qt_private/qt_internals.h),
// decoded once: the style builds each from its image files at every request,
// and every calendar widget asks for them when it is built; and it would take
// them from the desktop's icon theme where one is set.
QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (option || (icon != SP_ArrowLeft && icon != SP_ArrowRight)) return QProxyStyle::standardIcon(icon, option, widget);
  QIcon& kept = icon == SP_ArrowLeft ? left_ : right_;
  if (kept.isNull()) {
    for (int size : qt_private::kCommonStyleArrowSizes) {
      const QString file = qt_private::commonStyleArrow(icon == SP_ArrowLeft, size);
      if (QFile::exists(file)) kept.addFile(file, QSize(size, size));
    }
    if (kept.isNull()) kept = QProxyStyle::standardIcon(icon, option, widget);
  }
  return kept;
}

// The message box's one OK button is a plain button, as the design draws it,
// on a desktop whose dialogs put pictures on their buttons too.
int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
  if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace kelvaro
