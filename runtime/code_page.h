#pragma once

#include <optional>

// The active code page is 866 while the language is Russian, and 850 otherwise. Each gives every
// byte a character of its own, and the bytes below 0x80 are ASCII.

[[nodiscard]] char16_t DecodeByte(char byte);

// Nothing for a character that the code page lacks.
[[nodiscard]] std::optional<char> EncodeCharacter(char16_t character);
