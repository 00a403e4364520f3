/*
 * Replaces QLabel's own painting with the stored picture, asked for at the current size, so label
 * text never shows.
 */
#include "shell/picture_label.h"

#include <QPainter>

namespace kelvaro {

PictureLabel::PictureLabel(artwork::Picture picture, QWidget* parent)
    : QLabel(parent), picture_(std::move(picture)) {}

void PictureLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(QPointF(0, 0), picture_(size(), artwork::deviceRatio(painter)));
}

}  // namespace kelvaro
