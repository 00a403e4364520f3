#include "family/family_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "shell/artwork.h"
#include "shell/language.h"
#include "shell/texts.h"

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

// A canvas of 300 x 230 units, scaled to the picture.
class Sketch {
 public:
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

  void line(QPointF a, QPointF b, const QPen& pen = outline()) {
    p_.setPen(pen);
    p_.drawLine(a, b);
  }

  void polygon(const QPolygonF& poly, const QColor& fill = kFace) {
    p_.setPen(outline());
    p_.setBrush(fill);
    p_.drawPolygon(poly);
  }

  // Half an ellipse (upper when `upper`), solid or dashed.
  void halfEllipse(QPointF c, double rx, double ry, bool upper, const QPen& pen) {
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    p_.drawArc(r, upper ? 0 : 180 * 16, 180 * 16);
  }

  void ellipse(QPointF c, double rx, double ry, const QColor& fill = kFace) {
    p_.setPen(outline());
    p_.setBrush(fill);
    p_.drawEllipse(c, rx, ry);
  }

  void arrowHead(QPointF tip, QPointF from) {
    const QLineF l(tip, from);
    const double a = qDegreesToRadians(l.angle());
    const double len = 7, spread = 0.38;
    QPolygonF head;
    head << tip << tip + QPointF(std::cos(a + spread) * len, -std::sin(a + spread) * len)
         << tip + QPointF(std::cos(a - spread) * len, -std::sin(a - spread) * len);
    p_.setPen(Qt::NoPen);
    p_.setBrush(kDimension);
    p_.drawPolygon(head);
  }

  // An arrow from `from` to `to` (a radius), or with heads at both ends.
  void arrow(QPointF from, QPointF to, bool both = false) {
    line(from, to, dimensionPen());
    arrowHead(to, from);
    if (both) arrowHead(from, to);
  }

  // A dimension between a and b, drawn at the given offset with extension
  // lines back to the measured points.
  void dimension(QPointF a, QPointF b, QPointF offset) {
    const QPointF a2 = a + offset, b2 = b + offset;
    if (!offset.isNull()) {
      const double len = std::hypot(offset.x(), offset.y());
      const QPointF overshoot = offset / len * 4;
      line(a + offset / len * 3, a2 + overshoot, dimensionPen());
      line(b + offset / len * 3, b2 + overshoot, dimensionPen());
    }
    arrow(a2, b2, true);
  }

  void text(QPointF at, const QString& s, Qt::Alignment align = Qt::AlignCenter) {
    p_.setPen(kDimension);
    const QRectF r(at.x() - 60, at.y() - 10, 120, 20);
    QRectF box = r;
    if (align & Qt::AlignLeft) box.moveLeft(at.x());
    if (align & Qt::AlignRight) box.moveRight(at.x());
    p_.drawText(box, static_cast<int>(align | Qt::AlignVCenter), s);
  }

  // A vertical label, read from the bottom up.
  void textUp(QPointF at, const QString& s) {
    p_.save();
    p_.translate(at);
    p_.rotate(-90);
    text(QPointF(0, 0), s);
    p_.restore();
  }

 private:
  QPixmap pixmap_;
  QPainter p_;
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
  s.p().setPen(outline());
  s.p().setBrush(kShade);
  s.p().drawPath(body);
  s.halfEllipse(QPointF(150, bottom), rBase, ryBase, true, hidden());
}

// An upright cylinder (or tube) of radius rx around x = 150.
void cylinderBody(Sketch& s, double top, double bottom, double rx, double ry) {
  roundBody(s, top, bottom, rx, rx, ry);
  s.ellipse(QPointF(150, top), rx, ry);
}

void cylinder(Sketch& s) {
  cylinderBody(s, 45, 185, 75, 18);
  s.arrow(QPointF(150, 45), QPointF(225, 45));
  s.text(QPointF(188, 16), t(KV_TR("Kelvaro", "半径 R")));
  s.line(QPointF(188, 26), QPointF(188, 44), dimensionPen());
  s.line(QPointF(150, 45), QPointF(150, 185), hidden());
  s.dimension(QPointF(225, 45), QPointF(225, 185), QPointF(25, 0));
  s.textUp(QPointF(264, 115), t(KV_TR("Kelvaro", "高度 H")));
}

