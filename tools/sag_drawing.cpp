#include "tools/sag_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "kit/artwork.h"
#include "kit/language.h"
#include "base/texts.h"

namespace kelvaro::tools {
namespace {

// A dimension line with arrow heads at both ends and its name in the middle.
void dimension(QPainter& p, QPointF from, QPointF to, const QString& name, QPointF labelOffset) {
  p.drawLine(from, to);
  const QLineF line(from, to);
  for (const auto& [tip, towards] : {std::pair{from, to}, std::pair{to, from}}) {
    QLineF back(tip, towards);
    back.setLength(7);
    QLineF side1 = back, side2 = back;
    side1.setAngle(back.angle() + 22);
    side2.setAngle(back.angle() - 22);
    p.drawPolygon(QPolygonF{tip, side1.p2(), side2.p2()});
  }
  const QPointF middle = line.center() + labelOffset;
  p.drawText(QRectF(middle.x() - 40, middle.y() - 10, 80, 20), Qt::AlignCenter, name);
}

// An extension line, thin and dashed, from a feature to its dimension line.
void extension(QPainter& p, QPointF from, QPointF to) {
  p.save();
  p.setPen(QPen(QColor(90, 90, 90), 0.8, Qt::DashLine));
  p.drawLine(from, to);
  p.restore();
}

QPixmap drawSag(QSize size, qreal ratio) {
  QPixmap pixmap = artwork::canvas(size, ratio, Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / 320.0, size.height() / 200.0);  // drawn on a 320 x 200 grid

  const QColor ink(20, 20, 60);
  const QColor steel(0, 70, 160);
  const QColor measure(180, 30, 30);
  QFont font = p.font();
  font.setPixelSize(12);
  p.setFont(font);

  // The wall at the left, hatched.
  const double wallX = 30;
  p.setPen(QPen(ink, 1.2));
  p.drawLine(QPointF(wallX, 25), QPointF(wallX, 115));
  for (double y = 25; y < 115; y += 8) p.drawLine(QPointF(wallX, y + 8), QPointF(wallX - 8, y));

  // The pulley at the right on its bracket; the wire runs over its top.
  const QPointF hub(272, 58);
  const double radius = 10;
  const double level = hub.y() - radius;
  p.setPen(QPen(ink, 1.2));
  p.setBrush(Qt::NoBrush);
  // The bracket from a hatched support above and to the right.
  const QPointF mount(hub.x() + 18, hub.y() - 32);
  p.drawLine(hub, mount);
  p.drawLine(QPointF(mount.x() - 12, mount.y()), QPointF(mount.x() + 12, mount.y()));
  for (double x = mount.x() - 12; x < mount.x() + 12; x += 6)
    p.drawLine(QPointF(x, mount.y()), QPointF(x + 6, mount.y() - 6));
  p.setBrush(QColor(225, 225, 235));
  p.drawEllipse(hub, radius, radius);
  p.setBrush(ink);
  p.drawEllipse(hub, 2, 2);

  // The level line between the two ends, and the sagging wire below it.
  const QPointF fixed(wallX, level);
  const QPointF top(hub.x(), level);
  extension(p, fixed, top);
  const double sag = 34;
  QPainterPath wire(fixed);
  wire.quadTo(QPointF((fixed.x() + top.x()) / 2, level + 2 * sag), top);
  p.setPen(QPen(steel, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wire);
  p.setBrush(ink);
  p.drawEllipse(fixed, 2.5, 2.5);

  // Over the pulley and down to the weight.
  const double dropX = hub.x() + radius;
  p.setPen(QPen(steel, 2));
  p.drawLine(QPointF(dropX, hub.y()), QPointF(dropX, 120));
  const QRectF weight(dropX - 13, 120, 26, 22);
  p.setPen(QPen(ink, 1.2));
  p.setBrush(QColor(120, 120, 130));
  p.drawRect(weight);
  p.setPen(ink);
  p.drawText(QRectF(weight.left() - 70, weight.top(), 64, weight.height()), Qt::AlignRight | Qt::AlignVCenter,
             translated(KV_TR("Kelvaro", "重锤 G")));

  // The point at x and its sag f, measured down from the level line.
  const double t = 0.32;  // where the point lies along the span
  const QPointF point = wire.pointAtPercent(t);
  const QPointF above(point.x(), level);
  p.setPen(QPen(measure, 1));
  p.setBrush(measure);
  dimension(p, above, point, QString(), {});
  p.drawText(QRectF(point.x() + 5, (level + point.y()) / 2 - 10, 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
             translated(KV_TR("Kelvaro", "挠度 f")));

  // x and L along the bottom.
  const double xLine = 160, lLine = 184;
  extension(p, QPointF(wallX, 118), QPointF(wallX, lLine + 4));
  extension(p, point, QPointF(point.x(), xLine + 4));
  extension(p, QPointF(hub.x(), hub.y() + radius + 2), QPointF(hub.x(), lLine + 4));
  p.setPen(QPen(measure, 1));
  dimension(p, QPointF(wallX, xLine), QPointF(point.x(), xLine), QStringLiteral("x"), {0, -9});
  dimension(p, QPointF(wallX, lLine), QPointF(hub.x(), lLine), QStringLiteral("L"), {0, -9});
  p.end();
  return pixmap;
}

}  // namespace

QPixmap sagDrawing(QSize size, qreal ratio) {
  return artwork::cached(QStringLiteral("sag"), size, ratio, [=] { return drawSag(size, ratio); });
}

}  // namespace kelvaro::tools
