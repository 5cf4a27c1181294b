/*
 * Converts in two separate ways. Texts go byte by byte through the code page, with control codes
 * and the soft hyphen swapped for visible characters, and swapped back on return. Paths ignore the
 * code page: a name is decoded as UTF-8, or else its bytes from 0x80 up are moved to U+EF80 to
 * U+EFFF, where `PathFromScreen` finds them.
 */
#include "toolkit/base/screen_text.h"

#include <QStringList>

#include <algorithm>

#include "runtime/code_page.h"

namespace {

constexpr char16_t first_control_picture = 0x2400;  // of the zero byte; the others follow in order
constexpr char16_t delete_code = 0x7F;
constexpr char16_t delete_picture = 0x2421;
constexpr char16_t soft_hyphen = 0xAD;  // has no width on the screen
constexpr char16_t visible_hyphen = 0x2010;

constexpr unsigned char first_non_ascii = 0x80;
constexpr char16_t raw_byte_base = 0xEF00;

// A tab, 0x09, becomes U+2409. `FromPicture` undoes each of these cases and must change along with
// them.
char16_t ToPicture(char16_t character) {
  if (character < u' ') {
    return first_control_picture + character;
  }
  if (character == delete_code) {
    return delete_picture;
  }
  return character == soft_hyphen ? visible_hyphen : character;
}

char16_t FromPicture(char16_t character) {
  if (character >= first_control_picture && character < first_control_picture + u' ') {
    return character - first_control_picture;
  }
  if (character == delete_picture) {
    return delete_code;
  }
  return character == visible_hyphen ? soft_hyphen : character;
}

// U+EFE9 less its low byte 0xE9 is 0xEF00, so it stands for the byte 0xE9. U+EF41 is no raw byte,
// as ASCII is not moved.
bool IsRawByte(QChar character) {
  return character.unicode() - character.cell() == raw_byte_base &&
         character.cell() >= first_non_ascii;
}

QString NameToScreen(const QByteArray& name) {
  QString text = QString::fromUtf8(name);
  // Bytes that are not UTF-8 do not survive the round trip. A valid name with a character of the
  // raw range is spelled out by bytes too, or it would come back as a different name.
  if (text.toUtf8() != name || std::any_of(text.begin(), text.end(), IsRawByte)) {
    text.clear();
    for (const char byte : name) {
      const auto code = static_cast<unsigned char>(byte);
      text += QChar(code < first_non_ascii ? code : raw_byte_base + code);
    }
  }
  return text;
}

}  // namespace

QString TextToScreen(std::string_view text) {
  QString result;
  for (const char byte : text) {
    result += ToPicture(DecodeByte(byte));
  }
  return result;
}

std::optional<std::string> TextFromScreen(QStringView text) {
  std::string result;
  for (const QChar character : text) {
    const std::optional<char> byte = EncodeCharacter(FromPicture(character.unicode()));
    if (!byte || *byte == '\0') {
      return std::nullopt;
    }
    result += *byte;
  }
  return result;
}

QString MessageToScreen(const TMessage& message) {
  return TextToScreen(message.Text()).replace(u'~', u'&');
}

QString PathToScreen(const std::filesystem::path& path) {
  QStringList names;
  for (const QByteArray& name : QByteArray::fromStdString(path.native()).split('/')) {
    names += NameToScreen(name);
  }
  return names.join(u'/');
}

std::string PathFromScreen(QStringView text) {
  QByteArray path;
  const auto* start = text.begin();
  while (start != text.end()) {
    // Takes turns: the text up to the next raw byte goes out as UTF-8, then the run of raw bytes
    // as they are.
    const auto* raw = std::find_if(start, text.end(), IsRawByte);
    path += QStringView(start, raw).toUtf8();
    for (start = raw; start != text.end() && IsRawByte(*start); ++start) {
      path += static_cast<char>(start->cell());
    }
  }
  return path.toStdString();
}
