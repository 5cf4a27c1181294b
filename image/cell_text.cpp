#include "image/cell_text.h"

#include <algorithm>

#include "runtime/conversions.h"
#include "runtime/text.h"

std::string WordToCellText(std::uint16_t value) {
  constexpr std::size_t leading_zeros = 4;
  return FormatHex32(value).erase(1, leading_zeros);
}

std::uint16_t CellTextToWord(std::string_view text) {
  return static_cast<std::uint16_t>(ParseInteger(text));
}

std::string NameToCellText(std::span<const char> field) {
  return CopyFromZeroTerminated(field, max_text_length);
}

void CellTextToName(std::string_view text, std::span<char> field) {
  std::fill(field.begin(), field.end(), '\0');
  CopyToZeroTerminated(text, field, field.size() - 1);
}
