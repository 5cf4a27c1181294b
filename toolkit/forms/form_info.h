#pragma once

#include <string>
#include <string_view>

#include "toolkit/base/appearance.h"
#include "toolkit/forms/placement.h"

// The forms in which the profile holds fonts, colours and places. Reading is forgiving: each
// value that is absent, damaged or absurd stays as the second argument has it.

// "name,size"
[[nodiscard]] std::string FormatFont(const TFont& font);
[[nodiscard]] TFont ParseFont(std::string_view text, const TFont& font);

// "[tControl=name;size;Color;PenColor];"
[[nodiscard]] std::string FormatAppearance(const TAppearance& appearance);
[[nodiscard]] TAppearance ParseAppearance(std::string_view text, const TAppearance& appearance);

// "[tForm=Left;Bottom;Width;Height;N];"
[[nodiscard]] std::string FormatPlacement(const TPlacement& placement);
[[nodiscard]] TPlacement ParsePlacement(std::string_view text, const TPlacement& placement);