void cone(Sketch& s) {
  const QPointF apex(150, 25), base(150, 185);
  const double rx = 85, ry = 20;
  roundBody(s, apex.y(), base.y(), 0, rx, ry);
  s.line(apex, base, hidden());
  s.arrow(base, QPointF(150 + rx, 185));
  s.text(QPointF(192, 218), t(KV_TR("Kelvaro", "半径 R")));
  s.line(QPointF(192, 208), QPointF(192, 186), dimensionPen());
  s.dimension(apex, QPointF(150, 185), QPointF(110, 0));
  s.textUp(QPointF(274, 105), t(KV_TR("Kelvaro", "高度 H")));
}

void box(Sketch& s) {
  const QPolygonF front({{60, 95}, {190, 95}, {190, 195}, {60, 195}});
  const QPointF depth(55, -50);
  s.line(QPointF(60, 195) + depth, QPointF(190, 195) + depth, hidden());
  s.line(QPointF(60, 195) + depth, QPointF(60, 95) + depth, hidden());
  s.line(QPointF(60, 195), QPointF(60, 195) + depth, hidden());
  prism(s, front, depth, {0, 1});
  s.dimension(QPointF(60, 195), QPointF(190, 195), QPointF(0, 16));
  s.text(QPointF(125, 222), t(KV_TR("Kelvaro", "边长 a")));
  s.dimension(QPointF(190, 195), QPointF(190, 195) + depth, QPointF(14, 8));
  s.text(QPointF(250, 178), t(KV_TR("Kelvaro", "边长 b")));
  s.dimension(QPointF(60, 95), QPointF(60, 195), QPointF(-16, 0));
  s.textUp(QPointF(30, 145), t(KV_TR("Kelvaro", "边长 c")));
}

void tube(Sketch& s) {
  const double rx = 75, ry = 18, inner = 45, iry = 11;
  cylinderBody(s, 45, 185, rx, ry);
  s.ellipse(QPointF(150, 45), inner, iry, Qt::white);
  s.halfEllipse(QPointF(150, 185), inner, iry, false, hidden());
  s.halfEllipse(QPointF(150, 185), inner, iry, true, hidden());
  s.arrow(QPointF(150, 45), QPointF(150 + rx, 45));
  s.text(QPointF(150, 18), t(KV_TR("Kelvaro", "外半径 R")));
  s.line(QPointF(150, 45), QPointF(150, 18 + 8), dimensionPen());
  s.arrow(QPointF(150, 185), QPointF(150 + inner, 185));
  s.text(QPointF(150, 218), t(KV_TR("Kelvaro", "内半径 r")));
  s.dimension(QPointF(225, 45), QPointF(225, 185), QPointF(25, 0));
  s.textUp(QPointF(264, 115), t(KV_TR("Kelvaro", "高度 H")));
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
  s.p().setPen(outline());
  s.p().setBrush(kShade);
  s.p().drawPath(ring);
  for (double x : {c.x() - mid, c.x() + mid}) {
    s.ellipse(QPointF(x, c.y()), tubeR, tubeR, kFace);
    s.line(QPointF(x - 5, c.y()), QPointF(x + 5, c.y()), hidden());
    s.line(QPointF(x, c.y() - 5), QPointF(x, c.y() + 5), hidden());
  }
  s.p().setPen(hidden());
  s.p().setBrush(Qt::NoBrush);
  s.p().drawArc(QRectF(c.x() - mid, c.y() - mid, 2 * mid, 2 * mid), 0, 180 * 16);
  s.arrow(c, QPointF(c.x() + r, c.y() + 0));
  s.arrow(QPointF(c.x(), c.y() + 40), QPointF(c.x() + R, c.y() + 40));
  s.line(QPointF(c.x() + R, c.y() + 3), QPointF(c.x() + R, c.y() + 44), dimensionPen());
  s.line(c, QPointF(c.x(), c.y() + 44), dimensionPen());
  s.text(QPointF(c.x() + r / 2, c.y() - 12), t(KV_TR("Kelvaro", "内半径 r")));
  s.text(QPointF(c.x() + R / 2, c.y() + 52), t(KV_TR("Kelvaro", "外半径 R")));
}

