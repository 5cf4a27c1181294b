#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an INI file: "[section]" lines, and "key=value" lines below them. Values are bytes of
// any kind. Setting a key leaves every other line as it is, whatever it holds.
class TIniText {
 public:
  explicit TIniText(std::string_view text);

  // The empty text for a key that is absent. Of several the last one counts.
  [[nodiscard]] std::string Get(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);

  [[nodiscard]] std::string Text() const;

 private:
  // Numbers of lines.
  struct TPlace {
    std::optional<std::size_t> key;
    std::optional<std::size_t> section_end;  // the last one in the section that is not empty
  };

  [[nodiscard]] TPlace Find(std::string_view section, std::string_view key) const;

  std::vector<std::string> lines_;
};
