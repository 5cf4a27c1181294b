/*
 * Logs a box, builds it and waits in a local event loop, so that the call blocks while events
 * still reach the other windows. The answer runs `on_accept` first and then ends the loop.
 */
#include "toolkit/boxes/message_box.h"

#include <QEventLoop>
#include <QPushButton>

#include "toolkit/base/log.h"
#include "toolkit/base/messages.h"
#include "toolkit/base/screen_text.h"

void ShowMessageBox(const TMessageBox& description) {
  Log("Box shown", (description.title + ": " + description.text.simplified()).toStdString());

  QMessageBox box(description.owner);
  box.setWindowTitle(description.title);
  box.setTextFormat(Qt::PlainText);
  box.setText(description.text);
  box.setIcon(description.icon);
  box.setModal(description.owner != nullptr);

  QPushButton* accept = nullptr;
  QPushButton* harmless = nullptr;
  if (description.yes_and_no) {
    accept = box.addButton(MessageToScreen(messages::yes), QMessageBox::YesRole);
    harmless = box.addButton(MessageToScreen(messages::no), QMessageBox::NoRole);
  } else {
    // One button in both parts: Escape counts as OK here, and runs `on_accept` too.
    accept = harmless = box.addButton("OK", QMessageBox::AcceptRole);
  }
  box.setDefaultButton(harmless);
  box.setEscapeButton(harmless);

  // `QMessageBox::exec` would make every box modal.
  QEventLoop loop;
  // Acts in the signal and not after `exec`, as this loop returns only after those of boxes opened
  // later.
  QObject::connect(&box, &QDialog::finished, &loop, [&] {
    if (box.clickedButton() == accept && description.on_accept) {
      description.on_accept();
    }
    loop.quit();
  });
  box.show();
  loop.exec();
}