void sphere(Sketch& s) {
  const QPointF c(150, 112);
  const double R = 90;
  s.ellipse(c, R, R, kShade);
  s.halfEllipse(c, R, 22, true, hidden());
  s.halfEllipse(c, R, 22, false, outline());
  s.arrow(QPointF(c.x() - R, c.y()), QPointF(c.x() + R, c.y()), true);
  s.text(QPointF(c.x(), c.y() - 12), t(KV_TR("Kelvaro", "直径 D")));
}

void frustum(Sketch& s) {
  const double top = 45, bottom = 185, rt = 45, rb = 90, ryt = 11, ryb = 21;
  roundBody(s, top, bottom, rt, rb, ryb);
  s.ellipse(QPointF(150, top), rt, ryt);
  s.line(QPointF(150, top), QPointF(150, bottom), hidden());
  s.arrow(QPointF(150, top), QPointF(150 + rt, top));
  s.text(QPointF(172, 25), t(KV_TR("Kelvaro", "小半径 r")));
  s.arrow(QPointF(150, bottom), QPointF(150 + rb, bottom));
  s.text(QPointF(195, 218), t(KV_TR("Kelvaro", "大半径 R")));
  s.dimension(QPointF(150 + rb, top), QPointF(150 + rb, bottom), QPointF(22, 0));
  s.textUp(QPointF(276, 115), t(KV_TR("Kelvaro", "高度 H")));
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
  s.p().setPen(outline());
  s.p().setBrush(kShade);
  s.p().drawPath(cap);
  s.halfEllipse(c, a, ry, true, hidden());
  s.arrow(c, QPointF(c.x() + a, c.y()));
  s.text(QPointF(c.x() + a / 2, c.y() + 10), t(KV_TR("Kelvaro", "下半径 A")));
  s.arrow(c, QPointF(c.x(), c.y() - h));
  s.text(QPointF(c.x() + 8, c.y() - h / 2), t(KV_TR("Kelvaro", "高度 H")), Qt::AlignLeft);
}

void plate(Sketch& s) {
  const QPolygonF front({{50, 150}, {200, 150}, {200, 164}, {50, 164}});
  const QPointF depth(60, -70);
  prism(s, front, depth, {0, 1});
  s.dimension(QPointF(50, 164), QPointF(200, 164), QPointF(0, 16));
  s.text(QPointF(125, 192), t(KV_TR("Kelvaro", "边长 a")));
  s.dimension(QPointF(200, 164), QPointF(200, 164) + depth, QPointF(16, 8));
  s.text(QPointF(262, 126), t(KV_TR("Kelvaro", "边长 b")));
  s.dimension(QPointF(50, 150), QPointF(50, 164), QPointF(-14, 0));
  s.text(QPointF(30, 130), t(KV_TR("Kelvaro", "厚度 c")));
  s.line(QPointF(34, 136), QPointF(36, 150), dimensionPen());
}

void trianglePlate(Sketch& s) {
  // Seen from above, the right angle at the lower left, with the two edges
  // that face the viewer showing the thickness.
  const QPointF o(70, 175), aEnd(235, 175), bEnd(70, 35);
  const QPointF thick(0, 12);
  s.polygon(QPolygonF({bEnd, aEnd, aEnd + thick, bEnd + thick}), kShade);
  s.polygon(QPolygonF({o, aEnd, aEnd + thick, o + thick}), kShade);
  s.polygon(QPolygonF({o, aEnd, bEnd}));
  s.p().setPen(QPen(kInk, 1.0));
  s.p().setBrush(Qt::NoBrush);
  s.p().drawPolyline(QPolygonF({o + QPointF(12, 0), o + QPointF(12, -12), o + QPointF(0, -12)}));
  s.dimension(o + thick, aEnd + thick, QPointF(0, 14));
  s.text(QPointF((o.x() + aEnd.x()) / 2, 214), t(KV_TR("Kelvaro", "直角边 a")));
  s.dimension(bEnd, o, QPointF(-18, 0));
  s.textUp(QPointF(o.x() - 30, (bEnd.y() + o.y()) / 2), t(KV_TR("Kelvaro", "直角边 b")));
  s.dimension(aEnd, aEnd + thick, QPointF(16, 0));
  s.text(QPointF(aEnd.x() + 20, aEnd.y() - 14), t(KV_TR("Kelvaro", "厚度 t")));
}

