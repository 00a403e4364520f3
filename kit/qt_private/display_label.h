#pragma once
// The calculator's display: a label of one line whose text, when too wide,
// is shown with its end kept and an elision mark where its start is cut
// (QFontMetrics::elidedText), where QLabel would draw it
// (kit/qt_private/qt_internals.h); the tooltip holds the whole text.

#include <QLabel>

namespace kelvaro {

class DisplayLabel : public QLabel {
  Q_OBJECT

 public:
  explicit DisplayLabel(QWidget* parent = nullptr);
  // The label's text; also renews the tooltip (QLabel::setText is not
  // virtual, so the form sets a display's text through this).
  void setShown(const QString& text);

  // Where QLabel draws a plain text.
  QRect textArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool fits() const;
  Qt::Alignment textAlignment() const;
};

}  // namespace kelvaro
