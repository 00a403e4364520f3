#include "shell/whole_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

#include "kit/form.h"

namespace kelvaro {
namespace {

// What the window manager's frame adds around the window, once it has
// framed it (nothing before, and nothing offscreen).
QMargins frameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The window of a form larger than its screen: the form at its designed
// size, scrolled. It is the form's window as the form would be: its title,
// icon and buttons, its close box the form's.
class ScrolledForm : public QScrollArea {
 public:
  explicit ScrolledForm(Form* form) {
    setWindowFlags(form->windowFlags());
    setWindowTitle(form->windowTitle());
    setWindowIcon(form->windowIcon());
    setScreen(form->screen());
    setFrameShape(QFrame::NoFrame);
    // Tab walks the form's controls, never the window around them.
    setFocusPolicy(Qt::NoFocus);
    // The orifice form fills what the window has beyond its least size.
    setWidgetResizable(form->isResizable());
    setWidget(form);
    // The form draws its whole background itself, as when it is a window.
    form->setAutoFillBackground(false);
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showControl(now); });
  }
  // The focus may move while the window takes its form apart: by then the
  // scroll area's own part is gone.
  ~ScrolledForm() override { disconnect(focusWatch_); }
  ScrolledForm(const ScrolledForm&) = delete;
  ScrolledForm& operator=(const ScrolledForm&) = delete;

  // As large as `room` allows for the form of size `whole`, with a scroll
  // bar in each direction where the form is larger than the room, and in no
  // other.
  void fitInto(QSize room, QSize whole) {
    const bool spaced = style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this);
    const int spacing = spaced ? style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this) : 0;
    const int across = verticalScrollBar()->sizeHint().width() + spacing;
    const int down = horizontalScrollBar()->sizeHint().height() + spacing;
    bool wide = whole.width() > room.width();
    bool tall = whole.height() > room.height();
    // A bar takes room from the other direction, which may then need its own.
    for (int pass = 0; pass < 2; ++pass) {
      wide = wide || (tall && whole.width() + across > room.width());
      tall = tall || (wide && whole.height() + down > room.height());
    }
    const QSize least(4 * across, 4 * down);
    const QSize client = QSize(whole.width() + (tall ? across : 0), whole.height() + (wide ? down : 0))
                             .boundedTo(room)
                             .expandedTo(least);
    if (widgetResizable()) {
      setMinimumSize(least);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      resize(client);
      return;
    }
    setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setFixedSize(client);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    // A window made smaller (its frame known, another screen) keeps the
    // control with the focus in view.
    showControl(QApplication::focusWidget());
  }

  void closeEvent(QCloseEvent* event) override {
    // The close box of the one open form ends the program (Form::closeEvent).
    if (widget() && !widget()->close()) event->ignore();
  }

 private:
  // The control with the keyboard focus, however it got it, whole in view
  // (ensureWidgetVisible would bring a text box's cursor alone into view).
  void showControl(QWidget* control) {
    if (!control || !widget() || !widget()->isAncestorOf(control)) return;
    constexpr int margin = 16;
    const QRect place(control->mapTo(widget(), QPoint(0, 0)), control->size());
    ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + margin, place.height() / 2 + margin);
  }

  QMetaObject::Connection focusWatch_;
};

enum class Placement {
  centred,  // in the middle of the screen's available area
  kept,     // where it stands, moved as little as brings it into the area
  unmoved,  // where it stands (the user is moving it)
};

// Keeps the window of a form whole on its screen, for the life of the form.
class Keeper : public QObject {
 public:
  Keeper(Form* form, QMargins frame) : QObject(form), form_(form), frame_(frame) {}

