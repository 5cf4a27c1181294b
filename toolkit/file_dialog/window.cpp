/*
 * Shows a `TFileChoice` in widgets and turns clicks, keys and typed text into calls on it. Typing
 * goes straight into `choice_.name`, while steps that may change the folder or the mask run
 * through `Act`, which reports a file error and then refills the widgets with `ShowChoice`.
 * Setting the name field from code also fires its `textChanged` handler, which writes the text
 * back to the choice. The constructor therefore builds the parts, connects them, and only then
 * lists the folder and shows it for the first time.
 */
#include "toolkit/file_dialog/window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "runtime/text.h"
#include "toolkit/base/messages.h"
#include "toolkit/base/screen_text.h"
#include "toolkit/boxes/help.h"
#include "toolkit/boxes/reports.h"
#include "toolkit/file_dialog/drives.h"

namespace {

constexpr QSize initial_size(560, 420);

// A part of the dialog with its label above it.
QLayout* Labelled(const TMessage& caption, QWidget* part, const char* object_name) {
  auto* label = new QLabel(MessageToScreen(caption) + u':');
  label->setBuddy(part);
  part->setObjectName(object_name);

  auto* layout = new QVBoxLayout;
  layout->addWidget(label);
  layout->addWidget(part);
  return layout;
}

}  // namespace

TFileDialogWindow::TFileDialogWindow(QWidget* parent, const TFileDialogKind& kind,
                                     TFileChoice& choice)
    : QDialog(parent), choice_(choice) {
  setWindowTitle(MessageToScreen(kind.Title));

  for (const std::filesystem::path& drive : ListDrives()) {
    drive_box_->addItem(PathToScreen(drive));
  }
  drive_box_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // however long a path is
  filter_box_->addItem(MessageToScreen(messages::all_files) + " (" +
                       TextToScreen(TFileChoice::all_files) + ")");

  // Unlike a label, a field never guesses at HTML and never widens the dialog for a long path.
  path_line_->setObjectName("path");
  path_line_->setReadOnly(true);
  path_line_->setFrame(false);
  path_line_->setFocusPolicy(Qt::NoFocus);
  // With the window's own colours the read-only field looks like a label.
  QPalette plain;
  plain.setBrush(QPalette::Base, palette().window());
  plain.setBrush(QPalette::Text, palette().windowText());
  path_line_->setPalette(plain);

  auto* layout = new QGridLayout(this);
  layout->addLayout(CreateNameRow(kind.can_create_directory), 0, 0, 1, 2);
  layout->addLayout(Labelled(messages::directories, folder_list_, "folders"), 1, 0);
  layout->addLayout(Labelled(messages::files, file_list_, "files"), 1, 1);
  layout->addLayout(Labelled(messages::drive, drive_box_, "drives"), 2, 0);
  layout->addLayout(Labelled(messages::type_of_file, filter_box_, "filter"), 2, 1);
  layout->addWidget(path_line_, 3, 0, 1, 2);
  layout->addWidget(CreateButtons(kind.OkName), 4, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  resize(initial_size.boundedTo(screen()->availableSize() * 0.9));

  ConnectParts();
  try {
    // `Start` has listed nothing yet, so entering the folder it chose is what fills the lists. It
    // runs outside `Act`, because an error box cannot come up over a window that is not yet shown.
    choice_.ChangeFolder(choice_.Folder());
  } catch (const EInOutError& error) {
    // The error is captured by value, since the caught exception is gone when the timer fires.
    // With `this` as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this, error] { ShowFileError(*this, error); });  // once we show
  }
  ShowChoice();
  name_field_->setFocus();
}

void TFileDialogWindow::accept() {
  name_field_->setFocus();
  Act([this] {
    if (choice_.Confirm()) {
      // This hides the window, which tells `Act` not to refresh it. When `Confirm` returns false,
      // the window stays open and `Act` shows the new folder or mask.
      QDialog::accept();
    }
  });
}

void TFileDialogWindow::done(int result) {
  QDialog::done(result);
  setEnabled(false);  // input that is already queued would still reach the closed window
}

// Every Enter that no button has taken comes here.
void TFileDialogWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->isAutoRepeat()) {
    return;  // it would confirm a path that the first stroke has only just brought up
  }
  // With no folder picked, Enter goes on to `QDialog`, which presses the default button and so
  // confirms the name.
  if (enter && folder_list_->hasFocus() && folder_list_->currentItem() != nullptr) {
    EnterFolder(folder_list_->currentItem()->text());
  } else {
    QDialog::keyPressEvent(event);
  }
}

// The confirming button's mnemonic. Qt would click a moment later, when the name may be another.
bool TFileDialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

QLayout* TFileDialogWindow::CreateNameRow(bool can_create_directory) {
  auto* row = new QHBoxLayout;
  row->addLayout(Labelled(messages::filename, name_field_, "name"));
  if (can_create_directory) {
    auto* button = new QToolButton(this);
    button->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    button->setToolTip(MessageToScreen(messages::create_directory));
    button->setAccessibleName(button->toolTip());
    connect(button, &QToolButton::clicked, this, [this] { AskForNewFolder(); });
    row->addWidget(button, 0, Qt::AlignBottom);
    // The button is created after the lists and boxes, so without this Tab would reach it only
    // after them.
    setTabOrder(name_field_, button);
  }
  return row;
}

