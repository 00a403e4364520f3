#include "tools/sag_drawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "kit/artwork.h"
#include "kit/language.h"
#include "base/texts.h"

#include <algorithm>

namespace kelvaro::tools {
namespace {

// The painter of the drawing, which notes the ink of every name and the
// area every line and shape covers, for the check that the names stand
// whole and clear of the figure.
class Sketch {
 public:
  Sketch(QPainter& p, SagPlan& plan) : p_(p), plan_(plan) {}

  QPainter& p() { return p_; }

  void line(QPointF a, QPointF b) {
    p_.drawLine(a, b);
    QPainterPath l(a);
    l.lineTo(b);
    note(l);
  }
  void polygon(const QPolygonF& polygon) {
    p_.drawPolygon(polygon);
    QPainterPath shape;
    shape.addPolygon(polygon);
    shape.closeSubpath();
    note(shape);
  }
  void ellipse(QPointF centre, double rx, double ry) {
    p_.drawEllipse(centre, rx, ry);
    QPainterPath shape;
    shape.addEllipse(centre, rx, ry);
    note(shape);
  }
  void rect(const QRectF& r) {
    p_.drawRect(r);
    QPainterPath shape;
    shape.addRect(r);
    note(shape);
  }
  void path(const QPainterPath& path) {
    p_.drawPath(path);
    note(path);
  }
  // A name in `room`, aligned by `flags`; its ink is where the font sets it.
  void name(const QRectF& room, int flags, const QString& text) {
    p_.drawText(room, flags, text);
    if (text.isEmpty()) return;
    // The glyphs' ink about the baseline, set where the line stands.
    const QFontMetricsF metrics(p_.font());
    const QRectF line = metrics.boundingRect(room, flags, text);
    plan_.names.push_back(metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent()));
  }

 private:
  // The outline as its pen draws it, and the inside of a filled shape.
  void note(const QPainterPath& shape) {
    const QPen pen = p_.pen();
    if (pen.style() != Qt::NoPen) {
      QPainterPathStroker stroker;
      stroker.setWidth(std::max(pen.widthF(), 1.0));
      stroker.setCapStyle(pen.capStyle());
      stroker.setJoinStyle(pen.joinStyle());
      plan_.strokes.push_back(stroker.createStroke(shape));
    }
    if (p_.brush().style() != Qt::NoBrush) plan_.strokes.push_back(shape);
  }

