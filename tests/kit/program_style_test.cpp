// The program's style against Qt's resources: the common style's arrows are
// still built into QtWidgets at the paths and sizes the style reads, and the
// month view's arrows are those pictures, as Qt's own style draws them; and
// a label, a push button, an option and a frame's title too wide for its
// place end in an elision mark. (The assumptions:
// kit/qt_private/qt_internals.h.)

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

#include "kit/qt_private/program_style.h"
#include "kit/qt_private/qt_internals.h"

using namespace kelvaro;

namespace {

QImage pixels(const QIcon& icon, int size) {
  return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage picture(QWidget* w) { return w->grab().toImage(); }

using SetText = std::function<void(QWidget*, const QString&)>;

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

  void aTextTooWideIsElided_data() {
    QTest::addColumn<std::shared_ptr<QWidget>>("control");
    QTest::addColumn<SetText>("setText");
    // Where the control's text begins: an option's after its circle.
    QTest::addColumn<int>("lead");
    const SetText label = [](QWidget* w, const QString& t) { static_cast<QLabel*>(w)->setText(t); };
    const SetText button = [](QWidget* w, const QString& t) { static_cast<QAbstractButton*>(w)->setText(t); };
    QTest::newRow("caption") << std::shared_ptr<QWidget>(new QLabel) << label << 0;
    auto centred = std::make_shared<QLabel>();
    centred->setAlignment(Qt::AlignCenter);
    QTest::newRow("centred title") << std::shared_ptr<QWidget>(centred) << label << 0;
    QTest::newRow("push button") << std::shared_ptr<QWidget>(new QPushButton) << button << 0;
    QTest::newRow("frame title") << std::shared_ptr<QWidget>(new QGroupBox)
                                 << SetText(
                                        [](QWidget* w, const QString& t) { static_cast<QGroupBox*>(w)->setTitle(t); })
                                 << 0;
    ProgramStyle style;
    QTest::newRow("option") << std::shared_ptr<QWidget>(new QRadioButton) << button
                            << style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                   style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  }
  // Drawn as the same control with the text's beginning and an elision mark,
  // which fits; a text that fits is drawn as Fusion draws it.
  void aTextTooWideIsElided() {
    QFETCH(std::shared_ptr<QWidget>, control);
    QFETCH(SetText, setText);
    QFETCH(int, lead);
    ProgramStyle style;
    control->setStyle(&style);
    control->resize(90, 24);
    const QString text = QStringLiteral("Steam pressure in the heating coil");
    setText(control.get(), text);
    const QImage cut = picture(control.get());
    bool elided = false;
    // Only texts whose elision mark shows whole: a cut one draws the same.
    const QFontMetrics metrics(control->font());
    for (qsizetype kept = 0; kept < text.size() && !elided; ++kept) {
      const QString shown = text.left(kept) + QChar(0x2026);
      if (lead + metrics.horizontalAdvance(shown) > control->width()) break;
      setText(control.get(), shown);
      elided = picture(control.get()) == cut;
    }
    QVERIFY2(elided, "not drawn as its beginning and an elision mark");

    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    setText(control.get(), QStringLiteral("Steam"));
    const QImage ours = picture(control.get());
    control->setStyle(fusion.get());
    QCOMPARE(ours, picture(control.get()));
    control->setStyle(nullptr);
  }
};

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"
