/*
 * Reads an INI file once and answers from that copy; writes are only queued, and `Read` does not
 * see them. `Save` reads the file again and applies the queue in order, so keys that others
 * changed since `Open` survive, and of two writes to one key the later wins. The queue is not
 * emptied, so a further `Save` applies it again.
 */
#include "toolkit/base/profile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>

#include "runtime/file.h"
#include "runtime/file_error.h"
#include "runtime/text.h"
#include "toolkit/base/screen_text.h"

namespace {

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) || error;  // in doubt, using it tells what is wrong
}

// A file may be writable where nothing can take its place: in a closed or a sticky folder, or as a
// mount of its own.
void Store(const std::filesystem::path& path, const std::string& text) {
  TFile file;
  file.BindFile(path);
  try {
    file.CreateForWrite();
    file.WriteBlock(text);
    file.ReleaseFile();
  } catch (const EInOutError& error) {
    const int code = error.Code();
    // These errors may concern the folder alone, so the file itself is still tried. Where there is
    // none, or the trouble is another, the caller gets the error.
    if ((code != EACCES && code != EPERM && code != EROFS && code != EBUSY) || !FileExists(path)) {
      throw;
    }
    file.OverwriteInPlace(text);
  }
}

}  // namespace

std::unique_ptr<TProfile> TProfile::Open(const std::filesystem::path& path) {
  if (!FileExists(path)) {
    // Appending creates the file but spares the content of one that has come up meanwhile. A
    // failure shows at the read below.
    const std::ofstream created(path, std::ios::app);
  }
  try {
    return std::unique_ptr<TProfile>(new TProfile(path));
  } catch (const EInOutError&) {
    return nullptr;
  }
}

TProfile::TProfile(const std::filesystem::path& path) : path_(path), text_(ReadWholeFile(path)) {}

std::string TProfile::Read(std::string_view section, std::string_view key) const {
  return text_.Get(section, key);
}

void TProfile::Write(std::string_view section, std::string_view key, std::string_view value) {
  changes_.push_back({std::string(section), std::string(key), std::string(value)});
}

void TProfile::Save() const {
  try {
    TIniText text(FileExists(path_) ? ReadWholeFile(path_) : "");
    for (const auto& [section, key, value] : changes_) {
      text.Set(section, key, value);
    }
    Store(path_, text.Text());
  } catch (const EInOutError& error) {
    std::fprintf(stderr, "%s %s: %s\n", qUtf8Printable(TextToScreen(error.what())), path_.c_str(),
                 qUtf8Printable(TextToScreen(error.Reason())));
  }
}

std::optional<int> NumberWithin(std::string_view text, int least, int greatest) {
  text = TrimBlanks(text);
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The number has to fill the text: "12a" stops before the end and is refused, as is one too big
  // for `int`.
  if (error != std::errc() || end != text.end() || number < least || number > greatest) {
    return std::nullopt;
  }
  return number;
}
