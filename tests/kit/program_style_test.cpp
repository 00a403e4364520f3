// The program's style against Qt's resources: the common style's arrows are
// still built into QtWidgets at the paths and sizes the style reads, and the
// month view's arrows are those pictures, as Qt's own style draws them.
// (The assumption: kit/qt_private/qt_internals.h.)

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QTest>

#include <memory>

#include "kit/qt_private/program_style.h"
#include "kit/qt_private/qt_internals.h"

using namespace kelvaro;

namespace {

QImage pixels(const QIcon& icon, int size) {
  return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class ProgramStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void theArrowsAreQtsOwnPictures_data() {
    QTest::addColumn<bool>("left");
    QTest::newRow("left") << true;
    QTest::newRow("right") << false;
  }
  void theArrowsAreQtsOwnPictures() {
    QFETCH(bool, left);
    const QStyle::StandardPixmap which = left ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight;
    ProgramStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon ours = style.standardIcon(which, nullptr, nullptr);
    QList<QSize> sizes;
    for (const int size : qt_private::kCommonStyleArrowSizes) {
      const QString file = qt_private::commonStyleArrow(left, size);
      QVERIFY2(QFile::exists(file), qPrintable(file));
      const QImage picture(file);
      QCOMPARE(picture.size(), QSize(size, size));
      QCOMPARE(pixels(ours, size), picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
      sizes << QSize(size, size);
    }
    QCOMPARE(ours.availableSizes(), sizes);
    // Qt's own style, without a desktop's icon theme, draws the same.
    QCOMPARE(pixels(fusion->standardIcon(which), 16), pixels(ours, 16));
  }
};

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"
