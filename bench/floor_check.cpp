// floor-check: every form of the catalogue and its floor (floor_form.h) are
// drawn alike, so that floor/<form> paints what open/<form> paints. Each
// form is built, loaded and shown as the shell opens it, drawn into an
// image, and its floor built from it, shown and drawn the same way; the two
// images must be the same but in the places the floor names as unlike.
// Prints one line per form that differs; exit status 1 when any does.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>

#include "bench/floor_form.h"
#include "bench/quiet_shell.h"
#include "kit/form.h"
#include "shell/shell.h"

namespace {

// `window` drawn, with no field holding the keyboard focus (the caret
// blinks), and the places in `unlike` painted over alike.
QImage drawn(QWidget& window, const std::vector<QRect>& unlike) {
  window.show();
  QCoreApplication::processEvents();
  if (QWidget* focus = window.focusWidget()) focus->clearFocus();
  QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QPainter painter(&image);
  painter.scale(image.devicePixelRatio(), image.devicePixelRatio());
  for (const QRect& place : unlike) painter.fillRect(place, Qt::magenta);
  painter.end();
  window.hide();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  (void)argc;
  kelvaro::bench::QuietProgram program(argv);
  kelvaro::Shell& shell = program.shell();
  int unlikeForms = 0;
  for (const auto& [name, make] : shell.catalog().all()) {
    std::unique_ptr<kelvaro::Form> form = make(shell);
    form->load();
    form->show();
    QCoreApplication::processEvents();
    const kelvaro::FloorPlan plan(*form);
    const QImage expected = drawn(*form, plan.unlike());
    std::unique_ptr<QWidget> floor = plan.build();
    const QImage got = drawn(*floor, plan.unlike());
    long differing = 0;
    QRect where;
    if (got.size() != expected.size()) {
      differing = -1;
    } else {
      for (int y = 0; y < got.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < got.width(); ++x)
          if (a[x] != b[x]) {
            ++differing;
            where |= QRect(x, y, 1, 1);
          }
      }
    }
    if (differing != 0) {
      ++unlikeForms;
      if (differing < 0)
        std::printf("%s: the floor is %dx%d, the form %dx%d\n", qPrintable(name), got.width(), got.height(),
                    expected.width(), expected.height());
      else
        std::printf("%s: %ld pixels of the floor differ from the form, within %d,%d %dx%d\n", qPrintable(name),
                    differing, where.x(), where.y(), where.width(), where.height());
      if (qEnvironmentVariableIsSet("FLOOR_CHECK_DIR")) {
        const QString dir = qEnvironmentVariable("FLOOR_CHECK_DIR");
        expected.save(dir + QStringLiteral("/%1-form.png").arg(name));
        got.save(dir + QStringLiteral("/%1-floor.png").arg(name));
      }
    }
    floor.reset();
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return unlikeForms == 0 ? 0 : 1;
}
