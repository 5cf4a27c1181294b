/*
 * Gives a Qt widget the name, font and colours of its component. The constructor takes ownership
 * of the widget and sends its first look through `SetAppearance`, the same way later changes go,
 * so `appearance_` holds what was last asked for.
 */
#include "toolkit/forms/control.h"

#include <QWidget>

namespace {

// A colour that the widget has anyway is not set, so that it goes on following the theme.
void SetColor(QWidget& widget, QPalette::ColorRole role, TColor color) {
  QPalette palette = widget.palette();
  if (palette.color(QPalette::Active, role) != ToQColor(color)) {
    palette.setColor(role, ToQColor(color));
    widget.setPalette(palette);
  }
}

}  // namespace

TControl::TControl(const TComponentRecord& record, std::unique_ptr<QWidget> widget, TColor color,
                   TColor pen_color)
    : TComponent(record), widget_(std::move(widget)), appearance_() {
  widget_->setObjectName(QString::fromUtf8(record.Name));
  // A colour in the record wins over the class's default; the pen colour has no such override.
  SetAppearance({DefaultFont(), record.Color.value_or(color), pen_color});
}

// Defined here, where `QWidget` is a complete type, as deleting `widget_` requires.
TControl::~TControl() = default;

void TControl::SetAppearance(const TAppearance& appearance) {
  appearance_ = appearance;
  widget_->setFont(ToQFont(appearance.Font));
  // The widget names its own roles, so one call suits widgets that paint with different palette
  // entries.
  SetColor(*widget_, widget_->backgroundRole(), appearance.Color);
  SetColor(*widget_, widget_->foregroundRole(), appearance.PenColor);
}

void TControl::Hide() { widget_->hide(); }

void TControl::Show() { widget_->show(); }
