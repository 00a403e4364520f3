#include "family/family_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "kit/artwork.h"
#include "kit/language.h"
#include "base/texts.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace kelvaro::family {
namespace {

// One style for every drawing: dark outlines, dashed hidden edges, thin blue
// dimension lines with filled arrowheads, and their names in the same blue.
const QColor kInk(30, 30, 30);
const QColor kDimension(0, 80, 190);
const QColor kFace(250, 250, 246);
const QColor kShade(226, 230, 236);
constexpr double kOutline = 1.6;

QPen outline() { return QPen(kInk, kOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
QPen hidden() { return QPen(kInk, 1.0, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin); }
QPen dimensionPen() { return QPen(kDimension, 1.0); }

// A canvas of 300 x 230 units, scaled to the picture. Every line and label
// drawn is also noted, in those units, for the check that no label touches
// a line.
class Sketch {
 public:
  // Another place for a name, beside the point `at` towards `away`.
  struct Place {
    QPointF at, away;
  };

  Sketch(QSize size, qreal ratio) : pixmap_(artwork::canvas(size, ratio, Qt::white)) {
    p_.begin(&pixmap_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    const double s = std::min(size.width() / 300.0, size.height() / 230.0);
    p_.translate((size.width() - 300 * s) / 2, (size.height() - 230 * s) / 2);
    p_.scale(s, s);
    QFont f = p_.font();
    f.setPointSizeF(9.5);
    p_.setFont(f);
  }

  QPainter& p() { return p_; }

  QPixmap done() {
    p_.end();
    return pixmap_;
  }

  DrawingPlan plan() const { return plan_; }

  // Every outline, dimension and arrow goes through here.
  void path(const QPainterPath& path, const QPen& pen, const QBrush& brush = Qt::NoBrush) {
    p_.setPen(pen);
    p_.setBrush(brush);
    p_.drawPath(path);
    if (pen.style() == Qt::NoPen) {
      plan_.strokes.push_back(path);
    } else {
      QPainterPathStroker stroker;
      stroker.setWidth(pen.widthF());
      stroker.setCapStyle(pen.capStyle());
      stroker.setJoinStyle(pen.joinStyle());
      plan_.strokes.push_back(stroker.createStroke(path));
    }
  }

  void line(QPointF a, QPointF b, const QPen& pen = outline()) {
    QPainterPath l(a);
    l.lineTo(b);
    path(l, pen);
  }

  void polygon(const QPolygonF& poly, const QColor& fill = kFace) {
    QPainterPath outlinePath;
    outlinePath.addPolygon(poly);
    outlinePath.closeSubpath();
    path(outlinePath, outline(), fill);
  }

  // Half an ellipse (upper when `upper`), solid or dashed.
  void halfEllipse(QPointF c, double rx, double ry, bool upper, const QPen& pen) {
    const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    QPainterPath arc;
    arc.arcMoveTo(r, upper ? 0 : 180);
    arc.arcTo(r, upper ? 0 : 180, 180);
    path(arc, pen);
  }

  void ellipse(QPointF c, double rx, double ry, const QColor& fill = kFace) {
    QPainterPath e;
    e.addEllipse(c, rx, ry);
    path(e, outline(), fill);
  }

  void arrowHead(QPointF tip, QPointF from) {
    const QLineF l(tip, from);
    const double a = qDegreesToRadians(l.angle());
    const double len = 7, spread = 0.38;
    QPolygonF head;
    head << tip << tip + QPointF(std::cos(a + spread) * len, -std::sin(a + spread) * len)
         << tip + QPointF(std::cos(a - spread) * len, -std::sin(a - spread) * len);
    QPainterPath headPath;
    headPath.addPolygon(head);
    headPath.closeSubpath();
    path(headPath, Qt::NoPen, kDimension);
  }

  // An arrow from `from` to `to` (a radius), or with heads at both ends.
  void arrow(QPointF from, QPointF to, bool both = false) {
    line(from, to, dimensionPen());
    arrowHead(to, from);
    if (both) arrowHead(from, to);
  }

  // A dimension between a and b, drawn at the given offset with extension
  // lines back to the measured points; its name beside the dimension line,
  // on the far side from the measured edge and beyond the extension lines
  // (read upwards when `upright`).
  void dimension(QPointF a, QPointF b, QPointF offset, const QString& name, bool upright = false,
                 std::initializer_list<Place> elsewhere = {}) {
    const QPointF a2 = a + offset, b2 = b + offset;
    const double len = std::hypot(offset.x(), offset.y());
    const QPointF overshoot = offset / len * 4;
    line(a + offset / len * 3, a2 + overshoot, dimensionPen());
    line(b + offset / len * 3, b2 + overshoot, dimensionPen());
    arrow(a2, b2, true);
    if (!name.isEmpty()) label((a2 + b2) / 2 + overshoot, name, offset, upright, elsewhere);
  }

  // A name on a leader line from `from` to `to`, beside `to` in the
  // direction the leader runs.
  void callout(QPointF from, QPointF to, const QString& name) {
    line(from, to, dimensionPen());
    label(to, name, to - from);
  }

  // A name set beside the point `at`, towards `away`, a small gap clear of
  // it: its extent is the ink of its glyphs in the drawing's font, so it
  // never reaches back over the point whatever the face. A name too long
  // for its place (a translated one) moves: into the canvas where it would
  // leave it, else to the first of the places `elsewhere` where it stands
  // whole and clear of every line drawn so far.
  void label(QPointF at, const QString& name, QPointF away, bool upright = false,
             std::initializer_list<Place> elsewhere = {}) {
    QPainterPath glyphs;
    glyphs.addText(QPointF(0, 0), p_.font(), name);
    const QRectF ink = glyphs.boundingRect();
    const QSizeF extent = upright ? ink.size().transposed() : ink.size();
    const auto placed = [&](QPointF point, QPointF towards) {
      const double len = std::hypot(towards.x(), towards.y());
      const QPointF unit = len > 0 ? towards / len : QPointF(0, -1);
      const double reach =
          kLabelGap + std::abs(unit.x()) * extent.width() / 2 + std::abs(unit.y()) * extent.height() / 2;
      return point + unit * reach;
    };
    const auto extentAt = [&](QPointF centre) {
      return QRectF(QPointF(0, 0), extent).translated(centre - QPointF(extent.width(), extent.height()) / 2);
    };
    QPointF centre = placed(at, away);
    if (!standsClear(extentAt(centre))) {
      std::vector<QPointF> tries{intoCanvas(extentAt(centre))};
      for (const Place& place : elsewhere) {
        tries.push_back(placed(place.at, place.away));
        tries.push_back(intoCanvas(extentAt(tries.back())));
      }
      const auto clear = std::find_if(tries.begin(), tries.end(), [&](QPointF c) { return standsClear(extentAt(c)); });
      centre = clear != tries.end() ? *clear : tries.front();
    }
    p_.save();
    p_.setPen(kDimension);
    p_.translate(centre);
    if (upright) p_.rotate(-90);
    p_.drawText(-ink.center(), name);
    p_.restore();
    plan_.labels.push_back(extentAt(centre));
  }

 private:
  static constexpr double kLabelGap = 3;
  static constexpr QRectF kCanvas{0, 0, 300, 230};

  // On the canvas, and clear of every stroke drawn so far.
  bool standsClear(const QRectF& extent) const {
    if (!kCanvas.contains(extent)) return false;
    const QRectF room = extent.adjusted(-1, -1, 1, 1);
    return std::none_of(plan_.strokes.begin(), plan_.strokes.end(),
                        [&](const QPainterPath& stroke) { return stroke.intersects(room); });
  }

  // The centre of `extent` moved the least that puts it on the canvas, a
  // unit from its edges.
  static QPointF intoCanvas(const QRectF& extent) {
    const QRectF room = kCanvas.adjusted(1, 1, -1, -1);
    const double dx = std::max(0.0, room.left() - extent.left()) - std::max(0.0, extent.right() - room.right());
    const double dy = std::max(0.0, room.top() - extent.top()) - std::max(0.0, extent.bottom() - room.bottom());
    return extent.center() + QPointF(dx, dy);
  }
  QPixmap pixmap_;
  QPainter p_;
  DrawingPlan plan_;
};

// A prism: the front face `front` pushed back by `depth`. The faces turned
// to the viewer are drawn shaded, back to front as listed, then the front.
void prism(Sketch& s, const QPolygonF& front, QPointF depth, const std::vector<int>& visibleFaces) {
  for (int i : visibleFaces) {
    const QPointF a = front[i], b = front[(i + 1) % front.size()];
    s.polygon(QPolygonF({a, b, b + depth, a + depth}), kShade);
  }
  s.polygon(front);
}

QString t(const char* utf8) { return translated(utf8); }

const QPointF kUp(0, -1), kDown(0, 1), kRight(1, 0);

// An upright solid of revolution around x = 150: a top circle of radius
// rTop (a point when 0) and a base of radius rBase seen as an ellipse of
// height 2 ryBase, the base's far half dashed. The top face is the caller's.
void roundBody(Sketch& s, double top, double bottom, double rTop, double rBase, double ryBase) {
  QPainterPath body;
  body.moveTo(150 - rTop, top);
  body.lineTo(150 - rBase, bottom);
  body.arcTo(QRectF(150 - rBase, bottom - ryBase, 2 * rBase, 2 * ryBase), 180, 180);
  body.lineTo(150 + rTop, top);
  body.closeSubpath();
  s.path(body, outline(), kShade);
  s.halfEllipse(QPointF(150, bottom), rBase, ryBase, true, hidden());
}

// An upright cylinder (or tube) of radius rx around x = 150.
void cylinderBody(Sketch& s, double top, double bottom, double rx, double ry) {
  roundBody(s, top, bottom, rx, rx, ry);
  s.ellipse(QPointF(150, top), rx, ry);
}

// The height of an upright solid, measured at its right side.
void heightAt(Sketch& s, double x, double top, double bottom, double offset) {
  s.dimension(QPointF(x, top), QPointF(x, bottom), QPointF(offset, 0), t(KV_TR("Kelvaro", "高度 H")), true);
}

void cylinder(Sketch& s) {
  cylinderBody(s, 45, 185, 75, 18);
  s.arrow(QPointF(150, 45), QPointF(225, 45));
  s.callout(QPointF(188, 44), QPointF(188, 20), t(KV_TR("Kelvaro", "半径 R")));
  s.line(QPointF(150, 45), QPointF(150, 185), hidden());
  heightAt(s, 225, 45, 185, 25);
}

void cone(Sketch& s) {
  const QPointF apex(150, 25), base(150, 185);
  const double rx = 85, ry = 20;
  roundBody(s, apex.y(), base.y(), 0, rx, ry);
  s.line(apex, base, hidden());
  s.arrow(base, QPointF(150 + rx, 185));
  s.callout(QPointF(192, 186), QPointF(192, 210), t(KV_TR("Kelvaro", "半径 R")));
  s.dimension(apex, QPointF(150, 185), QPointF(110, 0), t(KV_TR("Kelvaro", "高度 H")), true);
}

void box(Sketch& s) {
  const QPolygonF front({{60, 95}, {190, 95}, {190, 195}, {60, 195}});
  const QPointF depth(55, -50);
  s.line(QPointF(60, 195) + depth, QPointF(190, 195) + depth, hidden());
  s.line(QPointF(60, 195) + depth, QPointF(60, 95) + depth, hidden());
  s.line(QPointF(60, 195), QPointF(60, 195) + depth, hidden());
  prism(s, front, depth, {0, 1});
  s.dimension(QPointF(60, 195), QPointF(190, 195), QPointF(0, 16), t(KV_TR("Kelvaro", "边长 a")));
  s.dimension(QPointF(190, 195), QPointF(190, 195) + depth, QPointF(14, 15), t(KV_TR("Kelvaro", "边长 b")));
  s.dimension(QPointF(60, 95), QPointF(60, 195), QPointF(-16, 0), t(KV_TR("Kelvaro", "边长 c")), true);
}

void tube(Sketch& s) {
  const double rx = 75, ry = 18, inner = 45, iry = 11;
  cylinderBody(s, 45, 185, rx, ry);
  s.ellipse(QPointF(150, 45), inner, iry, Qt::white);
  s.halfEllipse(QPointF(150, 185), inner, iry, false, hidden());
  s.halfEllipse(QPointF(150, 185), inner, iry, true, hidden());
  s.arrow(QPointF(150, 45), QPointF(150 + rx, 45));
  s.callout(QPointF(150, 45), QPointF(150, 20), t(KV_TR("Kelvaro", "外半径 R")));
  s.arrow(QPointF(150, 185), QPointF(150 + inner, 185));
  s.callout(QPointF(172, 186), QPointF(172, 210), t(KV_TR("Kelvaro", "内半径 r")));
  heightAt(s, 225, 45, 185, 25);
}

void torus(Sketch& s) {
  // Half the ring seen from above, cut through at both ends.
  const QPointF c(150, 165);
  const double R = 120, r = 60, tubeR = (R - r) / 2, mid = (R + r) / 2;
  QPainterPath ring;
  ring.moveTo(c.x() + R, c.y());
  ring.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 0, 180);
  ring.lineTo(c.x() - r, c.y());
  ring.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
  ring.closeSubpath();
  s.path(ring, outline(), kShade);
  for (double x : {c.x() - mid, c.x() + mid}) {
    s.ellipse(QPointF(x, c.y()), tubeR, tubeR, kFace);
    s.line(QPointF(x - 5, c.y()), QPointF(x + 5, c.y()), hidden());
    s.line(QPointF(x, c.y() - 5), QPointF(x, c.y() + 5), hidden());
  }
  s.halfEllipse(c, mid, mid, true, hidden());
  s.arrow(c, QPointF(c.x() + r, c.y()));
  // Over the shaft, not the head; a longer name higher up in the ring's opening.
  s.label(QPointF(c.x() + r / 2 - 6, c.y()), t(KV_TR("Kelvaro", "内半径 r")), kUp, false,
          {{QPointF(c.x(), c.y() - 24), kUp}});
  s.arrow(QPointF(c.x(), c.y() + 40), QPointF(c.x() + R, c.y() + 40));
  s.line(QPointF(c.x() + R, c.y() + 3), QPointF(c.x() + R, c.y() + 44), dimensionPen());
  s.line(c, QPointF(c.x(), c.y() + 44), dimensionPen());
  s.label(QPointF(c.x() + R / 2, c.y() + 40), t(KV_TR("Kelvaro", "外半径 R")), kDown);
}

void sphere(Sketch& s) {
  const QPointF c(150, 112);
  const double R = 90;
  s.ellipse(c, R, R, kShade);
  s.halfEllipse(c, R, 22, true, hidden());
  s.halfEllipse(c, R, 22, false, outline());
  s.arrow(QPointF(c.x() - R, c.y()), QPointF(c.x() + R, c.y()), true);
  s.label(c, t(KV_TR("Kelvaro", "直径 D")), kUp);
}

void frustum(Sketch& s) {
  const double top = 45, bottom = 185, rt = 45, rb = 90, ryt = 11, ryb = 21;
  roundBody(s, top, bottom, rt, rb, ryb);
  s.ellipse(QPointF(150, top), rt, ryt);
  s.line(QPointF(150, top), QPointF(150, bottom), hidden());
  s.arrow(QPointF(150, top), QPointF(150 + rt, top));
  s.callout(QPointF(172, 44), QPointF(172, 24), t(KV_TR("Kelvaro", "小半径 r")));
  s.arrow(QPointF(150, bottom), QPointF(150 + rb, bottom));
  s.callout(QPointF(195, 186), QPointF(195, 210), t(KV_TR("Kelvaro", "大半径 R")));
  heightAt(s, 150 + rb, top, bottom, 22);
}

void sphericalCap(Sketch& s) {
  const QPointF c(150, 180);
  const double a = 115, ry = 24, h = 95;
  // The cap's outline: a circular arc through both base ends and the top.
  const double sphereR = (a * a + h * h) / (2 * h);
  const QPointF centre(c.x(), c.y() - h + sphereR);
  const double half = qRadiansToDegrees(std::asin(a / sphereR));
  QPainterPath cap;
  cap.moveTo(c.x() - a, c.y());
  cap.arcTo(QRectF(centre.x() - sphereR, centre.y() - sphereR, 2 * sphereR, 2 * sphereR), 90 + half, -2 * half);
  cap.arcTo(QRectF(c.x() - a, c.y() - ry, 2 * a, 2 * ry), 0, -180);
  s.path(cap, outline(), kShade);
  s.halfEllipse(c, a, ry, true, hidden());
  // The base radius named below the cap, clear of the base's near edge.
  s.arrow(c, QPointF(c.x() + a, c.y()));
  s.callout(QPointF(c.x() + a / 2, c.y() + 1), QPointF(c.x() + a / 2, c.y() + ry + 6), t(KV_TR("Kelvaro", "下半径 A")));
  s.arrow(c, QPointF(c.x(), c.y() - h));
  s.label(QPointF(c.x(), c.y() - h / 2), t(KV_TR("Kelvaro", "高度 H")), kRight);
}

void plate(Sketch& s) {
  const QPolygonF front({{50, 150}, {200, 150}, {200, 164}, {50, 164}});
  const QPointF depth(60, -70);
  prism(s, front, depth, {0, 1});
  s.dimension(QPointF(50, 164), QPointF(200, 164), QPointF(0, 16), t(KV_TR("Kelvaro", "边长 a")));
  s.dimension(QPointF(200, 164), QPointF(200, 164) + depth, QPointF(16, 14), t(KV_TR("Kelvaro", "边长 b")));
  s.dimension(QPointF(50, 150), QPointF(50, 164), QPointF(-14, 0), QString());
  s.callout(QPointF(36, 149), QPointF(30, 134), t(KV_TR("Kelvaro", "厚度 c")));
}

void trianglePlate(Sketch& s) {
  // Seen from above, the right angle at the lower left, with the two edges
  // that face the viewer showing the thickness.
  const QPointF o(70, 175), aEnd(235, 175), bEnd(70, 35);
  const QPointF thick(0, 12);
  s.polygon(QPolygonF({bEnd, aEnd, aEnd + thick, bEnd + thick}), kShade);
  s.polygon(QPolygonF({o, aEnd, aEnd + thick, o + thick}), kShade);
  s.polygon(QPolygonF({o, aEnd, bEnd}));
  QPainterPath square(o + QPointF(12, 0));
  square.lineTo(o + QPointF(12, -12));
  square.lineTo(o + QPointF(0, -12));
  s.path(square, QPen(kInk, 1.0));
  s.dimension(o + thick, aEnd + thick, QPointF(0, 14), t(KV_TR("Kelvaro", "直角边 a")));
  s.dimension(bEnd, o, QPointF(-18, 0), t(KV_TR("Kelvaro", "直角边 b")), true);
  // A longer name over the thickness, clear of the sloping edge.
  s.dimension(aEnd, aEnd + thick, QPointF(16, 0), t(KV_TR("Kelvaro", "厚度 t")), false,
              {{aEnd + QPointF(30, -4), kUp}});
}

void webPlate(Sketch& s) {
  // Long side H1 at the left, top edge a, the sloping edge down to the short
  // side H2, bottom edge b; quarter-circle cut-outs R1 and R2 at the left.
  const double left = 50, right = 250, top = 42, bottom = 185, aEnd = 140, shortTop = 125;
  const double r1 = 24, r2 = 20;
  QPainterPath outlinePath;
  outlinePath.moveTo(left + r1, top);
  outlinePath.lineTo(aEnd, top);
  outlinePath.lineTo(right, shortTop);
  outlinePath.lineTo(right, bottom);
  outlinePath.lineTo(left + r2, bottom);
  outlinePath.arcTo(QRectF(left - r2, bottom - r2, 2 * r2, 2 * r2), 0, 90);  // cut-out about the corner
  outlinePath.lineTo(left, top + r1);
  outlinePath.arcTo(QRectF(left - r1, top - r1, 2 * r1, 2 * r1), 270, 90);
  outlinePath.closeSubpath();
  s.path(outlinePath, outline(), kShade);
  s.line(QPointF(left, top), QPointF(left + r1, top), hidden());
  s.line(QPointF(left, top), QPointF(left, top + r1), hidden());
  s.line(QPointF(left, bottom), QPointF(left + r2, bottom), hidden());
  s.line(QPointF(left, bottom), QPointF(left, bottom - r2), hidden());
  s.dimension(QPointF(left, top), QPointF(aEnd, top), QPointF(0, -16), t(KV_TR("Kelvaro", "上底边 a")));
  s.dimension(QPointF(left, bottom), QPointF(right, bottom), QPointF(0, 16), t(KV_TR("Kelvaro", "下底边 b")));
  s.dimension(QPointF(left, top), QPointF(left, bottom), QPointF(-18, 0), t(KV_TR("Kelvaro", "长高 H1")), true);
  s.dimension(QPointF(right, shortTop), QPointF(right, bottom), QPointF(18, 0), t(KV_TR("Kelvaro", "短高 H2")), true);
  const QPointF r1Tip(left + r1 * 0.7071, top + r1 * 0.7071), r2Tip(left + r2 * 0.7071, bottom - r2 * 0.7071);
  s.arrow(QPointF(left, top), r1Tip);
  s.label(r1Tip, t("R1"), QPointF(1, 1));
  s.arrow(QPointF(left, bottom), r2Tip);
  s.label(r2Tip, t("R2"), QPointF(1, -1));
}

// The rolled sections in perspective: the cross-section at the front, the
// length L running back to the upper right.
const QPointF kLength(110, -62);

void lengthDimension(Sketch& s, QPointF frontCorner) {
  s.dimension(frontCorner, frontCorner + kLength, QPointF(10, 14), t(KV_TR("Kelvaro", "长度 L")));
}

// A thickness between two arrows that point at it from either side at
// height y, named beyond the arrow on the right, `reach` long.
void thickness(Sketch& s, double leftX, double rightX, double y, const QString& name, double reach = 22) {
  s.arrow(QPointF(rightX + reach, y), QPointF(rightX, y));
  s.arrow(QPointF(leftX - 14, y), QPointF(leftX, y));
  s.label(QPointF(rightX + reach, y), name, kRight);
}

void angle(Sketch& s, double legV, double legH, const QString& vName, const QString& hName) {
  const double x = 45, y = 192, d = 14;
  const QPolygonF front({{x, y - legV}, {x + d, y - legV}, {x + d, y - d}, {x + legH, y - d}, {x + legH, y}, {x, y}});
  prism(s, front, kLength, {0, 1, 2, 3});
  s.dimension(QPointF(x, y - legV), QPointF(x, y), QPointF(-16, 0), vName, true);
  s.dimension(QPointF(x, y), QPointF(x + legH, y), QPointF(0, 12), hName);
  thickness(s, x, x + d, y - legV + 30, t(KV_TR("Kelvaro", "边厚 d")));
  lengthDimension(s, QPointF(x + legH, y));
}

void channel(Sketch& s) {
  const double x = 45, y = 192, H = 150, B = 78, tf = 14, tw = 12;
  const QPolygonF front({{x, y - H},
                         {x + B, y - H},
                         {x + B, y - H + tf},
                         {x + tw, y - H + tf},
                         {x + tw, y - tf},
                         {x + B, y - tf},
                         {x + B, y},
                         {x, y}});
  prism(s, front, QPointF(kLength.x() * 0.55, kLength.y() * 0.55), {3, 4, 5, 0, 1});
  s.dimension(QPointF(x, y - H), QPointF(x, y), QPointF(-16, 0), t(KV_TR("Kelvaro", "高度 H")), true);
  s.dimension(QPointF(x, y), QPointF(x + B, y), QPointF(0, 14), t(KV_TR("Kelvaro", "腿宽 B")));
  // Named past the far edge of the web, in the open between the flanges.
  thickness(s, x, x + tw, y - H / 2, t(KV_TR("Kelvaro", "腰厚 D")), B - tw + 6);
  lengthDimension(s, QPointF(x + B, y));
}

void iBeam(Sketch& s) {
  const double x = 40, y = 192, H = 150, B = 90, tf = 14, tw = 12;
  const double wl = x + (B - tw) / 2, wr = wl + tw;
  const QPolygonF front({{x, y - H},
                         {x + B, y - H},
                         {x + B, y - H + tf},
                         {wr, y - H + tf},
                         {wr, y - tf},
                         {x + B, y - tf},
                         {x + B, y},
                         {x, y},
                         {x, y - tf},
                         {wl, y - tf},
                         {wl, y - H + tf},
                         {x, y - H + tf}});
  prism(s, front, QPointF(kLength.x() * 0.6, kLength.y() * 0.6), {8, 3, 4, 5, 0, 1});
  s.dimension(QPointF(x, y - H), QPointF(x, y), QPointF(-16, 0), t(KV_TR("Kelvaro", "高度 H")), true);
  s.dimension(QPointF(x, y), QPointF(x + B, y), QPointF(0, 14), t(KV_TR("Kelvaro", "腿宽 B")));
  thickness(s, wl + 2, wr, y - H / 2, t(KV_TR("Kelvaro", "腰厚 D")));
  lengthDimension(s, QPointF(x + B, y));
}

void draw(Sketch& s, Drawing which) {
  switch (which) {
    case Drawing::Cylinder:
      return cylinder(s);
    case Drawing::Cone:
      return cone(s);
    case Drawing::Box:
      return box(s);
    case Drawing::Tube:
      return tube(s);
    case Drawing::Torus:
      return torus(s);
    case Drawing::Sphere:
      return sphere(s);
    case Drawing::Frustum:
      return frustum(s);
    case Drawing::SphericalCap:
      return sphericalCap(s);
    case Drawing::Plate:
      return plate(s);
    case Drawing::TrianglePlate:
      return trianglePlate(s);
    case Drawing::WebPlate:
      return webPlate(s);
    case Drawing::EqualAngle:
      return angle(s, 110, 110, t(KV_TR("Kelvaro", "边宽 b")), t(KV_TR("Kelvaro", "边宽 b")));
    case Drawing::UnequalAngle:
      return angle(s, 125, 85, t(KV_TR("Kelvaro", "长边宽 B")), t(KV_TR("Kelvaro", "短边宽 b")));
    case Drawing::Channel:
      return channel(s);
    case Drawing::IBeam:
      return iBeam(s);
  }
}

}  // namespace

DrawingPlan drawingPlan(Drawing which) {
  Sketch s(QSize(300, 230), 1);
  draw(s, which);
  s.done();
  return s.plan();
}

artwork::Picture drawing(Drawing which) {
  return [which](QSize size, qreal ratio) {
    return artwork::cached(QStringLiteral("family-%1").arg(static_cast<int>(which)), size, ratio, [=] {
      Sketch s(size, ratio);
      draw(s, which);
      return s.done();
    });
  };
}

}  // namespace kelvaro::family
