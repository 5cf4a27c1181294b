#include "runtime/conversions.h"

#include <optional>

#include "runtime/exceptions.h"
#include "runtime/message.h"
#include "runtime/text.h"

namespace {

constexpr TMessage illegal_integer{
    u"'%s' is not a legal integer value", u"'%s' ist kein gültiger Integer-Wert",
    u"'%s' is geen geldige integer waarde", u"'%s' non è un valore intero ammesso",
    u"'%s' не является целочисленным значением"};
constexpr TMessage group_separator{u",", u".", u".", u".", u"\u00A0"};

constexpr std::string_view decimal_digits = "0123456789";
constexpr std::string_view hex_digits = "0123456789ABCDEF";

// The value, modulo 2^32, of one or more characters that all are among `digits`.
std::optional<std::uint32_t> ValueOfDigits(std::string_view text, std::string_view digits) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  for (const char character : UpperCase(text)) {
    const std::size_t digit = digits.find(character);
    if (digit == std::string_view::npos) {
      return std::nullopt;
    }
    value = static_cast<std::uint32_t>(value * digits.size() + digit);
  }
  return value;
}

}  // namespace

std::string FormatDecimal(std::int64_t value) { return std::to_string(value); }

std::string FormatGrouped(std::uint64_t value) {
  constexpr std::size_t group_size = 3;
  std::string text = std::to_string(value);
  for (std::size_t end = text.size(); end > group_size; end -= group_size) {
    text.insert(end - group_size, group_separator.Text());
  }
  return text;
}

std::string FormatHex32(std::uint32_t value) {
  std::string text = "$00000000";
  for (auto digit = text.rbegin(); value != 0; ++digit, value /= 16) {
    *digit = hex_digits[value % 16];
  }
  return text;
}

std::int32_t ParseInteger(std::string_view text) {
  std::string_view number = TrimBlanks(text);
  const bool hexadecimal = number.starts_with('$');
  const bool negative = number.starts_with('-');
  if (hexadecimal || negative || number.starts_with('+')) {
    number.remove_prefix(1);
  }

  const auto value = ValueOfDigits(number, hexadecimal ? hex_digits : decimal_digits);
  if (!value) {
    throw EConvertError(illegal_integer.Text({text}));
  }
  return static_cast<std::int32_t>(negative ? 0 - *value : *value);
}
