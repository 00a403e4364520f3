#include "kit/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QImage>
#include <QPixmapCache>
#include <QSemaphore>
#include <QThreadPool>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>

namespace kelvaro::artwork {

qreal drawnAt(qreal ratio) {
  // Below 1 the picture for 1 is scaled down; beyond 4 (no screen is that
  // dense) the one for 4 is scaled up rather than drawn ever larger.
  return ratio > 1 ? std::min(ratio, 4.0) : 1.0;
}

qreal deviceRatio(const QPainter& painter) {
  // Taken from the painter's transform rather than its device: a window
  // rendered into an image of another ratio keeps the ratio of its screen,
  // while the transform says how large a logical pixel lands.
  const QTransform t = painter.deviceTransform();
  return drawnAt(std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())));
}

namespace {

// The size in device pixels of `size` logical pixels at `ratio`, whole
// pixels covering all of it.
QSize devicePixels(QSize size, qreal ratio) { return QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)); }

}  // namespace

QPixmap canvas(QSize size, qreal ratio, const QColor& paper) {
  QPixmap pixmap(devicePixels(size, ratio));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(paper);
  return pixmap;
}

QPixmap cached(const QString& name, QSize size, qreal ratio, const std::function<QPixmap()>& draw) {
  // Qt keeps 10 MB of pictures unless told otherwise, room for the
  // program's own at ratio 1; each takes ratio² as much at a higher one,
  // and a menu whose backdrop has gone is slow to open again.
  const int wanted = qCeil(10240 * ratio * ratio);
  if (QPixmapCache::cacheLimit() < wanted) QPixmapCache::setCacheLimit(wanted);
  const QString key = QStringLiteral("kelvaro-%1-%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(ratio);
  QPixmap pixmap;
  if (!QPixmapCache::find(key, &pixmap)) {
    pixmap = draw();
    QPixmapCache::insert(key, pixmap);
  }
  return pixmap;
}

namespace {

// An icon of `size` logical pixels, drawn by `draw` for screens of ratio 1,
// 2 and 3: Qt takes the drawing with the fewest pixels that still covers
// the size asked for at the screen's ratio, and scales it to that size.
QIcon drawnIcon(QSize size, const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0, 3.0}) {
    QPixmap pixmap = canvas(size, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// A three-bladed propeller around (cx, cy): the motif of the whole program.
void drawPropeller(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  p.save();
  p.translate(centre);
  p.setPen(QPen(colour.darker(140), radius * 0.05));
  p.setBrush(colour);
  for (int blade = 0; blade < 3; ++blade) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(radius * 0.55, -radius * 0.45, radius * 1.0, -radius * 0.15, radius * 0.95, radius * 0.12);
    path.cubicTo(radius * 0.7, radius * 0.3, radius * 0.3, radius * 0.2, 0, 0);
    p.drawPath(path);
    p.rotate(120);
  }
  p.setBrush(colour.darker(130));
  p.drawEllipse(QPointF(0, 0), radius * 0.2, radius * 0.2);
  p.restore();
}

void drawWaves(QPainter& p, QRectF area, const QColor& colour, int rows) {
  p.save();
  for (int r = 0; r < rows; ++r) {
    QColor c = colour;
    c.setAlphaF(0.25 + 0.5 * r / std::max(1, rows - 1));
    p.setPen(QPen(c, 2));
    QPainterPath path;
    double y = area.top() + area.height() * (r + 0.5) / rows;
    double step = area.width() / 12;
    path.moveTo(area.left(), y);
    for (int k = 0; k < 12; ++k) {
      double x = area.left() + k * step;
      path.cubicTo(x + step * 0.25, y - step * 0.18, x + step * 0.75, y + step * 0.18, x + step, y);
    }
    p.drawPath(path);
  }
  p.restore();
}

}  // namespace

QIcon windowIcon() {
  static const QIcon icon = drawnIcon(QSize(32, 32), [](QPainter& p) {
    p.setBrush(QColor(0, 0, 128));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    drawPropeller(p, QPointF(16, 16), 12, QColor(255, 200, 80));
  });
  return icon;
}

QCursor pointer(qreal ratio) {
  // A small brass pointing hand: finger up, hot spot at its tip (in logical
  // pixels, as Qt takes it). One per ratio met, a screen or two.
  static std::map<qreal, QCursor> cursors;
  ratio = drawnAt(ratio);
  auto [kept, fresh] = cursors.try_emplace(ratio);
  if (fresh) {
    QPixmap pixmap = canvas(QSize(32, 32), ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9, 1, 6, 17), 3, 3);    // index finger
    hand.addRoundedRect(QRectF(9, 12, 16, 14), 5, 5);  // palm and folded fingers
    hand.addRoundedRect(QRectF(4, 14, 7, 8), 3, 3);    // thumb
    p.setPen(QPen(QColor(60, 40, 10), 1.5));
    p.setBrush(QColor(255, 214, 120));
    p.drawPath(hand.simplified());
    p.setPen(QPen(QColor(120, 80, 20), 1));
    p.drawLine(QPointF(15, 17), QPointF(15, 25));
    p.drawLine(QPointF(20, 17), QPointF(20, 25));
    p.end();
    kept->second = QCursor(pixmap, 12, 1);
  }
  return kept->second;
}

