/*
 * Cuts, compares, trims and copies byte strings without regard to the locale.
 */
#include "runtime/text.h"

#include <algorithm>

std::string CutText(std::string_view text) { return std::string(text.substr(0, max_text_length)); }

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& character : result) {
    if (character >= 'a' && character <= 'z') {
      character = static_cast<char>(character - 'a' + 'A');
    }
  }
  return result;
}

// Bytes outside the two ranges of unaccented letters must match exactly.
bool SameText(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (text.ends_with(' ')) {
    text.remove_suffix(1);
  }
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  while (text.starts_with(' ')) {
    text.remove_prefix(1);
  }
  return TrimTrailingBlanks(text);
}

std::string CopyFromZeroTerminated(std::span<const char> bytes, std::size_t maximum) {
  const std::string_view text(bytes.data(), bytes.size());
  // Without a zero byte, `find` gives `npos`, the largest number, and `min` falls back to
  // `maximum`.
  return std::string(text.substr(0, std::min(text.find('\0'), maximum)));
}

void CopyToZeroTerminated(std::string_view text, std::span<char> destination, std::size_t maximum) {
  // `copy` returns how many characters it wrote: "abcd" with a maximum of 3 puts the zero byte at
  // index 3.
  destination[text.copy(destination.data(), maximum)] = '\0';
}
