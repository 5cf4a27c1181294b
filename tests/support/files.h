#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

[[nodiscard]] std::string ReadFile(const fs::path& path);

// Returns the path.
fs::path WriteFile(const fs::path& path, std::string_view bytes);

// What a shell command prints, without the last line end.
std::string Shell(const std::string& command);

// An empty folder that anyone may write to, removed with all its content at the end.
class TTemporaryFolder {
 public:
  TTemporaryFolder();
  TTemporaryFolder(const TTemporaryFolder&) = delete;
  TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
  ~TTemporaryFolder();

  [[nodiscard]] const fs::path& Path() const { return path_; }
  [[nodiscard]] fs::path operator/(const fs::path& name) const { return path_ / name; }
  [[nodiscard]] std::set<std::string> Names() const;

 private:
  fs::path path_;
};

// While it lives, a test run by root is an ordinary user, whom permissions stop.
class TUnprivileged {
 public:
  TUnprivileged();
  TUnprivileged(const TUnprivileged&) = delete;
  TUnprivileged& operator=(const TUnprivileged&) = delete;
  ~TUnprivileged();

  static constexpr unsigned nobody = 65'534;

 private:
  bool was_root_;
};

// While it lives, a write breaks off at this length of its file.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes);
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
  ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};
