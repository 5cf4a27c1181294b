#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/base/ini_text.h"

// An INI file. What is written reaches it at `Save`.
class TProfile {
 public:
  // Creates the file if it is missing. Nothing if it can be neither created nor read.
  [[nodiscard]] static std::unique_ptr<TProfile> Open(const std::filesystem::path& path);

  // As the file was when it was opened; the empty text for a key that is absent.
  [[nodiscard]] std::string Read(std::string_view section, std::string_view key) const;
  void Write(std::string_view section, std::string_view key, std::string_view value);

  // Puts the written keys into the file as it is by now. A failure is told on standard error.
  void Save() const;

 private:
  struct TChange {
    std::string section;
    std::string key;
    std::string value;
  };

  explicit TProfile(const std::filesystem::path& path);

  std::filesystem::path path_;
  TIniText text_;
  std::vector<TChange> changes_;
};

// A decimal number in a profile's value; nothing if it is damaged or lies outside the range.
[[nodiscard]] std::optional<int> NumberWithin(std::string_view text, int least, int greatest);
