#pragma once

#include <filesystem>

#include "toolkit/forms/control.h"

// A one-line entry field for up to 255 characters, as high as its font needs.
class TEdit : public TControl {
 public:
  static constexpr std::string_view class_name = "TEdit";

  TEdit(const TComponentRecord& record, QWidget* parent);

  [[nodiscard]] int Height() const override;

  // Shows a path in place of whatever the field held.
  void SetText(const std::filesystem::path& path);
};
