#pragma once
// A picture control (Image1): a label that draws its picture on every paint
// at the device pixel ratio it is painted at, so that it stays sharp on a
// high-density screen and on a window moved to another screen. The mouse
// clicks it (the left button pressed and let go over it); the keyboard
// passes it by, as each picture has an entry that does the same.

#include <QLabel>

#include "kit/artwork.h"

namespace kelvaro {

class PictureLabel : public QLabel {
  Q_OBJECT

 public:
  PictureLabel(artwork::Picture picture, QWidget* parent);

  const artwork::Picture& picture() const { return picture_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  artwork::Picture picture_;
  bool pressed_ = false;  // the left button went down here
};

}  // namespace kelvaro
