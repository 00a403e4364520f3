#pragma once
// What the tests on a real display wait for, inside QTRY_VERIFY or
// QTest::qWaitFor, however long a loaded machine takes: a window's picture
// settled, and the calls queued so far run.

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

inline bool oneColour(const QImage& image) {
  QImage plain(image.size(), image.format());
  plain.fill(image.pixel(0, 0));
  return image == plain;
}

// A window looked at again at every try of a wait: its picture has settled
// once a look is the one before it again and shows more than one colour (a
// window mapped but not yet painted shows one).
class SteadyPicture {
 public:
  explicit SteadyPicture(std::function<QImage()> grab) : grab_(std::move(grab)) {}

  bool settled() {
    QImage now = grab_();
    const bool same = !now.isNull() && now == last_ && !oneColour(now);
    last_ = std::move(now);
    return same;
  }
  const QImage& picture() const { return last_; }

 private:
  std::function<QImage()> grab_;
  QImage last_;
};

// Runs the events until a call queued now has run, and with it everything
// queued before it (what a handled event left to do).
[[nodiscard]] inline bool queuedCallsRun() {
  auto ran = std::make_shared<bool>(false);
  QMetaObject::invokeMethod(
      qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
  return QTest::qWaitFor([ran] { return *ran; });
}
