/*
 * Words the reports of trouble and hands them to `ShowMessageBox`, which blocks until they are
 * answered. Exceptions take two steps: `ShowCriticalError` asks, and on Yes calls
 * `ShowUnhandledException`, from which there is no way back. Program texts go to the screen
 * through the code page but paths as UTF-8, so the two are converted apart before they are joined.
 */
#include "toolkit/boxes/reports.h"

#include "runtime/conversions.h"
#include "runtime/program.h"
#include "runtime/text.h"
#include "toolkit/base/display.h"
#include "toolkit/base/messages.h"
#include "toolkit/base/screen_text.h"
#include "toolkit/boxes/message_box.h"

namespace {

// Zero for an exception of the standard library.
std::uint32_t AddressOf(const std::exception& exception) {
  const auto* ours = dynamic_cast<const SysException*>(&exception);
  return ours != nullptr ? ours->Address() : 0;
}

// Two lines, which with the CR LF between them are cut after 255 characters.
QString TwoLines(std::string_view first, std::string_view second) {
  // Counted as two characters though shown as one line break, which is added outside
  // `TextToScreen`, since that would turn it into a picture.
  constexpr std::string_view line_end = "\r\n";
  const std::size_t used = first.size() + line_end.size();
  // With the limit of 255, a first line of 100 uses 102 and leaves 153 for the second. From 253 on
  // nothing is left, and the second line is dropped.
  if (used >= max_text_length) {
    return TextToScreen(CutText(first));
  }
  return TextToScreen(first) + u'\n' + TextToScreen(second.substr(0, max_text_length - used));
}

void ShowStartUpError(const QString& text) {
  constexpr int beep_hertz = 1000;
  constexpr int beep_milliseconds = 200;
  Beep(beep_hertz, beep_milliseconds);
  ShowMessageBox({.title = MessageToScreen(messages::error), .text = text});
}

}  // namespace

void ShowFileError(QWidget& owner, const EInOutError& error) {
  ShowMessageBox({.title = MessageToScreen(messages::error),
                  .text = TextToScreen(error.what()) + "\n" + PathToScreen(error.Path()) + "\n\n" +
                          TextToScreen(error.Reason()),
                  .owner = &owner});
}

void ShowWarning(QWidget& owner, std::string_view text) {
  ShowMessageBox({.title = MessageToScreen(messages::warning),
                  .text = TextToScreen(text),
                  .icon = QMessageBox::Warning,
                  .owner = &owner});
}

void ShowCriticalError(const std::exception& exception) {
  // The address is printed even when it is zero; `ShowUnhandledException` leaves a zero out.
  const std::string report = exception.what() + (" at " + FormatHex32(AddressOf(exception))) + " !";
  ShowMessageBox({.title = MessageToScreen(messages::critical_error),
                  .text = TwoLines(report, messages::terminate_program.Text()),
                  .yes_and_no = true,
                  .on_accept = [&] { ShowUnhandledException(exception); }});
}

void ShowUnhandledException(const std::exception& exception) {
  std::string report = std::string("Exception occured: ") + exception.what();
  if (AddressOf(exception) != 0) {
    report += " at " + FormatHex32(AddressOf(exception));
  }
  ShowMessageBox({.title = "Exception occured",
                  .text = TwoLines(report, "Program is terminated."),
                  .icon = QMessageBox::Question,
                  .on_accept = [] { StopProgram(EXIT_FAILURE); }});
  // Reached when the message loop was ended without an answer. A click ends the process in
  // `on_accept`, without waiting for boxes opened later.
  StopProgram(EXIT_FAILURE);
}

void ShowMainWindowFailure() { ShowStartUpError(MessageToScreen(messages::no_main_window)); }

void ShowHelpFailure(const std::filesystem::path& help_file) {
  ShowStartUpError(MessageToScreen(messages::no_help) + " (" + PathToScreen(help_file) + ")");
}
