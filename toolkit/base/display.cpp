#include "toolkit/base/display.h"

#include <xcb/xcb.h>

#include <QApplication>

#include <array>
#include <cerrno>
#include <cstdio>

#include "runtime/program.h"

namespace {

// Qt's answer to a missing display is a fatal message, and then an abort.
void StopIfFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: cannot open a display; this program needs a graphical desktop\n",
                 program_invocation_short_name);
    StopProgram(EXIT_FAILURE);
  }
  if (type != QtInfoMsg) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
  }
}

// Our controls have no context menus; Qt's own would speak English in every language.
class TContextMenuFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    return event->type() == QEvent::ContextMenu;
  }
};

void SetBell(xcb_connection_t* connection, int hertz, int milliseconds) {
  const std::array values{hertz, milliseconds};
  xcb_change_keyboard_control(connection, XCB_KB_BELL_PITCH | XCB_KB_BELL_DURATION, values.data());
}

}  // namespace

void OpenDisplay() {
  // Qt sees the program's name only, so that none of its own switches has an effect.
  static int argc = 1;
  static std::array<char*, 2> argv{program_invocation_name, nullptr};

  const QtMessageHandler usual_handler = qInstallMessageHandler(StopIfFatal);
  auto* qt = new QApplication(argc, argv.data());
  qInstallMessageHandler(usual_handler);

  qt->installEventFilter(new TContextMenuFilter(qt));
  QApplication::setQuitOnLastWindowClosed(false);
}

void Beep(int hertz, int milliseconds) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) {
    QApplication::beep();
    return;
  }
  // The bell's sound is a setting of the whole desktop, and so is put back at once.
  auto* usual =
      xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr);
  if (usual != nullptr) {
    SetBell(connection, hertz, milliseconds);
    xcb_bell(connection, 0);
    SetBell(connection, usual->bell_pitch, usual->bell_duration);
    xcb_flush(connection);
    std::free(usual);
  }
}
