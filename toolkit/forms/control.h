#pragma once

#include <memory>

#include "toolkit/base/appearance.h"
#include "toolkit/forms/component.h"

// A component that is seen. It owns the Qt widget that does the work.
class TControl : public TComponent {
 public:
  ~TControl() override;

  [[nodiscard]] QWidget& Widget() const { return *widget_; }

  [[nodiscard]] const TAppearance& Appearance() const { return appearance_; }
  void SetAppearance(const TAppearance& appearance);

  [[nodiscard]] virtual int Height() const { return Record().Height; }

  void Hide();
  void Show();

 protected:
  // The colours are the class's defaults; the font is `DefaultFont`.
  TControl(const TComponentRecord& record, std::unique_ptr<QWidget> widget, TColor color,
           TColor pen_color);

 private:
  std::unique_ptr<QWidget> widget_;
  TAppearance appearance_;
};

// Hides a control, and shows it again however the scope ends.
class THidden {
 public:
  explicit THidden(TControl& control) : control_(control) { control_.Hide(); }
  THidden(const THidden&) = delete;
  THidden& operator=(const THidden&) = delete;
  ~THidden() { control_.Show(); }

 private:
  TControl& control_;
};
