#include "toolkit/forms/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include "toolkit/base/screen_text.h"

namespace {

// The lower left corner of the primary screen, in Qt's coordinates, in which y grows downwards.
QPoint Origin() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {screen.x(), screen.y() + screen.height()};
}

// The free area of the screen that shows most of the frame, or else of the primary screen.
QRect AreaFor(const QRect& frame) {
  const auto overlap = [&](const QRect& area) {
    const QRect common = area & frame;
    return common.width() * common.height();
  };
  QRect best = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (overlap(screen->availableGeometry()) > overlap(best)) {
      best = screen->availableGeometry();
    }
  }
  return best;
}

// Shrinks and moves the frame as little as brings it into the area; the title bar comes first.
QRect FitInto(const QRect& area, QRect frame, const QSize& least) {
  frame.setSize(frame.size().boundedTo(area.size()).expandedTo(least));
  frame.moveRight(std::min(frame.right(), area.right()));
  frame.moveBottom(std::min(frame.bottom(), area.bottom()));
  frame.moveTo(std::max(frame.x(), area.x()), std::max(frame.y(), area.y()));
  return frame;
}

QMargins GuessMargins(const TFormResource& resource) {
  const int border = (resource.Form.Width - resource.ClientWidth) / 2;
  return {border, resource.Form.Height - resource.ClientHeight - border, border, border};
}

}  // namespace

TFormWindow::TFormWindow(const TFormResource& resource, QWidget* parent)
    : QWidget(parent, Qt::Window),
      wanted_{resource.Form.Left, resource.Form.Bottom, resource.Form.Width, resource.Form.Height},
      placement_(wanted_),
      frame_margins_(GuessMargins(resource)) {
  setWindowTitle(TextToScreen(resource.Form.Caption));
  setMinimumSize(resource.MinClientWidth, resource.MinClientHeight);
}

bool TFormWindow::Create() {
  Place();
  if (placement_.WindowState != TWindowState::Normal) {
    setWindowState(placement_.WindowState == TWindowState::Minimized ? Qt::WindowMinimized
                                                                     : Qt::WindowMaximized);
  }
  create();
  if (windowHandle() == nullptr || windowHandle()->handle() == nullptr) {
    return false;
  }
  windowHandle()->installEventFilter(this);
  return true;
}

bool TFormWindow::eventFilter(QObject* /*watched*/, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) {
    FollowMargins();
  }
  return false;
}

void TFormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
    FollowMargins();
  }
  QWidget::changeEvent(event);
}

void TFormWindow::moveEvent(QMoveEvent* /*event*/) { NoteFrameUnlessMaximizing(); }

void TFormWindow::resizeEvent(QResizeEvent* /*event*/) {
  NoteFrameUnlessMaximizing();
  on_resize();
}

void TFormWindow::closeEvent(QCloseEvent* /*event*/) {
  NoteFrame();
  placement_.WindowState = State();
  on_close();
}

TWindowState TFormWindow::State() const {
  if (isMinimized()) {
    return TWindowState::Minimized;
  }
  return isMaximized() || isFullScreen() ? TWindowState::Maximized : TWindowState::Normal;
}

QRect TFormWindow::Frame() const { return geometry().marginsAdded(frame_margins_); }

void TFormWindow::Place() {
  const QRect frame(Origin() + QPoint(wanted_.Left, -wanted_.Bottom - wanted_.Height),
                    QSize(wanted_.Width, wanted_.Height));
  const QSize least = minimumSize().grownBy(frame_margins_);
  const QRect client = FitInto(AreaFor(frame), frame, least).marginsRemoved(frame_margins_);
  asked_margins_ = frame_margins_;
  asked_sizes_.push_back(client.size());
  setGeometry(client);
}

// No event tells of new margins, so this looks at them whenever the manager has acted.
void TFormWindow::FollowMargins() {
  if (!windowHandle()->isExposed() || State() != TWindowState::Normal) {
    return;
  }
  frame_margins_ = windowHandle()->frameMargins();
  if (HasAskedSize()) {
    if (frame_margins_ != asked_margins_) {
      Place();
    }
    if (!frame_margins_.isNull()) {  // else the frame may be yet to come
      asked_sizes_.clear();
    }
  }
  margins_seen_ = true;
  on_resize();
}

// A manager may round a size on a scaled screen, or cut it to the screen. One that gives any other
// size would refuse the next request too, and Qt would then draw for a size that is not there.
bool TFormWindow::HasAskedSize() const {
  const auto is_about = [this](const QSize& size) {
    const QSize difference = windowHandle()->size() - size;
    return std::abs(difference.width()) <= 1 && std::abs(difference.height()) <= 1;
  };
  const QSize room = screen()->availableSize().shrunkBy(frame_margins_);
  return std::any_of(asked_sizes_.begin(), asked_sizes_.end(), [&](const QSize& asked) {
    return is_about(asked) || is_about(asked.boundedTo(room));
  });
}

void TFormWindow::NoteFrame() {
  if (margins_seen_ && State() == TWindowState::Normal) {
    const QRect frame = Frame().translated(-Origin());
    placement_ = {frame.x(), -frame.y() - frame.height(), frame.width(), frame.height()};
  }
}

// Some window managers give a window its maximised size before they tell it the new state.
void TFormWindow::NoteFrameUnlessMaximizing() {
  const QSize full = screen()->availableSize();
  if (Frame().width() < full.width() || Frame().height() < full.height()) {
    NoteFrame();
  }
}
