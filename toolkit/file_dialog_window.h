#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <functional>

#include "toolkit/file_dialog.h"

// The window of one run of a file dialog. It shows a `TFileChoice` and passes the user's acts on.
class TFileDialogWindow : public QDialog {
 public:
  TFileDialogWindow(QWidget* parent, const TFileDialogKind& kind, TFileChoice& choice);

  // The confirming button: closes the dialog only if the name field holds the name of a file.
  void accept() override;

 private:
  QLayout* CreateNameRow(bool can_create_directory);
  QWidget* CreateButtons(const TMessage& ok_name);
  void ConnectParts();
  void Act(const std::function<void()>& act);
  void ShowChoice();
  void AskForNewFolder();

  TFileChoice& choice_;
  QLineEdit* name_field_ = new QLineEdit(this);
  QListWidget* folder_list_ = new QListWidget(this);
  QListWidget* file_list_ = new QListWidget(this);
  QComboBox* drive_box_ = new QComboBox(this);
  QComboBox* filter_box_ = new QComboBox(this);
  QLineEdit* path_line_ = new QLineEdit(this);
};
