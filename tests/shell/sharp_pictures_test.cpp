// Every picture of the program on a screen of ratio 2 (the suite runs this
// with QT_SCALE_FACTOR=2): drawn at twice the pixels, not the picture for
// ratio 1 scaled up, and still the same picture.

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "app/all_forms.h"
#include "base/navigation.h"
#include "kit/picture_label.h"
#include "shell/shell.h"

using namespace kelvaro;

namespace {

int step(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// How sharp a picture of twice the pixels is: the steepest step between
// neighbouring device pixels within one logical pixel (a 2 × 2 block), over
// the steepest anywhere. The picture for ratio 1 scaled up has one colour in
// every block (0) or, scaled smoothly, steps within a block of about half
// those between blocks; one drawn at ratio 2 has edges as steep within a
// logical pixel as across one (near 1).
double sharpness(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  int within = 0, anywhere = 0;
  for (int y = 0; y + 1 < image.height(); ++y)
    for (int x = 0; x + 1 < image.width(); ++x) {
      const QRgb here = image.pixel(x, y);
      const int across = step(here, image.pixel(x + 1, y)), down = step(here, image.pixel(x, y + 1));
      anywhere = std::max({anywhere, across, down});
      within = std::max({within, x % 2 == 0 ? across : 0, y % 2 == 0 ? down : 0});
    }
  return anywhere ? double(within) / anywhere : 0;
}

// The mean step between two pictures of one size, in levels of 255.
double meanApart(const QImage& a, const QImage& b) {
  const QImage p = a.convertToFormat(QImage::Format_RGB32), q = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) sum += step(p.pixel(x, y), q.pixel(x, y));
  return sum / (double(p.width()) * p.height());
}

// `widget` alone, without its children, rendered into an image of `ratio`.
QImage drawn(QWidget* widget, qreal ratio) {
  QImage image(widget->size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

struct QuietShell {
  Shell shell{allForms()};
  QuietShell() {
    shell.setTimersRun(false);
    shell.setEndHandler([] {});
  }
};

}  // namespace

class SharpPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    prepareApplication();
    QVERIFY2(qApp->devicePixelRatio() == 2, "run with QT_SCALE_FACTOR=2");
  }

  // The drawings, formulas and the emblem as their window shows them, and
  // the menus' backdrops; each against the same picture rendered into an
  // image of ratio 1, which is drawn for ratio 1.
  void everyPictureAndBackdropIsDrawnAtTwiceThePixels() {
    QuietShell s;
    const QStringList backdrops = {qstring(kMainMenu), qstring(kVolumeMenu), qstring(kWeightMenu)};
    int pictures = 0;
    for (const auto& entry : s.shell.catalog().all()) {
      s.shell.open(entry.first);
      Form* form = s.shell.current();
      QList<QWidget*> drawings;
      for (PictureLabel* picture : form->findChildren<PictureLabel*>()) drawings << picture;
      if (backdrops.contains(entry.first)) drawings << form;
      for (QWidget* widget : drawings) {
        const QString name = entry.first + QLatin1Char(' ') + widget->objectName();
        const QImage sharp = widget == form ? drawn(form, 2) : widget->grab().toImage();
        const QImage once = drawn(widget, 1);
        QCOMPARE(sharp.size(), widget->size() * 2);
        QVERIFY2(sharpness(sharp) > 0.8, qPrintable(name));
        QVERIFY2(sharpness(once.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) < 0.6,
                 qPrintable(name));
        const QImage halved = sharp.scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(meanApart(halved, once) < 5, qPrintable(name));
        ++pictures;
      }
    }
    QCOMPARE(pictures, 24 + 3);  // the emblem, 20 family drawings, the sag, 2 insulation pictures; 3 backdrops
  }

  void buttonPicturesWindowIconAndPointerHaveTwiceThePixels() {
    QuietShell s;
    int icons = 0, pointers = 0;
    for (const auto& entry : s.shell.catalog().all()) {
      s.shell.open(entry.first);
      Form* form = s.shell.current();
      QCOMPARE(form->windowIcon().pixmap(QSize(32, 32), form->devicePixelRatioF()).size(), QSize(64, 64));
      for (QWidget* control : form->controls()) {
        const QString name = entry.first + QLatin1Char(' ') + control->objectName();
        auto* button = qobject_cast<QPushButton*>(control);
        if (button && !button->icon().isNull()) {
          const QPixmap shown = button->icon().pixmap(button->iconSize(), button->devicePixelRatioF());
          QVERIFY2(shown.size() == button->iconSize() * 2, qPrintable(name));
          ++icons;
        }
        if (control->cursor().shape() == Qt::BitmapCursor) {
          QVERIFY2(control->cursor().pixmap().size() == QSize(64, 64), qPrintable(name));
          QCOMPARE(control->cursor().hotSpot(), QPoint(12, 1));  // the fingertip, in logical pixels
          ++pointers;
        }
      }
    }
    QVERIFY(icons > 50);
    QVERIFY(pointers > 50);
  }
};

QTEST_MAIN(SharpPicturesTest)
#include "sharp_pictures_test.moc"
