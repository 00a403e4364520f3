#pragma once
// A picture control (Image1): a label that draws its picture on every paint
// at the device pixel ratio it is painted at, so that it stays sharp on a
// high-density screen and on a window moved to another screen.

#include <QLabel>

#include "shell/artwork.h"

namespace kelvaro {

class PictureLabel : public QLabel {
  Q_OBJECT

 public:
  PictureLabel(artwork::Picture picture, QWidget* parent);

  const artwork::Picture& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  artwork::Picture picture_;
};

}  // namespace kelvaro