QIcon exitPicture() {
  static const QIcon icon = drawnIcon(QSize(24, 24), [](QPainter& p) {
    p.setPen(QPen(QColor(160, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(4, 5, 16, 16), 120 * 16, 300 * 16);  // a power symbol
    p.drawLine(QPointF(12, 2.5), QPointF(12, 12));
  });
  return icon;
}

QIcon backPicture() {
  static const QIcon icon = drawnIcon(QSize(24, 24), [](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 110, 60));
    QPainterPath arrow;
    arrow.moveTo(2, 12);
    arrow.lineTo(11, 3);
    arrow.lineTo(11, 8);
    arrow.lineTo(21, 8);
    arrow.lineTo(21, 16);
    arrow.lineTo(11, 16);
    arrow.lineTo(11, 21);
    arrow.closeSubpath();
    p.drawPath(arrow);
  });
  return icon;
}

QIcon exportPicture() {
  static const QIcon icon = drawnIcon(QSize(24, 24), [](QPainter& p) {
    p.setPen(QPen(QColor(0, 100, 0), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 3, 18, 18));
    p.setPen(QPen(QColor(0, 130, 0), 1));
    for (int k = 1; k < 3; ++k) {
      p.drawLine(QPointF(3 + 6 * k, 3), QPointF(3 + 6 * k, 21));
      p.drawLine(QPointF(3, 3 + 6 * k), QPointF(21, 3 + 6 * k));
    }
    p.fillRect(QRectF(3, 3, 18, 6), QColor(0, 130, 0));
  });
  return icon;
}

