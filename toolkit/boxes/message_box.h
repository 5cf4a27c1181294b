#pragma once

#include <QMessageBox>

#include <functional>

struct TMessageBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::Critical;
  bool yes_and_no = false;  // in place of OK

  // The box is modal to its owner. Without one, every window stays usable behind it.
  QWidget* owner = nullptr;

  // Runs at the very click on Yes or OK, even if a box that was opened later is still waiting.
  std::function<void()> on_accept{};
};

// Returns when the box has been answered, or the message loop is told to end. Escape is No or OK.
void ShowMessageBox(const TMessageBox& description);
