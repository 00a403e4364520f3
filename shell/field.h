#pragma once
// The text boxes of the forms, and the calculator's display, as they show a
// text that does not fit: the whole text stays in the control, the cut edge
// shows an elision mark at a character boundary, and the tooltip holds the
// whole text. A text that fits is drawn by Qt alone, exactly as ever.
//
// A text box also shows what the lenient reading left unread the last time
// a calculation read it: that part is underlined with a wave, as a spelling
// checker marks a word, and the tooltip says which number was used. The
// mark goes as soon as the text changes.

#include <QLabel>
#include <QLineEdit>

namespace kelvaro {

// The tooltip of a control that shows `text`: the whole text when it is
// cut (`cut`), and the reading's note (`readAs`, "按 8 计算") when not empty,
// one under the other.
QString fieldTip(const QString& text, bool cut, const QString& readAs);

class Field : public QLineEdit {
  Q_OBJECT

 public:
  explicit Field(QWidget* parent = nullptr);

  // The text from character `from` on was left unread by a reading that
  // took the rest as the number `readAs` (its text). from >= text().size()
  // clears the mark.
  void markUnread(int from, const QString& readAs);
  // Brings the cue, the mark and the tooltip up to the current text. Done on
  // every change of the text; a text set with the field's signals blocked
  // (the scenario driver's quiet `set`) calls it itself.
  void refresh();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool marked() const { return unreadFrom_ >= 0 && text() == markedText_; }
  void updateTip();
  QRect textArea() const;  // where Qt draws the text, clipped

  bool cut_ = false;
  // The last text measured, in its font and direction, and its width.
  QString measuredText_;
  QFont measuredFont_;
  Qt::LayoutDirection measuredDirection_ = Qt::LeftToRight;
  qreal measuredWidth_ = -1;
  int unreadFrom_ = -1;   // where the unread part starts, -1 for no mark
  QString markedText_;    // the text the mark belongs to
  QString readAs_;
};

// The calculator's display: a label of one line whose text, when too wide,
// is shown with its end kept and an elision mark where its start is cut.
class DisplayLabel : public QLabel {
  Q_OBJECT

 public:
  explicit DisplayLabel(QWidget* parent = nullptr);
  // The label's text; also renews the tooltip (QLabel::setText is not
  // virtual, so the form sets a display's text through this).
  void setShown(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool fits() const;
  Qt::Alignment textAlignment() const;
  QRect textArea() const;  // where QLabel draws a plain text
};

}  // namespace kelvaro