namespace {

QPixmap drawEmblem(QSize size, qreal ratio) {
  QPixmap pixmap = canvas(size, ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(1, 1, size.width() - 2, size.height() - 2);
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(230, 240, 255));
  sky.setColorAt(1, QColor(120, 160, 220));
  p.setPen(QPen(QColor(0, 0, 128), 1.5));
  p.setBrush(sky);
  p.drawRoundedRect(r, 8, 8);
  drawWaves(p, QRectF(r.left() + 4, r.bottom() - r.height() * 0.32, r.width() - 8, r.height() * 0.28),
            QColor(0, 40, 140), 2);
  drawPropeller(p, QPointF(r.center().x(), r.top() + r.height() * 0.42), r.height() * 0.33, QColor(205, 150, 50));
  p.end();
  return pixmap;
}

// Mixes `colour` over one pixel with its own alpha.
void blendPixel(QImage& image, int x, int y, const QColor& colour) {
  QRgb* px = reinterpret_cast<QRgb*>(image.scanLine(y)) + x;
  const int a = colour.alpha();
  auto mix = [a](int under, int over) { return (under * (255 - a) + over * a + 127) / 255; };
  *px = qRgb(mix(qRed(*px), colour.red()), mix(qGreen(*px), colour.green()), mix(qBlue(*px), colour.blue()));
}

// The device pixels [first, last) that logical pixel `logical` covers at
// `ratio`: those whose left (or top) edge lies within it.
std::pair<int, int> deviceSpan(int logical, qreal ratio) {
  return {qCeil(logical * ratio), qCeil((logical + 1) * ratio)};
}

// Draws into `image`, of `size` logical pixels at `ratio`.
void drawBackdrop(QImage& image, Backdrop which, QSize size, qreal ratio) {
  QColor base = which == Backdrop::MainMenu     ? QColor(255, 224, 192)
                : which == Backdrop::VolumeMenu ? QColor(255, 192, 255)
                                                : QColor(192, 192, 255);
  image.fill(base);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wash(0, 0, size.width(), size.height());
  wash.setColorAt(0, base.lighter(108));
  wash.setColorAt(1, base.darker(106));
  p.fillRect(QRect(QPoint(), size), wash);
  p.end();
  // A faint engineering grid, like the squared paper of a machinery drawing,
  // one logical pixel wide, blended pixel by pixel (crossings once): as a
  // path of full-length lines it takes the rasteriser far longer than the
  // rest of the backdrop.
  QColor grid = base.darker(112);
  grid.setAlpha(90);
  for (int y = 0; y < image.height(); ++y) {
    if (static_cast<int>(y / ratio) % 24 == 0) {  // a grid row, whole
      for (int x = 0; x < image.width(); ++x) blendPixel(image, x, y, grid);
      continue;
    }
    for (int column = 0; column < size.width(); column += 24) {  // elsewhere the grid columns
      const auto [first, last] = deviceSpan(column, ratio);
      for (int x = first; x < std::min(last, image.width()); ++x) blendPixel(image, x, y, grid);
    }
  }
  // Waves along the foot and a large, pale propeller in the right half.
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawWaves(p, QRectF(0, size.height() * 0.82, size.width(), size.height() * 0.16), base.darker(150), 3);
  QColor prop = base.darker(125);
  prop.setAlpha(70);
  drawPropeller(p, QPointF(size.width() * 0.74, size.height() * 0.5), size.height() * 0.26, prop);
  p.end();
}

}  // namespace

QPixmap emblem(QSize size, qreal ratio) {
  return cached(QStringLiteral("emblem"), size, ratio, [=] { return drawEmblem(size, ratio); });
}

Picture backdrop(Backdrop which) {
  // Drawn once per menu, size and ratio, and kept: drawing it takes longer
  // than the rest of opening a menu.
  return [which](QSize size, qreal ratio) {
    return cached(QStringLiteral("backdrop-%1").arg(static_cast<int>(which)), size, ratio, [=] {
      // Qt's raster engine splits every fill of more than about a hundred
      // rows over its thread pool and waits for the parts; where waking
      // threads is dear that costs several times the drawing. A drawing made
      // on one of the pool's own threads is not split, so the backdrop is
      // drawn there, in one piece (here when no pool thread is free). Its
      // pixels are taken here: a block that a pool thread takes stays with
      // that thread's heap once freed, and the next backdrop is drawn on
      // another thread, so each thread's heap would keep a backdrop's worth.
      QImage image(devicePixels(size, ratio), QImage::Format_RGB32);
      image.setDevicePixelRatio(ratio);
      QSemaphore drawn;
      if (QThreadPool::globalInstance()->tryStart([&] {
            drawBackdrop(image, which, size, ratio);
            drawn.release();
          })) {
        drawn.acquire();
      } else {
        drawBackdrop(image, which, size, ratio);
      }
      return QPixmap::fromImage(image);
    });
  };
}

}  // namespace kelvaro::artwork
