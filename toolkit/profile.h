#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QSettings;

// An INI file. What is written reaches the file when the profile is destroyed.
class TProfile {
 public:
  // Creates the file if it is missing. Nothing if it can be neither created nor read.
  [[nodiscard]] static std::unique_ptr<TProfile> Open(const std::filesystem::path& path);

  explicit TProfile(const std::filesystem::path& path);
  ~TProfile();

  // The empty text for a key that is absent.
  [[nodiscard]] std::string Read(std::string_view section, std::string_view key) const;
  void Write(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::unique_ptr<QSettings> settings_;
};

// A decimal number in a profile's value; nothing if it is damaged or lies outside the range.
[[nodiscard]] std::optional<int> NumberWithin(std::string_view text, int least, int greatest);
