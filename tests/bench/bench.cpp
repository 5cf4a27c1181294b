// Prints how the start, "Open" and "Save" compare with their yardsticks: medians of runs in turn.

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "desktop/desktop.h"
#include "runtime/descriptor.h"
#include "support/sample_image.h"
#include "toolkit/application/application.h"
#include "toolkit/base/display.h"
#include "ui/form1_resource.h"
#include "ui/unit1.h"

namespace {

using namespace std::chrono_literals;

// Odd, so that the median is a run of its own: index 41 / 2 = 20 has 20 runs on either side.
constexpr int runs = 41;
constexpr auto time_to_settle = 60ms;

double Milliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

struct TComparison {
  std::vector<double> ours;
  std::vector<double> yardstick;

  void Print(const char* what, double goal) {
    std::sort(ours.begin(), ours.end());
    std::sort(yardstick.begin(), yardstick.end());
    const double a = ours[ours.size() / 2];
    const double b = yardstick[yardstick.size() / 2];
    std::printf("%-18s %7.2f against %7.2f: %.2f times (goal %.2f)\n", what, a, b, a / b, goal);
  }
};

// Takes the number after the name and its colon: for "VmHWM", 5 + 2 skips the line break, the name
// and the colon, and `stod` passes over the blanks and stops before the unit. The line break in
// the search keeps "voluntary_ctxt_switches" from matching inside "nonvoluntary_ctxt_switches".
double StatusField(const TProcess& process, const std::string& name) {
  const std::string status = ReadFile("/proc/" + std::to_string(process.Id()) + "/status");
  return std::stod(status.substr(status.find('\n' + name) + name.size() + 2));
}

// Notes the time until the window manager maps the program's frame, and the peak memory by then.
void MeasureStart(const std::string& program, std::vector<double>& times,
                  std::vector<double>& memory) {
  std::this_thread::sleep_for(time_to_settle);
  xcb_connection_t* x11 = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x11)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Waits for the server's answer, so that the event mask is in force before the program starts
  // and its map event cannot be missed.
  xcb_request_check(x11, xcb_change_window_attributes_checked(x11, root, XCB_CW_EVENT_MASK, &mask));

  const double start = Milliseconds();
  // Ended by its destructor on return, so that the runs do not overlap.
  const TProcess process({program});
  for (bool mapped = false; !mapped;) {
    xcb_generic_event_t* event = xcb_wait_for_event(x11);
    mapped = event->response_type == XCB_MAP_NOTIFY;
    std::free(event);
  }
  // Taken before the status file is read, so that reading it does not count.
  times.push_back(Milliseconds() - start);
  memory.push_back(StatusField(process, "VmHWM") / 1024);
  xcb_disconnect(x11);
}

void CompareStarts(const TDesktop& desktop) {
  TComparison time;
  TComparison memory;
  for (int run = 0; run < runs; ++run) {
    MeasureStart(desktop.program, time.ours, memory.ours);
    MeasureStart(BARE_WINDOW_FILE, time.yardstick, memory.yardstick);
  }
  time.Print("start, ms", 1.15);
  memory.Print("peak memory, MiB", 1.15);

  const TProcess idle({desktop.program});
  std::this_thread::sleep_for(2s);
  const double before = StatusField(idle, "voluntary_ctxt_switches");
  std::this_thread::sleep_for(3s);
  std::printf("idle for 3 s: %.0f wake-ups\n",
              StatusField(idle, "voluntary_ctxt_switches") - before);
}

// Handles a pending paint at once, not in a later turn of the event loop, so that the caller's
// clock includes it.
void PaintNow() { QApplication::sendPostedEvents(&Form1->Widget(), QEvent::UpdateRequest); }

// From the confirmation of the button's dialog until the grid is painted.
double TimeCommand(TButton& button, const QString& file) {
  double start = 0;
  // Set before the click, since `OnClick` is expected to return only after the dialog has closed:
  // the timer fires in the dialog's own event loop, fills in the name and starts the clock just
  // before accepting.
  QTimer::singleShot(time_to_settle, [&] {
    auto& dialog = dynamic_cast<QDialog&>(*QApplication::activeModalWidget());
    dialog.findChild<QLineEdit*>("name")->setText(file);
    QTest::qWait(static_cast<int>(time_to_settle.count()));
    start = Milliseconds();
    dialog.accept();
  });
  button.OnClick(button);
  PaintNow();
  return Milliseconds() - start;
}

// The yardstick's counterpart of `TimeCommand`: the plain file access plus a repaint of the whole
// grid, so that both sides include painting.
double TimeWithRepaint(const std::function<void()>& work) {
  QTest::qWait(static_cast<int>(time_to_settle.count()));
  const double start = Milliseconds();
  work();
  // Repainting a widget leaves out its opaque children, and those hold all the cells.
  QWidget& grid = Form1->StringGrid1.Widget();
  grid.update();
  for (QWidget* part : grid.findChildren<QWidget*>()) {
    part->update();
  }
  PaintNow();
  return Milliseconds() - start;
}

void CompareCommands(const TDesktop& desktop) {
  std::string image = SampleImage();
  WriteFile("driver.sys", image);
  // Reads into `image` itself: the file holds the same bytes, so `plain_write` still writes the
  // sample.
  const auto plain_read = [&] {
    const TDescriptor file(Check(open("driver.sys", O_RDONLY)));
    Check(read(file.Number(), image.data(), image.size()));
  };
  // Goes through a new file, `fsync` and a rename, as `TReplacement` does.
  const auto plain_write = [&] {
    TDescriptor file(Check(open("plain.new", O_WRONLY | O_CREAT, 0666)));
    Check(write(file.Number(), image.data(), image.size()));
    Check(fsync(file.Number()));
    file.Close();
    fs::rename("plain.new", "plain.sys");
  };

  RegisterFormResource(form1_resource);
  OpenDisplay();
  InitializeUnit1();
  TApplication::Create({desktop.program, {}}).CreateForm(Form1);
  TComparison opening;
  TComparison saving;
  // Fires once `Run` has its event loop going. All the runs happen inside this one call, and
  // `Close` then lets `Run` return.
  QTimer::singleShot(500ms, [&] {
    for (int run = 0; run < runs; ++run) {
      opening.ours.push_back(TimeCommand(Form1->Button1, "driver.sys"));
      opening.yardstick.push_back(TimeWithRepaint(plain_read));
      saving.ours.push_back(TimeCommand(Form1->Button2, "saved.sys"));
      saving.yardstick.push_back(TimeWithRepaint(plain_write));
    }
    Form1->Close();
  });
  static_cast<void>(Application().Run());
  TApplication::Destroy();
  delete qApp;
  opening.Print("Open, ms", 1.5);
  saving.Print("Save, ms", 1.5);
}

}  // namespace

int main() try {
  const TDesktop desktop;
  // The starts come first, while this process has no window on the display that could add map
  // events.
  CompareStarts(desktop);
  CompareCommands(desktop);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