  // Wraps the form in a scrolled window if it does not fit its screen's
  // available area with the frame, and sizes that window.
  void fitSize() {
    const QScreen* screen = screenOf(form_->window());
    if (!screen) return;
    const QSize room = screen->availableGeometry().size().shrunkBy(frame_);
    // A laid-out form takes its size when its layout first runs.
    if (QLayout* layout = form_->layout()) layout->activate();
    const QSize whole = form_->isResizable() ? form_->minimumSize() : form_->size();
    if (!scrolled_ && (whole.width() > room.width() || whole.height() > room.height())) scrolled_ = wrap();
    // A scrolled form stays scrolled: on a screen that holds it whole, its
    // window is as large as the form, and looks as the form alone would.
    if (scrolled_) scrolled_->fitInto(room, whole);
  }

  void place(Placement placement) {
    QWidget* window = form_->window();
    const QScreen* screen = screenOf(window);
    if (!screen || placement == Placement::unmoved) return;
    const QRect area = screen->availableGeometry();
    const QPoint client = window->geometry().topLeft();
    QRect outer(client - QPoint(frame_.left(), frame_.top()), window->size().grownBy(frame_));
    if (placement == Placement::centred) outer.moveCenter(area.center());
    // The top and left edges first: the title bar and the window's start
    // are what must never leave the screen.
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
    const QPoint wanted = outer.topLeft() + QPoint(frame_.left(), frame_.top());
    // move() places the frame Qt knows of, which is none until the window
    // manager has framed the window.
    if (wanted != client) window->move(wanted - (client - window->pos()));
  }

  // From the window's first showing on: the frame once the window manager
  // has drawn it, another screen, another available area.
  void watch() {
    QWidget* window = form_->window();
    if (watched_ == window) return;
    if (watched_) watched_->removeEventFilter(this);
    if (handle_) handle_->removeEventFilter(this);
    watched_ = window;
    handle_ = window->windowHandle();
    window->installEventFilter(this);
    disconnect(screenWatch_);
    if (handle_) {
      handle_->installEventFilter(this);
      screenWatch_ = connect(handle_, &QWindow::screenChanged, this, [this] {
        watchArea();
        refit(Placement::unmoved);
      });
    }
    watchArea();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window manager frames a window before it maps it: the frame is
    // known once the window is first exposed, and told again by each move.
    const bool framedAnew = (watched == watched_ && event->type() == QEvent::Move) ||
                            (watched == handle_ && event->type() == QEvent::Expose);
    if (framedAnew && watched_) {
      const QMargins frame = frameOf(watched_);
      if (!frame.isNull() && frame != frame_) {
        frame_ = frame;
        refit(Placement::kept);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static QScreen* screenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  }

  void watchArea() {
    disconnect(areaWatch_);
    if (QScreen* screen = screenOf(form_->window()))
      areaWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { refit(Placement::kept); });
  }

  void refit(Placement placement) {
    if (!form_->window()->isVisible()) return;
    fitSize();
    place(placement);
    watch();
  }

  // The form into a scrolled window in its place, shown if it was.
  ScrolledForm* wrap() {
    const bool shown = form_->isVisible();
    const QPoint at = form_->geometry().topLeft();
    QPointer<QWidget> focus = form_->focusWidget();
    auto* scrolled = new ScrolledForm(form_);
    if (shown) {
      scrolled->move(at);
      scrolled->show();
      scrolled->activateWindow();
      if (focus) focus->setFocus(Qt::OtherFocusReason);
    }
    return scrolled;
  }

  Form* form_;
  QPointer<ScrolledForm> scrolled_;  // the form's window, once the form has been too large
  QMargins frame_;                   // the window's frame, or until it has one, the frame of the window before it
  QPointer<QWidget> watched_;
  QPointer<QWindow> handle_;
  QMetaObject::Connection screenWatch_;
  QMetaObject::Connection areaWatch_;
};

}  // namespace

void showWhole(Form* form, const QWidget* near) {
  if (near && near->screen()) form->setScreen(near->screen());
  // Until the window manager frames the new window, its frame is taken to
  // be that of the window it follows.
  auto* keeper = new Keeper(form, near ? frameOf(near) : QMargins());
  keeper->fitSize();
  form->window()->show();
  keeper->place(Placement::centred);
  keeper->watch();
}

}  // namespace kelvaro