void webPlate(Sketch& s) {
  // Long side H1 at the left, top edge a, the sloping edge down to the short
  // side H2, bottom edge b; quarter-circle cut-outs R1 and R2 at the left.
  const double left = 50, right = 250, top = 35, bottom = 185, aEnd = 140, shortTop = 125;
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
  s.p().setPen(outline());
  s.p().setBrush(kShade);
  s.p().drawPath(outlinePath);
  s.line(QPointF(left, top), QPointF(left + r1, top), hidden());
  s.line(QPointF(left, top), QPointF(left, top + r1), hidden());
  s.line(QPointF(left, bottom), QPointF(left + r2, bottom), hidden());
  s.line(QPointF(left, bottom), QPointF(left, bottom - r2), hidden());
  s.dimension(QPointF(left, top), QPointF(aEnd, top), QPointF(0, -16));
  s.text(QPointF((left + aEnd) / 2, top - 26), t(KV_TR("Kelvaro", "上底边 a")));
  s.dimension(QPointF(left, bottom), QPointF(right, bottom), QPointF(0, 16));
  s.text(QPointF(150, bottom + 28), t(KV_TR("Kelvaro", "下底边 b")));
  s.dimension(QPointF(left, top), QPointF(left, bottom), QPointF(-18, 0));
  s.textUp(QPointF(left - 30, (top + bottom) / 2), t(KV_TR("Kelvaro", "长高 H1")));
  s.dimension(QPointF(right, shortTop), QPointF(right, bottom), QPointF(18, 0));
  s.textUp(QPointF(right + 30, (shortTop + bottom) / 2), t(KV_TR("Kelvaro", "短高 H2")));
  s.arrow(QPointF(left, top), QPointF(left + r1 * 0.7071, top + r1 * 0.7071));
  s.text(QPointF(left + r1 + 12, top + r1 + 6), t("R1"));
  s.arrow(QPointF(left, bottom), QPointF(left + r2 * 0.7071, bottom - r2 * 0.7071));
  s.text(QPointF(left + r2 + 12, bottom - r2 - 6), t("R2"));
}

// The rolled sections in perspective: the cross-section at the front, the
// length L running back to the upper right.
const QPointF kLength(110, -62);

void lengthDimension(Sketch& s, QPointF frontCorner) {
  const QPointF off(10, 10);
  s.dimension(frontCorner, frontCorner + kLength, off);
  s.text(frontCorner + kLength / 2 + off + QPointF(22, 12), t(KV_TR("Kelvaro", "长度 L")));
}

void angle(Sketch& s, double legV, double legH, const QString& vName, const QString& hName) {
  const double x = 45, y = 192, d = 14;
  const QPolygonF front({{x, y - legV}, {x + d, y - legV}, {x + d, y - d}, {x + legH, y - d}, {x + legH, y}, {x, y}});
  prism(s, front, kLength, {0, 1, 2, 3});
  s.dimension(QPointF(x, y - legV), QPointF(x, y), QPointF(-16, 0));
  s.textUp(QPointF(x - 28, y - legV / 2), vName);
  s.dimension(QPointF(x, y), QPointF(x + legH, y), QPointF(0, 12));
  s.text(QPointF(x + legH / 2, y + 22), hName);
  s.arrow(QPointF(x + d + 22, y - legV + 30), QPointF(x + d, y - legV + 30));
  s.arrow(QPointF(x - 0, y - legV + 30) - QPointF(14, 0), QPointF(x, y - legV + 30));
  s.text(QPointF(x + d + 24, y - legV + 30), t(KV_TR("Kelvaro", "边厚 d")), Qt::AlignLeft);
  lengthDimension(s, QPointF(x + legH, y));
}

