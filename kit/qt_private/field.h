#pragma once
// The text boxes of the forms as they show a text that does not fit: the
// whole text stays in the control, the cut edge shows an elision mark at a
// character boundary, and the tooltip holds the whole text. A text that fits
// is drawn by Qt alone, exactly as ever.
//
// A text box also shows what the lenient reading left unread the last time
// a calculation read it: that part is underlined with a wave, as a spelling
// checker marks a word, and the tooltip says which number was used. The
// mark goes as soon as the text changes.
//
// Both are drawn over Qt's own drawing of the text, where Qt put it
// (kit/qt_private/qt_internals.h).

#include <QLineEdit>

class QTextLine;

namespace kelvaro {

// The tooltip of a control that shows `text`: the whole text when it is
// cut (`cut`), and a note under it (how the reading took the text) when
// not empty, one under the other.
QString fieldTip(const QString& text, bool cut, const QString& note);

class Field : public QLineEdit {
  Q_OBJECT

 public:
  explicit Field(QWidget* parent = nullptr);

  // The text from character `from` on was left unread by a reading; `note`
  // (the form's "按 8 计算") says in the tooltip what it read. from >=
  // text().size() clears the mark.
  void markUnread(int from, const QString& note);
  // Brings the cue, the mark and the tooltip up to the current text. Done on
  // every change of the text; a text set with the field's signals blocked
  // (the scenario driver's quiet `set`) calls it itself.
  void refresh();

  // The first field of a form that opens has its whole text selected by the
  // program, so that typing replaces a designed value instead of running
  // into it. The selection is the user's once the user does anything in the
  // field (types, moves or selects by keys, clicks; not Enter, Ctrl+C or a
  // modifier alone) or the focus leaves it (not for a message box or a
  // pop-up); until then a calculation lets go of it and the cursor stays.
  void offerText();
  void withdrawOffer();

  // Where Qt draws the text, clipped to it.
  QRect textArea() const;
  // Where Qt drew the text's one line at the last paint: from the start of
  // the text (scrolled as Qt scrolled it) over its natural width, from the
  // line's top over its height, so that its baseline is y + the line's ascent.
  QRectF textLine() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool marked() const { return unreadFrom_ >= 0 && text() == markedText_; }
  void updateTip();
  QRectF lineOf(const QTextLine& line) const;
  int lineTop() const;

  bool cut_ = false;
  // The last text measured, in its font, and its width.
  QString measuredText_;
  QFont measuredFont_;
  qreal measuredWidth_ = -1;
  int unreadFrom_ = -1;  // where the unread part starts, -1 for no mark
  QString markedText_;   // the text the mark belongs to
  QString note_;
  bool offered_ = false;  // the whole text selected by the program, not yet the user's
};

}  // namespace kelvaro
