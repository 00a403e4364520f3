/*
 * Asks the picture function for a pixmap at each paint, and pairs a left press with its release to
 * emit one click.
 */
#include "kit/picture_label.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace kelvaro {

PictureLabel::PictureLabel(artwork::Picture picture, QWidget* parent) : QLabel(parent), picture_(std::move(picture)) {}

void PictureLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(QPointF(0, 0), picture_(size(), artwork::deviceRatio(painter)));
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  // The press stays accepted, so Qt sends its release here even from outside the label.
  pressed_ = true;
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
  // The flag is cleared first, so a release outside ends the press too.
  if (std::exchange(pressed_, false) && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace kelvaro
