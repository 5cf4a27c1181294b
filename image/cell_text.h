#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// "$" and four upper-case hexadecimal digits.
[[nodiscard]] std::string WordToCellText(std::uint16_t value);

// The low 16 bits of what `ParseInteger` reads. An illegal or empty text raises `EConvertError`.
[[nodiscard]] std::uint16_t CellTextToWord(std::string_view text);

// The field up to its first zero byte, or all of it.
[[nodiscard]] std::string NameToCellText(std::span<const char> field);

// Writes the whole field: as much of the text as leaves room for one zero byte, then zeros.
void CellTextToName(std::string_view text, std::span<char> field);
