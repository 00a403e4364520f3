#pragma once
// A label the user clicks: a menu entry, a back or exit label, a choice of
// the flow and velocity form. Drawn as the label it is, it answers as a
// push button: the left button pressed and let go over it clicks it; Tab
// reaches it (a click of the mouse leaves the focus where it is); Enter
// presses it, Space when it comes up again, and the arrow keys move on; the
// style's focus frame shows over it while the keyboard brought the focus;
// and a screen reader finds a button named by its caption, whose press
// action clicks it.

#include <QLabel>

namespace kelvaro {

class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  // Shown in plain text, as every label of the forms.
  ClickableLabel(const QString& caption, QWidget* parent);

  // A new caption. (QLabel::setText would make the label, which takes the
  // focus, a text document: see the constructor.)
  void setCaption(const QString& caption);

  // What a click does, for the keys and a screen reader too; nothing while
  // the label is disabled.
  void click();

  // The keyboard brought the focus: the focus frame shows.
  bool keyboardFocused() const { return keyboardFocused_; }

 signals:
  void clicked();
  // The mouse moved over the label.
  void hovered();
  // The keyboard moved the focus onto the label (true: Tab, Shift+Tab, an
  // arrow key, a shortcut), or the focus left it (false).
  void keyboardFocusChanged(bool reached);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool keyboardFocused_ = false;
  bool spacePressed_ = false;  // Space went down here and is not up yet
  bool mousePressed_ = false;  // the left button went down here
};

}  // namespace kelvaro
