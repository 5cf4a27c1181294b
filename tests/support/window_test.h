#pragma once

#include <gmock/gmock.h>

#include <QMessageBox>
#include <QTest>

#include <deque>
#include <functional>
#include <stdexcept>

#include "support/files.h"
#include "toolkit/application/application.h"
#include "ui/unit1.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
inline void PrintTo(const QRect& area, std::ostream* out) { *out << QTest::toString(area); }

// Input as the window system delivers it: to whatever has the focus, or lies under the pointer.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);
void Click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton);
void ClickAt(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);

// What an entry field shows.
[[nodiscard]] QString TextOf(const TEdit& edit);

// A part of a window, or a window that belongs to it. Raises if there is none.
template <class Widget>
[[nodiscard]] Widget& Child(const QWidget& parent, const QString& name = {}) {
  auto* child = parent.findChild<Widget*>(name);
  if (child == nullptr) {
    throw std::runtime_error('"' + parent.windowTitle().toStdString() + "\" has no " +
                             Widget::staticMetaObject.className() + ' ' + name.toStdString());
  }
  return *child;
}

// The program in this process, as an executable "tool.v2" in a folder of its own, which is also
// the current directory.
class WindowTest : public testing::Test {
 protected:
  using TAct = std::function<void(QWidget& window)>;

  WindowTest();
  ~WindowTest() override;

  void CreateApplication(const std::vector<std::string>& arguments = {});

  // Up to the shown, active main window. No message loop runs, except inside dialogs and boxes.
  void Start(const std::vector<std::string>& arguments = {});

  // A whole run, in which the user acts once the main window shows, and then closes it.
  int RunAndClose(const std::vector<std::string>& arguments = {}, const TAct& act = {});

  // Queues what the user does when the next window with this title has come up. A step that is
  // never reached fails the test, and so does a window that no step closes.
  void When(const QString& title, TAct act);

  // Steps that type a name and confirm it; and that note a box in `boxes` and press a key in it.
  void Choose(const QString& title, const fs::path& path);
  void Answer(const QString& title, Qt::Key key = Qt::Key_Escape,
              Qt::KeyboardModifiers modifiers = {});

  struct TSeenBox {
    std::string text;
    QMessageBox::Icon icon;
    bool modal;
  };

  // Raises if none has come.
  [[nodiscard]] TSeenBox LastBox() const;

  TTemporaryFolder folder;
  fs::path executable = folder / "tool.v2";
  fs::path profile = folder / "TOOL.INI";
  std::vector<TSeenBox> boxes;

 private:
  void Poll();
  void TakeStep(QWidget& window);
  void GiveUp(const std::string& why);
  void Stop();

  std::deque<std::pair<QString, TAct>> steps_;
  QObject timer_context_;
  int idle_polls_ = 0;
  bool created_ = false;
};
