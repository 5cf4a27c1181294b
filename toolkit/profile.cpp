#include "toolkit/profile.h"

#include <unistd.h>

#include <QSettings>

#include <charconv>
#include <fstream>

#include "runtime/text.h"

namespace {

// `QSettings` writes a "/" within a key as "\", and would mask a "\" that it is given.
QString SettingsKey(std::string_view section, std::string_view key) {
  return QString::fromUtf8(section) + u'/' + QString::fromUtf8(key).replace(u'\\', u'/');
}

}  // namespace

std::unique_ptr<TProfile> TProfile::Open(const std::filesystem::path& path) {
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) {
    const std::ofstream created(path, std::ios::app);
  }
  if (!std::filesystem::is_regular_file(path, ignored) || eaccess(path.c_str(), R_OK) != 0) {
    return nullptr;
  }
  return std::make_unique<TProfile>(path);
}

TProfile::TProfile(const std::filesystem::path& path)
    : settings_(std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat)) {
  settings_->setAtomicSyncRequired(false);  // the file may be writable where its folder is not
}

TProfile::~TProfile() = default;

std::string TProfile::Read(std::string_view section, std::string_view key) const {
  // A value with a "," that somebody wrote without quotes comes back as a list.
  return settings_->value(SettingsKey(section, key)).toStringList().join(u',').toStdString();
}

void TProfile::Write(std::string_view section, std::string_view key, std::string_view value) {
  settings_->setValue(SettingsKey(section, key), QString::fromUtf8(value));
}

std::optional<int> NumberWithin(std::string_view text, int least, int greatest) {
  text = TrimBlanks(text);
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || number < least || number > greatest) {
    return std::nullopt;
  }
  return number;
}
