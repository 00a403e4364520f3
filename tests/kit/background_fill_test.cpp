// The forms fill their backgrounds plainly: Qt's raster engine splits a
// large fill clipped to several rectangles over its global thread pool, but
// not an opaque fill into a 32-bit image, every backing store's format and
// the forms' one fill. When the last check fails, an upgrade splits the
// forms' backgrounds too: time the opening of the forms (./run bench) and
// fill in bands of fewer rows if it costs. The pool's hand-off is seen in the
// process's threads (the pool names its threads "Thread (pooled)"), never
// timed. (The assumption: kit/qt_private/qt_internals.h.)

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "kit/qt_private/qt_internals.h"

namespace {

int pooledThreads() {
  int pooled = 0;
  for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
    if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)") ++pooled;
  }
  return pooled;
}

// `rows` device rows of `ratio` in `format` filled with `colour` through a
// clip of two rectangles, one over the other: one span a device row.
void fill(QImage::Format format, qreal ratio, int rows, const QColor& colour) {
  const int height = qRound(rows / ratio);
  QImage image(QSize(qRound(120 * ratio), rows), format);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setClipRegion(QRegion(0, 0, 120, height / 2) + QRegion(0, height / 2, 90, height));
  painter.fillRect(QRect(0, 0, 120, height), colour);
}

}  // namespace

class BackgroundFillTest : public QObject {
  Q_OBJECT

 private slots:
  // In one test, in this order: a pool thread, once started, serves every
  // later split unseen.
  void anOpaqueFillIsDrawnAtOnceAndATranslucentOneIsSplit() {
    QCOMPARE(pooledThreads(), 0);
    const QColor window(240, 240, 240);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
      for (const qreal ratio : {1.0, 1.5, 2.0}) {
        fill(format, ratio, 1200, window);
        QVERIFY2(pooledThreads() == 0,
                 qPrintable(QStringLiteral("an opaque fill into format %1 at ratio %2 was split over Qt's pool")
                                .arg(int(format))
                                .arg(ratio)));
      }
    const QColor translucent(240, 240, 240, 128);
    fill(QImage::Format_RGB32, 1, kelvaro::qt_private::kParallelFillSpans - 1, translucent);
    QVERIFY2(pooledThreads() == 0, "a translucent fill short of the split");
    fill(QImage::Format_RGB32, 1, kelvaro::qt_private::kParallelFillSpans, translucent);
    QVERIFY2(pooledThreads() > 0, "a translucent fill of as many spans as split none");
  }
};

QTEST_MAIN(BackgroundFillTest)
#include "background_fill_test.moc"
