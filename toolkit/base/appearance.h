#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QColor;
class QFont;

// 0xRRGGBB, or one of the system colours, which follow the desktop's theme. Profiles hold these
// numbers, so they must stay as they are.
enum TColor : std::uint32_t {
  clBlack = 0x000000,
  clDkGray = 0xA9A9A9,
  clLtGray = 0xD3D3D3,
  clWhite = 0xFFFFFF,

  clDlgWindow = 0x8000001A,
  clWindowText = 0x8000001B,
  clBtnFace = 0x8000001C,
  clBtnText = 0x8000001D,
  clEntryField = 0x8000001E,
};

[[nodiscard]] bool IsValidColor(TColor color);
[[nodiscard]] QColor ToQColor(TColor color);

struct TFont {
  static constexpr int min_size = 4;
  static constexpr int max_size = 72;

  std::string Name = "WarpSans";
  int Size = 9;  // points
};

// Where the host lacks the font, the desktop's font in that size.
[[nodiscard]] QFont ToQFont(const TFont& font);

// The font of dialogs and boxes, and the one that each new control starts with.
[[nodiscard]] const TFont& DefaultFont();
void SetDefaultFont(const TFont& font);

struct TAppearance {
  TFont Font;
  TColor Color;     // the background
  TColor PenColor;  // the text
};
