#pragma once

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

// The help attachment: a text file, shown in a read-only window that is made when it is asked for.
class THelp {
 public:
  // False if the file cannot be read.
  [[nodiscard]] bool Attach(const std::filesystem::path& path);
  void Release() { text_.reset(); }
  [[nodiscard]] bool IsAttached() const { return text_.has_value(); }

  // The help window belongs to `window`, and so takes input even when that is a modal dialog.
  // Nothing happens while no file is attached.
  void Show(QWidget& window) const;
  void OfferOnF1(QWidget& window) const;

 private:
  std::optional<std::string> text_;
};
