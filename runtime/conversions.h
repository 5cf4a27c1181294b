#pragma once

#include <cstdint>
#include <string>
#include <string_view>

[[nodiscard]] std::string FormatDecimal(std::int64_t value);

// Decimal digits in groups of three, as the active language writes them: "1,234,567".
[[nodiscard]] std::string FormatGrouped(std::uint64_t value);

// "$" and eight upper-case hexadecimal digits.
[[nodiscard]] std::string FormatHex32(std::uint32_t value);

// Reads "$" and hexadecimal digits, or an optional sign and decimal digits, with any blanks around
// them. The value is taken modulo 2^32. Any other text, the empty one too, raises `EConvertError`.
[[nodiscard]] std::int32_t ParseInteger(std::string_view text);