QWidget* TFileDialogWindow::CreateButtons(const TMessage& ok_name) {
  auto* buttons = new QDialogButtonBox(this);
  const auto add = [&](const TMessage& caption, const TMessage& hint,
                       QDialogButtonBox::ButtonRole role) {
    QPushButton* button = buttons->addButton(MessageToScreen(caption), role);
    button->setToolTip(MessageToScreen(hint));
    return button;
  };
  QPushButton* confirm = add(ok_name, messages::accept_hint, QDialogButtonBox::AcceptRole);
  confirm->setDefault(true);
  // `eventFilter` accepts on any shortcut event it sees, so the filter belongs on this button
  // alone.
  confirm->installEventFilter(this);
  add(messages::cancel, messages::cancel_hint, QDialogButtonBox::RejectRole);
  add(messages::help, messages::help_hint, QDialogButtonBox::HelpRole)
      ->setEnabled(IsHelpAttached());

  // `accept` is virtual, so the signal reaches the override in this class, not the plain `QDialog`
  // one.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { ShowHelp(*this); });
  OfferHelpOnF1(*this);
  return buttons;
}

void TFileDialogWindow::ConnectParts() {
  connect(name_field_, &QLineEdit::textChanged, this, [this](const QString& text) {
    choice_.name = PathFromScreen(text);
    path_line_->setText(PathToScreen(choice_.Path()));
    // Unpicks a file once the text differs from it. Otherwise, after picking "a.txt" and typing
    // "b", a click on "a.txt" would change no current item and leave "b" in the field.
    file_list_->UnpickUnless(text);
  });

  connect(file_list_, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* file) {
    // Null when the list is refilled or unpicked; the typed name must survive that.
    if (file != nullptr) {
      name_field_->setText(file->text());
    }
  });
  file_list_->on_double_click = [this] { accept(); };
  // `text()` returns a copy, which outlives the items that `ShowChoice` deletes while the folder
  // is being entered. `TEntryList` runs this only when there is a current item.
  folder_list_->on_double_click = [this] { EnterFolder(folder_list_->currentItem()->text()); };

  // `textActivated` fires only on the user's choice, so `setCurrentIndex` in `ShowChoice` does not
  // lead back here. It also fires for the drive already shown, which then goes to its top folder.
  connect(drive_box_, &QComboBox::textActivated, this, &TFileDialogWindow::EnterFolder);
  connect(filter_box_, &QComboBox::activated, this,
          [this] { Act([&] { choice_.SetMask(TFileChoice::all_files); }); });
}

// Does something to the choice, and shows what came of it.
void TFileDialogWindow::Act(const std::function<void()>& act) {
  try {
    act();
  } catch (const EInOutError& error) {
    ShowFileError(*this, error);
  }
  // A confirmed dialog is hidden by now, and refilling the name field would write to
  // `choice_.name` once more.
  if (isVisible()) {
    ShowChoice();
  }
}

void TFileDialogWindow::EnterFolder(const QString& path) {
  // The name is left alone, so a typed "new.txt" carries over into the folder entered.
  Act([&] { choice_.ChangeFolder(PathFromScreen(path)); });
}

void TFileDialogWindow::ShowChoice() {
  folder_list_->Fill(choice_.Folders());
  file_list_->Fill(choice_.Files());
  name_field_->setText(PathToScreen(choice_.name));
  name_field_->selectAll();
  // Needed although `textChanged` also sets this line: that signal stays silent when the name is
  // the same and only the folder has changed.
  path_line_->setText(PathToScreen(choice_.Path()));

  // The drives are sorted, so the last one that holds the folder is the innermost.
  for (int index = 0; index < drive_box_->count(); ++index) {
    // For "/mnt/disk/a", the drives "/", "/mnt" and "/mnt/disk" all match in turn, and the last
    // one set remains. "/" is in the list whatever is mounted, so an absolute folder always finds
    // a drive.
    if (LiesWithin(choice_.Folder(), PathFromScreen(drive_box_->itemText(index)))) {
      drive_box_->setCurrentIndex(index);
    }
  }
}

void TFileDialogWindow::AskForNewFolder() {
  QInputDialog question(this);
  question.setWindowTitle(MessageToScreen(messages::create_directory));
  question.setLabelText(MessageToScreen(messages::directory_name) + u':');
  question.setOkButtonText("OK");
  question.setCancelButtonText(MessageToScreen(messages::cancel));
  question.resize(width() * 2 / 3, 0);
  const bool confirmed = question.exec() == QDialog::Accepted;

  const std::string name(TrimTrailingBlanks(PathFromScreen(question.textValue())));
  // An empty name would stand for the folder shown, and creating that fails because it exists.
  if (confirmed && !name.empty()) {
    Act([&] { choice_.CreateFolder(name); });
  }
  name_field_->setFocus();
}
