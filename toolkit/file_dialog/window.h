#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <functional>

#include "toolkit/file_dialog/entry_list.h"
#include "toolkit/file_dialog/file_dialog.h"

// The window of one run of a file dialog. It shows a `TFileChoice` and passes the user's acts on.
// However it is confirmed, the choice is then the path that the window showed at that moment.
class TFileDialogWindow : public QDialog {
 public:
  TFileDialogWindow(QWidget* parent, const TFileDialogKind& kind, TFileChoice& choice);

  // The confirming button: closes the dialog only if the name field holds the name of a file.
  void accept() override;
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLayout* CreateNameRow(bool can_create_directory);
  QWidget* CreateButtons(const TMessage& ok_name);
  void ConnectParts();
  void Act(const std::function<void()>& act);
  void EnterFolder(const QString& path);
  void ShowChoice();
  void AskForNewFolder();

  TFileChoice& choice_;
  QLineEdit* name_field_ = new QLineEdit(this);
  TEntryList* folder_list_ = new TEntryList(this);
  TEntryList* file_list_ = new TEntryList(this);
  QComboBox* drive_box_ = new QComboBox(this);
  QComboBox* filter_box_ = new QComboBox(this);
  QLineEdit* path_line_ = new QLineEdit(this);
};
