#include "support/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string ReadFile(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

fs::path WriteFile(const fs::path& path, std::string_view bytes) {
  EXPECT_TRUE(std::ofstream(path, std::ios::binary) << bytes) << path;
  return path;
}

std::string Shell(const std::string& command) {
  std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  std::string output;
  for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) {
    output += static_cast<char>(byte);
  }
  pclose(pipe);
  return output.substr(0, output.find_last_not_of('\n') + 1);
}

TTemporaryFolder::TTemporaryFolder() {
  std::string name = fs::temp_directory_path() / "eorlenta-test-XXXXXX";
  EXPECT_NE(mkdtemp(name.data()), nullptr);
  path_ = fs::canonical(name);
  fs::permissions(path_, fs::perms::all);
}

TTemporaryFolder::~TTemporaryFolder() {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(path_, ignored)) {
    if (!entry.is_symlink(ignored)) {
      fs::permissions(entry, fs::perms::owner_all, ignored);
    }
  }
  fs::remove_all(path_, ignored);
}

std::set<std::string> TTemporaryFolder::Names() const {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.insert(entry.path().filename());
  }
  return names;
}

TUnprivileged::TUnprivileged() : was_root_(geteuid() == 0) {
  EXPECT_TRUE(!was_root_ || (setegid(nobody) == 0 && seteuid(nobody) == 0));
}

TUnprivileged::~TUnprivileged() { EXPECT_TRUE(!was_root_ || (seteuid(0) == 0 && setegid(0) == 0)); }

TFileSizeLimit::TFileSizeLimit(rlim_t bytes) {
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &usual_), 0);
  const rlimit tight{bytes, usual_.rlim_max};
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
}
