#include "runtime/replacement.h"

#include <fcntl.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr mode_t anyone_may_write = S_IWUSR | S_IWGRP | S_IWOTH;

// Unlike `fs::canonical`, this also follows a link to a file that does not exist yet.
fs::path FollowLinks(const fs::path& path) {
  constexpr int max_links = 40;
  fs::path target = fs::absolute(path);
  for (int count = 0; fs::is_symlink(target); ++count) {
    if (count == max_links) {
      throw std::system_error(ELOOP, std::generic_category());
    }
    target = target.parent_path() / fs::read_symlink(target);
  }
  return target;
}

// A rename would replace a read-only file without asking. The permission bits are tested too
// because they do not stop root.
void RefuseReadOnly(const fs::path& path, const struct stat& status) {
  Check(faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS));
  if ((status.st_mode & anyone_may_write) == 0) {
    throw std::system_error(EACCES, std::generic_category());
  }
}

void WriteAll(const TDescriptor& file, std::string_view bytes) {
  // A file size limit must fail the write, not kill the process and the edits with it.
  std::signal(SIGXFSZ, SIG_IGN);
  while (!bytes.empty()) {
    bytes.remove_prefix(static_cast<std::size_t>(
        CheckRepeating([&] { return write(file.Number(), bytes.data(), bytes.size()); })));
  }
}

// Makes a rename in the folder durable, as far as the folder can be read and synced at all.
void SyncFolder(const fs::path& path) {
  const int number = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (number < 0 && errno == EACCES) {
    return;
  }
  TDescriptor folder(Check(number));
  CheckRepeating([&] { return fsync(number) < 0 && errno != EINVAL ? -1 : 0; });
  folder.Close();
}

}  // namespace

TReplacement::TReplacement(const fs::path& path, const std::optional<struct stat>& existing)
    : target_(FollowLinks(path)) {
  if (existing) {
    RefuseReadOnly(target_, *existing);
    rights_.emplace(target_, *existing);
  }

  // A new file follows the umask or the folder's default ACL. A replacement stays private until it
  // has the old rights: this mode also masks every entry that it inherits.
  const mode_t mode = existing ? existing->st_mode & (S_IRUSR | S_IWUSR) : DEFFILEMODE;
  std::random_device random;
  int number = -1;
  do {
    temporary_ = target_.parent_path() / (".saving-" + std::to_string(random()));
    number = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  } while (number < 0 && (errno == EEXIST || errno == EINTR));
  descriptor_ = TDescriptor(Check(number));
}

TReplacement::~TReplacement() {
  descriptor_ = TDescriptor();
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
  }
}

void TReplacement::Write(std::string_view bytes) { WriteAll(descriptor_, bytes); }

void TReplacement::Commit() {
  if (rights_) {
    rights_->GiveTo(descriptor_, temporary_);
  }
  CheckRepeating([&] { return fsync(descriptor_.Number()); });
  descriptor_.Close();
  Check(std::rename(temporary_.c_str(), target_.c_str()));
  temporary_.clear();
  SyncFolder(target_.parent_path());
}

void Overwrite(const fs::path& path, std::string_view old_bytes, std::string_view new_bytes) {
  struct stat status {};
  Check(stat(path.c_str(), &status));
  RefuseReadOnly(path, status);
  TDescriptor file(Check(open(path.c_str(), O_WRONLY | O_CLOEXEC)));
  const auto cut_to = [&](std::string_view bytes) {
    Check(ftruncate(file.Number(), std::ssize(bytes)));
  };
  // Cut last, so that the old bytes keep their room on the disk until the new ones are there.
  try {
    WriteAll(file, new_bytes);
    CheckRepeating([&] { return fsync(file.Number()); });
    cut_to(new_bytes);
  } catch (const std::system_error&) {
    const auto written = static_cast<std::size_t>(Check(lseek(file.Number(), 0, SEEK_CUR)));
    cut_to(old_bytes);
    Check(lseek(file.Number(), 0, SEEK_SET));
    WriteAll(file, old_bytes.substr(0, written));
    throw;
  }
  file.Close();
}
