#pragma once
// What the kit's widgets take from Qt's private code, as Qt 6.4 (Debian 12
// ships 6.4.2) does it, and why they depend on it. Qt documents little of
// it, so each assumption is stated here once, read from Qt's sources, and
// pinned by a test under tests/kit/ that fails when an upgrade moves it.

#include <QChar>
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

namespace kelvaro::qt_private {

// ---- QLineEdit (the field, kit/qt_private/field.h; tests/kit/field_test.cpp)
//
// No public call tells where a line edit puts its text, nor whether it has
// scrolled it: the field needs both to draw its elision marks and the wave
// under an unread part onto Qt's own drawing.

// The text stands this far inside the contents (SE_LineEditContents less the
// text margins) on either side (QLineEditPrivate::horizontalMargin) ...
inline constexpr int kLineEditMargin = 2;
// ... and, aligned to the top or the bottom, this far from that side
// (QLineEditPrivate::verticalMargin); centred, its line stands at
// (height - line height + 1) / 2, the line as high as the text's bounding
// rectangle and at least the font's height (QLineEdit::paintEvent).
inline constexpr int kLineEditVerticalMargin = 1;
// The text scrolls once its width, rounded, and this much room for the
// cursor exceed the width between the margins (QLineEdit::paintEvent).
inline constexpr int kLineEditCursorRoom = 1;
// QLineEdit::cursorRect() starts this far left of the cursor's x in the
// scrolled line (QWidgetLineControl::rectForPos): the one public trace of how
// far Qt has scrolled.
inline constexpr int kCursorRectLead = 5;

// The text as the line edit lays it out (QWidgetLineControl::updateDisplayText):
// control characters and line and paragraph separators shown as blanks, in
// one line that includes trailing blanks, in the direction of the text
// itself: the widget's direction does not enter (the line control's stays
// "auto" unless the user presses a direction key), and a right-to-left text
// is aligned as in a right-to-left widget.
inline QTextLine layOutAsLineEdit(QTextLayout& layout, QString text, const QFont& font) {
  for (QChar& c : text)
    if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
        c == QChar::ObjectReplacementCharacter)
      c = u' ';
  layout.setText(text);
  layout.setFont(font);
  QTextOption option = layout.textOption();
  option.setTextDirection(Qt::LayoutDirectionAuto);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  return line;
}

// ---- QLabel (the calculator's display, kit/qt_private/display_label.h;
// tests/kit/display_label_test.cpp)
//
// A label's plain text stands in its contents less its margin, and in from
// each side it is aligned to by its indent; a framed label whose indent is
// unset (-1) takes half an "x" of its font less its margin
// (QLabelPrivate::documentRect). The display elides its text to that width
// and draws it where QLabel would.
inline int labelIndent(int indent, bool framed, int xAdvance, int margin) {
  return indent < 0 && framed ? xAdvance / 2 - margin : indent;
}

// ---- QLabel again (the units, kit/qt_private/unit_label.h;
// tests/kit/unit_label_test.cpp)
//
// A unit draws its text itself, cut for its raised digits, and places each
// digit, a QLabel of its own, by its top-left corner. That stands on the
// row's line as a label would, because QLabel sets a plain text of one line,
// left and centred, with its baseline at top + (height - the font's height)
// / 2 + the font's ascent; and because a QLabel with neither margin nor
// indent, aligned top-left, draws its text from its top-left corner, its
// baseline the font's ascent below (QStyle::drawItemText, QPainter::drawText).

// ---- The raster engine (the forms' backgrounds, Form::paintEvent;
// tests/kit/background_fill_test.cpp)
//
// A solid fill clipped to more than one rectangle is drawn as spans, a device
// row of each rectangle it crosses; one of this many spans or more is split
// over Qt's global thread pool, and the painting waits for the parts
// (qdrawhelper.cpp, QT_THREAD_PARALLEL_FILLS), which for a window's
// background costs more than the filling itself. An opaque fill into a
// 32-bit image, which every backing store the program paints into is, is
// drawn at once instead (it is a plain copy of the colour): the forms fill
// their backgrounds plainly on that ground.
inline constexpr int kParallelFillSpans = 96;

// ---- QStyle::drawItemText (the program's style, kit/qt_private/program_style.h;
// tests/kit/program_style_test.cpp)
//
// A label draws its plain text, and Fusion a push button's, an option's and
// a list's text, through the style's drawItemText, over the room the text
// has (QLabel::paintEvent; QCommonStyle's CE_PushButtonLabel and
// CE_RadioButtonLabel, QFusionStyle's CE_ComboBoxLabel): the style elides
// there a caption that a translation made too wide for its place.

// ---- Qt's own pictures (the program's style, kit/qt_private/program_style.h;
// tests/kit/program_style_test.cpp)
//
// The common style's arrows, built into QtWidgets at these sizes.
inline QString commonStyleArrow(bool left, int size) {
  return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
      .arg(left ? QStringLiteral("left") : QStringLiteral("right"))
      .arg(size);
}
inline constexpr int kCommonStyleArrowSizes[] = {16, 32, 128};

}  // namespace kelvaro::qt_private
