#include "toolkit/forms/form_info.h"

#include <array>
#include <climits>
#include <sstream>

#include "runtime/conversions.h"
#include "toolkit/base/profile.h"

namespace {

constexpr std::string_view control_group = "[tControl=";
constexpr std::string_view form_group = "[tForm=";

constexpr int max_coordinate = 32'767;
constexpr int min_frame_size = 100;

std::string FormatGroup(std::string_view start, std::initializer_list<std::string> fields) {
  std::string text(start);
  for (const std::string& field : fields) {
    text += field + ';';
  }
  return text.insert(text.size() - 1, "]");
}

// Missing fields are empty.
template <std::size_t count>
std::array<std::string, count> SplitFields(std::string_view text, char separator) {
  std::istringstream stream{std::string(text)};
  std::array<std::string, count> fields;
  for (std::string& field : fields) {
    std::getline(stream, field, separator);
  }
  return fields;
}

// What stands between the start of the group and its "]"; empty if either is missing.
std::string_view GroupContent(std::string_view text, std::string_view start) {
  const std::size_t begin = text.find(start);
  const std::size_t end = text.find("];", begin);
  if (end == std::string_view::npos) {
    return {};
  }
  return text.substr(0, end).substr(begin + start.size());
}

TFont FontFrom(const std::string& name, std::string_view size, const TFont& font) {
  const bool usable = !name.empty() && name.find(';') == std::string::npos;
  return {usable ? name : font.Name,
          NumberWithin(size, TFont::min_size, TFont::max_size).value_or(font.Size)};
}

std::string FormatColor(TColor color) { return FormatDecimal(static_cast<std::int32_t>(color)); }

TColor ColorFrom(std::string_view text, TColor color) {
  const auto number = NumberWithin(text, INT_MIN, INT_MAX);
  return number && IsValidColor(static_cast<TColor>(*number)) ? static_cast<TColor>(*number)
                                                              : color;
}

}  // namespace

std::string FormatFont(const TFont& font) { return font.Name + ',' + FormatDecimal(font.Size); }

TFont ParseFont(std::string_view text, const TFont& font) {
  const auto [name, size] = SplitFields<2>(text, ',');
  return FontFrom(name, size, font);
}

std::string FormatAppearance(const TAppearance& appearance) {
  return FormatGroup(control_group,
                     {appearance.Font.Name, FormatDecimal(appearance.Font.Size),
                      FormatColor(appearance.Color), FormatColor(appearance.PenColor)});
}

TAppearance ParseAppearance(std::string_view text, const TAppearance& appearance) {
  const auto [name, size, color, pen_color] =
      SplitFields<4>(GroupContent(text, control_group), ';');
  return {FontFrom(name, size, appearance.Font), ColorFrom(color, appearance.Color),
          ColorFrom(pen_color, appearance.PenColor)};
}

std::string FormatPlacement(const TPlacement& placement) {
  return FormatGroup(form_group, {FormatDecimal(placement.Left),
                                  FormatDecimal(placement.Bottom),
                                  FormatDecimal(placement.Width),
                                  FormatDecimal(placement.Height),
                                  {static_cast<char>(placement.WindowState)}});
}

TPlacement ParsePlacement(std::string_view text, const TPlacement& placement) {
  const auto [left, bottom, width, height, state] =
      SplitFields<5>(GroupContent(text, form_group), ';');
  const bool known_state = state == "N" || state == "M" || state == "X";
  return {NumberWithin(left, -max_coordinate, max_coordinate).value_or(placement.Left),
          NumberWithin(bottom, -max_coordinate, max_coordinate).value_or(placement.Bottom),
          NumberWithin(width, min_frame_size, max_coordinate).value_or(placement.Width),
          NumberWithin(height, min_frame_size, max_coordinate).value_or(placement.Height),
          known_state ? TWindowState{state.front()} : placement.WindowState};
}
