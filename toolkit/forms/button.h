#pragma once

#include "toolkit/forms/control.h"

// A push button. It has taken the keyboard focus by the time `OnClick` runs.
class TButton : public TControl {
 public:
  static constexpr std::string_view class_name = "TButton";

  TButton(const TComponentRecord& record, QWidget* parent);

  TNotifyEvent OnClick;
  TGuard guard;  // around `OnClick`; the form sets it
};
