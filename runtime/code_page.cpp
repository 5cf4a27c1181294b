#include "runtime/code_page.h"

#include <iconv.h>

#include <bit>
#include <cstdint>
#include <numeric>
#include <string>

#include "runtime/language.h"

namespace {

constexpr std::size_t ascii_count = 0x80;
constexpr std::size_t upper_count = 0x80;

// The characters of the bytes 0x80 to 0xFF. A C library without the code page gives Latin-1, which
// shows other letters but still keeps all bytes apart.
std::u16string LoadUpperHalf(const char* code_page) {
  std::u16string characters(upper_count, u'\0');
  std::iota(characters.begin(), characters.end(), char16_t{ascii_count});
  std::string bytes(characters.begin(), characters.end());

  iconv_t converter =
      iconv_open(std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE", code_page);
  if (reinterpret_cast<std::intptr_t>(converter) != -1) {
    char* in = bytes.data();
    char* out = reinterpret_cast<char*>(characters.data());
    std::size_t in_left = upper_count;
    std::size_t out_left = upper_count * sizeof(char16_t);
    iconv(converter, &in, &in_left, &out, &out_left);
    iconv_close(converter);
  }
  return characters;
}

const std::u16string& UpperHalf() {
  if (ActiveLanguage() == TLanguage::Russian) {
    static const std::u16string cyrillic = LoadUpperHalf("IBM866");
    return cyrillic;
  }
  static const std::u16string western = LoadUpperHalf("IBM850");
  return western;
}

}  // namespace

char16_t DecodeByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < ascii_count ? char16_t{code} : UpperHalf()[code - ascii_count];
}

std::optional<char> EncodeCharacter(char16_t character) {
  if (character < ascii_count) {
    return static_cast<char>(character);
  }
  const std::size_t index = UpperHalf().find(character);
  if (index == std::u16string::npos) {
    return std::nullopt;
  }
  return static_cast<char>(ascii_count + index);
}
