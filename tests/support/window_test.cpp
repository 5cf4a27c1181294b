#include "support/window_test.h"

#include <QApplication>
#include <QLineEdit>
#include <QThread>
#include <QTimer>

#include <iostream>

#include "runtime/language.h"
#include "toolkit/base/display.h"
#include "ui/form1_resource.h"

namespace {

// Counted in polls and not by the clock, so that a busy machine fails no test.
constexpr int patience = 2000;

void Activate(QWidget& window) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}

QWindow* FocusWindow() {
  if (QGuiApplication::focusWindow() == nullptr) {
    throw std::runtime_error("no window takes the keys");
  }
  return QGuiApplication::focusWindow();
}

}  // namespace

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(FocusWindow(), key, modifiers);
}

void Type(const QString& text) {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, FocusWindow(), Qt::Key_unknown, QString(character),
                        Qt::NoModifier);
  }
}

void Click(QWidget& widget, Qt::MouseButton button) {
  ClickAt(widget, widget.rect().center(), button);
}

void ClickAt(QWidget& widget, QPoint point, Qt::MouseButton button) {
  QWidget& window = *widget.window();
  if (QApplication::activeModalWidget() == nullptr) {
    Activate(window);
  }
  QTest::mouseClick(window.windowHandle(), button, {}, widget.mapTo(&window, point));
}

QString TextOf(const TEdit& edit) { return static_cast<QLineEdit&>(edit.Widget()).text(); }

WindowTest::WindowTest() {
  fs::current_path(folder.Path());
  qputenv("LANG", "C.UTF-8");
  Poll();
}

WindowTest::~WindowTest() {
  EXPECT_TRUE(steps_.empty()) << "never seen: " << steps_.front().first.toStdString();
  Stop();
  SetActiveLanguage(TLanguage::English);
  fs::current_path("/");
}

void WindowTest::CreateApplication(const std::vector<std::string>& arguments) {
  Stop();
  TApplication::Create({executable, arguments}).ApplicationName = "Manual";
  created_ = true;
}

void WindowTest::Start(const std::vector<std::string>& arguments) {
  CreateApplication(arguments);
  Application().CreateForm(Form1);
  if (Form1 == nullptr || !Form1->CreateWindow()) {
    throw std::runtime_error("the main window has not come");
  }
  Form1->Show();
  Activate(Form1->Widget());
}

int WindowTest::RunAndClose(const std::vector<std::string>& arguments, const TAct& act) {
  CreateApplication(arguments);
  Application().CreateForm(Form1);
  When("EOrlenta", [&](QWidget& window) {
    if (act) {
      act(window);
    }
    window.close();
  });
  const int exit_code = Application().Run();
  Stop();
  return exit_code;
}

void WindowTest::When(const QString& title, TAct act) {
  steps_.emplace_back(title, std::move(act));
}

void WindowTest::Choose(const QString& title, const fs::path& path) {
  When(title, [path](QWidget& /*dialog*/) {
    Type(QString::fromStdString(path));
    Press(Qt::Key_Return);
  });
}

void WindowTest::Answer(const QString& title, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  When(title, [this, key, modifiers](QWidget& window) {
    const auto& box = dynamic_cast<QMessageBox&>(window);
    boxes.push_back({box.text().toStdString(), box.icon(), box.isModal()});
    Press(key, modifiers);
  });
}

WindowTest::TSeenBox WindowTest::LastBox() const {
  if (boxes.empty()) {
    throw std::runtime_error("no box has come");
  }
  return boxes.back();
}

void WindowTest::Poll() {
  QTimer::singleShot(1, &timer_context_, [this] { Poll(); });  // first, for a step may not return
  idle_polls_ = QThread::currentThread()->loopLevel() > 0 ? idle_polls_ + 1 : 0;
  if (idle_polls_ > patience) {
    GiveUp("stuck");
    return;
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!steps_.empty() && window->isVisible() && window->windowTitle() == steps_.front().first &&
        !window->property("seen").toBool()) {
      if (QApplication::activeWindow() != window) {
        window->activateWindow();
      } else {
        TakeStep(*window);
      }
      return;
    }
  }
}

void WindowTest::TakeStep(QWidget& window) {
  window.setProperty("seen", true);
  const TAct act = std::move(steps_.front().second);
  steps_.pop_front();
  idle_polls_ = 0;
  try {
    act(window);
  } catch (const std::exception& error) {
    GiveUp(error.what());
  }
}

// Fails the test, and closes the dialogs and boxes that hold it up, or else the main window.
void WindowTest::GiveUp(const std::string& why) {
  QWidgetList windows = QApplication::topLevelWidgets();
  windows.removeIf([](const QWidget* window) { return !window->isVisible(); });
  std::string report = why + "; waiting for ";
  report += steps_.empty() ? "no window" : '"' + steps_.front().first.toStdString() + '"';
  for (const QWidget* window : windows) {
    report += "; open: \"" + window->windowTitle().toStdString() + '"';
  }
  ADD_FAILURE() << report;
  std::cerr << report << '\n';  // all that is heard from inside a death test

  steps_.clear();
  idle_polls_ = 0;
  for (QWidget* window : windows) {
    if (window->inherits("QDialog") || windows.size() == 1) {
      window->close();
    }
  }
}

void WindowTest::Stop() {
  if (std::exchange(created_, false)) {
    TApplication::Destroy();
  }
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_FILE);
  qputenv("QT_QPA_PLATFORMTHEME", "");
  qputenv("QT_SCALE_FACTOR", "1");
  qputenv("QT_LOGGING_RULES", "default.warning=false");  // about what the platform lacks
  RegisterFormResource(form1_resource);
  OpenDisplay();
  InitializeUnit1();
  return RUN_ALL_TESTS();
}