  QPainter& p_;
  SagPlan& plan_;
};

// A dimension line with arrow heads at both ends and its name in the middle.
void dimension(Sketch& s, QPointF from, QPointF to, const QString& name, QPointF labelOffset) {
  s.line(from, to);
  const QLineF line(from, to);
  for (const auto& [tip, towards] : {std::pair{from, to}, std::pair{to, from}}) {
    QLineF back(tip, towards);
    back.setLength(7);
    QLineF side1 = back, side2 = back;
    side1.setAngle(back.angle() + 22);
    side2.setAngle(back.angle() - 22);
    s.polygon(QPolygonF{tip, side1.p2(), side2.p2()});
  }
  const QPointF middle = line.center() + labelOffset;
  s.name(QRectF(middle.x() - 40, middle.y() - 10, 80, 20), Qt::AlignCenter, name);
}

// An extension line, thin and dashed, from a feature to its dimension line.
void extension(Sketch& s, QPointF from, QPointF to) {
  s.p().save();
  s.p().setPen(QPen(QColor(90, 90, 90), 0.8, Qt::DashLine));
  s.line(from, to);
  s.p().restore();
}

// Draws on a 320 x 200 grid.
void draw(Sketch& s) {
  QPainter& p = s.p();
  const QColor ink(20, 20, 60);
  const QColor steel(0, 70, 160);
  const QColor measure(180, 30, 30);
  QFont font = p.font();
  font.setPixelSize(12);
  p.setFont(font);

  // The wall at the left, hatched.
  const double wallX = 30;
  p.setPen(QPen(ink, 1.2));
  s.line(QPointF(wallX, 25), QPointF(wallX, 115));
  for (double y = 25; y < 115; y += 8) s.line(QPointF(wallX, y + 8), QPointF(wallX - 8, y));

  // The pulley at the right on its bracket; the wire runs over its top.
  const QPointF hub(272, 58);
  const double radius = 10;
  const double level = hub.y() - radius;
  p.setPen(QPen(ink, 1.2));
  p.setBrush(Qt::NoBrush);
  // The bracket from a hatched support above and to the right.
  const QPointF mount(hub.x() + 18, hub.y() - 32);
  s.line(hub, mount);
  s.line(QPointF(mount.x() - 12, mount.y()), QPointF(mount.x() + 12, mount.y()));
  for (double x = mount.x() - 12; x < mount.x() + 12; x += 6)
    s.line(QPointF(x, mount.y()), QPointF(x + 6, mount.y() - 6));
  p.setBrush(QColor(225, 225, 235));
  s.ellipse(hub, radius, radius);
  p.setBrush(ink);
  s.ellipse(hub, 2, 2);

  // The level line between the two ends, and the sagging wire below it.
  const QPointF fixed(wallX, level);
  const QPointF top(hub.x(), level);
  extension(s, fixed, top);
  const double sag = 34;
  QPainterPath wire(fixed);
  wire.quadTo(QPointF((fixed.x() + top.x()) / 2, level + 2 * sag), top);
  p.setPen(QPen(steel, 2));
  p.setBrush(Qt::NoBrush);
  s.path(wire);
  p.setBrush(ink);
  s.ellipse(fixed, 2.5, 2.5);

  // Over the pulley and down to the weight.
  const double dropX = hub.x() + radius;
  p.setPen(QPen(steel, 2));
  s.line(QPointF(dropX, hub.y()), QPointF(dropX, 120));
  const QRectF weight(dropX - 13, 120, 26, 22);
  p.setPen(QPen(ink, 1.2));
  p.setBrush(QColor(120, 120, 130));
  s.rect(weight);
  p.setPen(ink);
  s.name(QRectF(weight.left() - 70, weight.top(), 64, weight.height()), Qt::AlignRight | Qt::AlignVCenter,
         translated(KV_TR("Kelvaro", "重锤 G")));

  // The point at x and its sag f, measured down from the level line.
  const double t = 0.32;  // where the point lies along the span
  const QPointF point = wire.pointAtPercent(t);
  const QPointF above(point.x(), level);
  p.setPen(QPen(measure, 1));
  p.setBrush(measure);
  dimension(s, above, point, QString(), {});
  s.name(QRectF(point.x() + 5, (level + point.y()) / 2 - 10, 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
         translated(KV_TR("Kelvaro", "挠度 f")));

  // x and L along the bottom.
  const double xLine = 160, lLine = 184;
  extension(s, QPointF(wallX, 118), QPointF(wallX, lLine + 4));
  extension(s, point, QPointF(point.x(), xLine + 4));
  extension(s, QPointF(hub.x(), hub.y() + radius + 2), QPointF(hub.x(), lLine + 4));
  p.setPen(QPen(measure, 1));
  dimension(s, QPointF(wallX, xLine), QPointF(point.x(), xLine), QStringLiteral("x"), {0, -9});
  dimension(s, QPointF(wallX, lLine), QPointF(hub.x(), lLine), QStringLiteral("L"), {0, -9});
}

QPixmap drawSag(QSize size, qreal ratio) {
  QPixmap pixmap = artwork::canvas(size, ratio, Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / 320.0, size.height() / 200.0);  // drawn on a 320 x 200 grid
  SagPlan plan;
  Sketch s(p, plan);
  draw(s);
  p.end();
  return pixmap;
}

}  // namespace

QPixmap sagDrawing(QSize size, qreal ratio) {
  return artwork::cached(QStringLiteral("sag"), size, ratio, [=] { return drawSag(size, ratio); });
}

SagPlan sagPlan() {
  QImage image(320, 200, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  SagPlan plan;
  Sketch s(p, plan);
  draw(s);
  return plan;
}

}  // namespace kelvaro::tools
