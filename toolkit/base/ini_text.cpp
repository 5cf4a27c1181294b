/*
 * Keeps an INI file as raw lines and parses them anew at each call, so that remarks, blank lines
 * and unknown text survive. `Get` and `Set` both go through `Find`, and so a `Set` replaces the
 * very line that `Get` reads. `FormatValue` writes a value in a form that `ParseValue` turns back
 * into the same bytes; a change to one needs its match in the other.
 */
#include "toolkit/base/ini_text.h"

#include <charconv>
#include <sstream>

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view white_space = " \t\r";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// In a value, "\" and one of these letters stand for the byte below it.
constexpr std::string_view escape_letters = "\\\"abfnrtv";
constexpr std::string_view escaped_bytes = "\\\"\a\b\f\n\r\t\v";

std::string_view Trim(std::string_view text) {
  // For white space alone the search gives `npos`, and `npos` + 1 is zero: the text becomes empty.
  text = text.substr(0, text.find_last_not_of(white_space) + 1);
  return text.empty() ? text : text.substr(text.find_first_not_of(white_space));
}

// Takes what follows a "\" from the text: a letter, or "x" and hexadecimal digits. Before anything
// else a "\" is itself.
char TakeEscape(std::string_view& text) {
  // `\x41` gives "A". All the digits are taken together, so `\x123` exceeds a byte; the "\" is
  // then kept as it stands, and "x123" stays in the text.
  if (text.starts_with('x')) {
    unsigned char code = 0;
    const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), code, 16);
    if (error == std::errc()) {
      text = {end, text.end()};
      return static_cast<char>(code);
    }
  }
  const std::size_t index = text.empty() ? npos : escape_letters.find(text.front());
  if (index == npos) {
    return '\\';
  }
  text.remove_prefix(1);
  return escaped_bytes[index];
}

// Outside quotes, a ";" begins a remark and white space at either end does not count. A leading "@"
// may be doubled.
std::string ParseValue(std::string_view text) {
  text = Trim(text);
  std::string value;
  std::size_t length = 0;
  bool quoted = false;
  while (!text.empty() && (quoted || text.front() != ';')) {
    const char byte = text.front();
    text.remove_prefix(1);
    if (byte == '"') {
      quoted = !quoted;
    } else {
      value += byte == '\\' ? TakeEscape(text) : byte;
    }
    // `length` ends after the last byte that counts. A quote counts though it adds nothing: in `"a
    // "` the closing one keeps the space, while the space in `a ;b` is cut off.
    if (white_space.find(byte) == npos) {
      length = value.size();
    }
  }
  value.resize(length);
  return value.starts_with("@@") ? value.substr(1) : value;
}

std::string FormatValue(std::string_view value) {
  std::string text = value.starts_with('@') ? "@" : "";
  for (const char byte : value) {
    const std::size_t index = escaped_bytes.find(byte);
    text += index == npos ? std::string{byte} : std::string{'\\', escape_letters[index]};
  }
  // Tabs and line breaks are escaped by now, so only blanks at the ends, or one of these marks,
  // call for quotes: `a;b` becomes `"a;b"`.
  const bool plain = Trim(text) == text && text.find_first_of(";,=") == npos;
  return plain ? text : '"' + text + '"';
}

}  // namespace

TIniText::TIniText(std::string_view text) {
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) {
    lines_.push_back(line);
  }
}

std::string TIniText::Get(std::string_view section, std::string_view key) const {
  const TPlace place = Find(section, key);
  if (!place.key) {
    return {};
  }
  const std::string& line = lines_[*place.key];
  return ParseValue(line.substr(line.find('=') + 1));
}

void TIniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string line = std::string(key) + '=' + FormatValue(value);
  const TPlace place = Find(section, key);
  if (place.key) {
    lines_[*place.key] = line;
  } else if (place.section_end) {
    // Goes right below the section's last line with text, above the blank lines that part it from
    // the next section.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*place.section_end) + 1, line);
  } else {
    if (!lines_.empty()) {
      lines_.emplace_back();
    }
    lines_.push_back('[' + std::string(section) + ']');
    lines_.push_back(line);
  }
}

std::string TIniText::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line + '\n';
  }
  return text;
}

TIniText::TPlace TIniText::Find(std::string_view section, std::string_view key) const {
  TPlace place;
  bool inside = false;
  for (std::size_t number = 0; number < lines_.size(); ++number) {
    std::string_view line = lines_[number];
    line = Trim(line.substr(line.starts_with(byte_order_mark) ? byte_order_mark.size() : 0));
    if (line.starts_with('[')) {
      inside = Trim(line.substr(0, line.find(']')).substr(1)) == section;
    }
    if (inside && !line.empty()) {
      // The header itself counts, so that a section without keys has an end too. Where the
      // section's name occurs again, the later place wins.
      place.section_end = number;
      const std::size_t equals = line.find('=');
      if (equals != npos && Trim(line.substr(0, equals)) == key) {
        place.key = number;
      }
    }
  }
  return place;
}