void channel(Sketch& s) {
  const double x = 45, y = 192, H = 150, B = 78, tf = 14, tw = 12;
  const QPolygonF front({{x, y - H}, {x + B, y - H}, {x + B, y - H + tf}, {x + tw, y - H + tf},
                         {x + tw, y - tf}, {x + B, y - tf}, {x + B, y}, {x, y}});
  prism(s, front, QPointF(kLength.x() * 0.55, kLength.y() * 0.55), {3, 4, 5, 0, 1});
  s.dimension(QPointF(x, y - H), QPointF(x, y), QPointF(-16, 0));
  s.textUp(QPointF(x - 28, y - H / 2), t(KV_TR("Kelvaro", "高度 H")));
  s.dimension(QPointF(x, y), QPointF(x + B, y), QPointF(0, 14));
  s.text(QPointF(x + B / 2, y + 26), t(KV_TR("Kelvaro", "腿宽 B")));
  s.arrow(QPointF(x + tw + 26, y - H / 2), QPointF(x + tw, y - H / 2));
  s.arrow(QPointF(x - 12, y - H / 2 + 22), QPointF(x, y - H / 2 + 22));
  s.text(QPointF(x + tw + 28, y - H / 2), t(KV_TR("Kelvaro", "腰厚 D")), Qt::AlignLeft);
  lengthDimension(s, QPointF(x + B, y));
}

void iBeam(Sketch& s) {
  const double x = 40, y = 192, H = 150, B = 90, tf = 14, tw = 12;
  const double wl = x + (B - tw) / 2, wr = wl + tw;
  const QPolygonF front({{x, y - H}, {x + B, y - H}, {x + B, y - H + tf}, {wr, y - H + tf}, {wr, y - tf},
                         {x + B, y - tf}, {x + B, y}, {x, y}, {x, y - tf}, {wl, y - tf}, {wl, y - H + tf},
                         {x, y - H + tf}});
  prism(s, front, QPointF(kLength.x() * 0.6, kLength.y() * 0.6), {8, 3, 4, 5, 0, 1});
  s.dimension(QPointF(x, y - H), QPointF(x, y), QPointF(-16, 0));
  s.textUp(QPointF(x - 28, y - H / 2), t(KV_TR("Kelvaro", "高度 H")));
  s.dimension(QPointF(x, y), QPointF(x + B, y), QPointF(0, 14));
  s.text(QPointF(x + B / 2, y + 26), t(KV_TR("Kelvaro", "腿宽 B")));
  s.arrow(QPointF(wl - 16, y - H / 2), QPointF(wl, y - H / 2));
  s.arrow(QPointF(wr + 16, y - H / 2), QPointF(wr, y - H / 2));
  s.text(QPointF(wr + 18, y - H / 2 - 14), t(KV_TR("Kelvaro", "腰厚 D")), Qt::AlignLeft);
  lengthDimension(s, QPointF(x + B, y));
}

void draw(Sketch& s, Drawing which) {
  switch (which) {
    case Drawing::Cylinder: return cylinder(s);
    case Drawing::Cone: return cone(s);
    case Drawing::Box: return box(s);
    case Drawing::Tube: return tube(s);
    case Drawing::Torus: return torus(s);
    case Drawing::Sphere: return sphere(s);
    case Drawing::Frustum: return frustum(s);
    case Drawing::SphericalCap: return sphericalCap(s);
    case Drawing::Plate: return plate(s);
    case Drawing::TrianglePlate: return trianglePlate(s);
    case Drawing::WebPlate: return webPlate(s);
    case Drawing::EqualAngle: return angle(s, 110, 110, t(KV_TR("Kelvaro", "边宽 b")), t(KV_TR("Kelvaro", "边宽 b")));
    case Drawing::UnequalAngle: return angle(s, 125, 85, t(KV_TR("Kelvaro", "长边宽 B")), t(KV_TR("Kelvaro", "短边宽 b")));
    case Drawing::Channel: return channel(s);
    case Drawing::IBeam: return iBeam(s);
  }
}

}  // namespace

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
