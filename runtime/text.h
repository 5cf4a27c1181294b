#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// A text is a string of bytes, one byte for each character. Paths are not texts: they have no
// limit and no code page.
inline constexpr std::size_t max_text_length = 255;

// The text without what follows its 255th character.
[[nodiscard]] std::string CutText(std::string_view text);

// Changes "a" to "z" and nothing else, whatever the locale.
[[nodiscard]] std::string UpperCase(std::string_view text);

// Whether the texts are equal regardless of case.
[[nodiscard]] bool SameText(std::string_view a, std::string_view b);

// A blank is the byte 0x20; other white space stays.
[[nodiscard]] std::string_view TrimTrailingBlanks(std::string_view text);
[[nodiscard]] std::string_view TrimBlanks(std::string_view text);

// The bytes before the first zero byte, or all if there is none; at most `maximum` of them.
[[nodiscard]] std::string CopyFromZeroTerminated(std::span<const char> bytes, std::size_t maximum);

// Writes at most `maximum` characters and one zero byte. The destination must have room for them.
void CopyToZeroTerminated(std::string_view text, std::span<char> destination, std::size_t maximum);
