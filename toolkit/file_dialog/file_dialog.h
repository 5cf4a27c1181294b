#pragma once

#include <filesystem>

#include "runtime/message.h"
#include "toolkit/file_dialog/choice.h"
#include "toolkit/forms/component.h"

// What tells an open dialog from a save dialog.
struct TFileDialogKind {
  TMessage Title;
  TMessage OkName;
  bool can_create_directory;
};

// Asks for the name of a file; never whether it exists or may be overwritten. Its window lives
// only while it runs, and each run starts where the last one ended, confirmed or not.
class TFileDialog : public TComponent {
 public:
  // Modal. True if the user confirmed a name.
  [[nodiscard]] bool RunDialog();

  [[nodiscard]] const std::filesystem::path& FileName() const { return file_name_; }

 protected:
  TFileDialog(const TComponentRecord& record, QWidget* parent, const TFileDialogKind& kind)
      : TComponent(record), parent_(parent), kind_(kind) {}

 private:
  QWidget* parent_;
  TFileDialogKind kind_;
  TFileChoice choice_;
  std::filesystem::path file_name_;
};

class TOpenDialog : public TFileDialog {
 public:
  static constexpr std::string_view class_name = "TOpenDialog";

  TOpenDialog(const TComponentRecord& record, QWidget* parent);
};

class TSaveDialog : public TFileDialog {
 public:
  static constexpr std::string_view class_name = "TSaveDialog";

  TSaveDialog(const TComponentRecord& record, QWidget* parent);
};
