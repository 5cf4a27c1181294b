/*
 * Keeps the help text in memory for the whole program, and makes a window from it for each owner
 * at the first request. Closing merely hides that window, so later requests bring back the same
 * one, with the text it was made with, even after another `AttachHelp`.
 */
#include "toolkit/boxes/help.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "runtime/file.h"
#include "runtime/file_error.h"
#include "toolkit/base/messages.h"
#include "toolkit/base/screen_text.h"

namespace {

constexpr std::uint64_t max_help_size = 16'000'000;
constexpr QSize window_size(640, 480);
constexpr const char* window_name = "HelpWindow";

std::optional<std::string> help_text;

QDialog* CreateHelpWindow(QWidget& parent, const std::string& text) {
  auto* window = new QDialog(&parent);
  window->setObjectName(window_name);
  window->setWindowTitle(MessageToScreen(messages::help));
  window->resize(window_size);

  auto* view = new QPlainTextEdit(QString::fromStdString(text));
  view->setReadOnly(true);
  (new QVBoxLayout(window))->addWidget(view);
  return window;
}

}  // namespace

bool AttachHelp(const std::filesystem::path& path) {
  try {
    // If the read fails, a text attached before stays.
    help_text = ReadWholeFile(path, max_help_size);
    return true;
  } catch (const EInOutError&) {
    return false;
  }
}

void ReleaseHelp() { help_text.reset(); }

bool IsHelpAttached() { return help_text.has_value(); }

void ShowHelp(QWidget& window) {
  if (!help_text) {
    return;
  }
  auto* help_window = window.findChild<QDialog*>(window_name, Qt::FindDirectChildrenOnly);
  if (help_window == nullptr) {
    help_window = CreateHelpWindow(window, *help_text);
  }
  help_window->show();
  help_window->activateWindow();
}

void OfferHelpOnF1(QWidget& window) {
  // The shortcut is a child of the window, so the reference does not outlive it. Whether help is
  // attached is asked at each press.
  new QShortcut(Qt::Key_F1, &window, &window, [&window] { ShowHelp(window); });
}
