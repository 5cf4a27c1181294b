/*
 * Turns the toolkit's colours and fonts into Qt's. In a conversion a colour is looked up among the
 * system roles first, and only if none fits is it read as RGB. The default font is kept here in
 * the toolkit's own form and reaches Qt through `ToQFont`.
 */
#include "toolkit/base/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

#include <optional>

namespace {

TFont default_font;

std::optional<QPalette::ColorRole> SystemRole(TColor color) {
  switch (color) {
    case clDlgWindow:
      return QPalette::Window;
    case clWindowText:
      return QPalette::WindowText;
    case clBtnFace:
      return QPalette::Button;
    case clBtnText:
      return QPalette::ButtonText;
    case clEntryField:
      return QPalette::Base;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Tests that a role was found, not its value: `QPalette::WindowText` is itself zero.
bool IsValidColor(TColor color) { return color <= clWhite || SystemRole(color); }

QColor ToQColor(TColor color) {
  const auto role = SystemRole(color);
  return role ? QGuiApplication::palette().color(*role) : QColor(QRgb{color});
}

QFont ToQFont(const TFont& font) {
  QFont result = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  if (const QString family = QString::fromStdString(font.Name); QFontDatabase::hasFamily(family)) {
    result.setFamily(family);
  }
  result.setPointSize(font.Size);
  return result;
}

const TFont& DefaultFont() { return default_font; }

void SetDefaultFont(const TFont& font) {
  default_font = font;
  QApplication::setFont(ToQFont(font));
}
