/*
 * Runs one dialog from the last file name to the next. `RunDialog` starts the choice, lets a modal
 * window change it by reference, and reads the path back from it; the two derived classes differ
 * only in captions and in whether folders can be created.
 */
#include "toolkit/file_dialog/file_dialog.h"

#include <QTimer>

#include "toolkit/base/log.h"
#include "toolkit/base/messages.h"
#include "toolkit/file_dialog/window.h"

bool TFileDialog::RunDialog() {
  // Must precede the window, whose constructor lists the folder set here.
  choice_.Start(file_name_);
  auto* window = new TFileDialogWindow(parent_, kind_, choice_);
  const bool confirmed = window->exec() == QDialog::Accepted;
  // Taking the window down costs more than a whole command, so it waits until that is on the
  // screen.
  QTimer::singleShot(0, window, &QObject::deleteLater);
  file_name_ = choice_.Path();
  Log(confirmed ? "Dialog confirmed" : "Dialog cancelled", file_name_.native());
  return confirmed;
}

TOpenDialog::TOpenDialog(const TComponentRecord& record, QWidget* parent)
    : TFileDialog(record, parent,
                  {.Title = messages::open_title,
                   .OkName = messages::open,
                   .can_create_directory = false}) {}

TSaveDialog::TSaveDialog(const TComponentRecord& record, QWidget* parent)
    : TFileDialog(
          record, parent,
          {.Title = messages::save_title, .OkName = messages::save, .can_create_directory = true}) {
}
