#include "support/faults.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <filesystem>

namespace {

TFault* active_fault = nullptr;

bool Fails(const char* name) { return active_fault != nullptr && active_fault->Strikes(name); }

size_t Portion(size_t count) {
  return active_fault != nullptr ? std::min<size_t>(count, 100'000) : count;
}

}  // namespace

TFault::TFault(int call, TKind kind) : calls_left_(call), kind_(kind) { active_fault = this; }

TFault::~TFault() { active_fault = nullptr; }

bool TFault::Strikes(const char* name) {
  if (calls_left_-- != 0) {
    return false;
  }
  if (kind_ == TKind::Kill) {
    std::raise(SIGKILL);
  }
  struck_ = name;
  errno = kind_ == TKind::Interrupt ? EINTR : kind_ == TKind::Unsupported ? ENOTSUP : EIO;
  return true;
}

// The linker gives these names: "--wrap=x" sends calls of x to __wrap_x, and __real_x to x.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

int __real_close(int);
int __real_faccessat(int, const char*, int, int);
int __real_fchmod(int, mode_t);
int __real_fchown(int, uid_t, gid_t);
int __real_fremovexattr(int, const char*);
int __real_fsetxattr(int, const char*, const void*, size_t, int);
int __real_fstat(int, struct stat*);
int __real_fsync(int);
ssize_t __real_getxattr(const char*, const char*, void*, size_t);
int __real_open(const char*, int, ...);
ssize_t __real_read(int, void*, size_t);
int __real_rename(const char*, const char*);
int __real_stat(const char*, struct stat*);
ssize_t __real_write(int, const void*, size_t);

int __wrap_close(int file) {
  const int result = __real_close(file);  // the system closes the file even when it fails
  return Fails("close") ? -1 : result;
}
int __wrap_faccessat(int folder, const char* path, int mode, int flags) {
  return Fails("faccessat") ? -1 : __real_faccessat(folder, path, mode, flags);
}
int __wrap_fchmod(int file, mode_t mode) {
  return Fails("fchmod") ? -1 : __real_fchmod(file, mode);
}
int __wrap_fchown(int file, uid_t user, gid_t group) {
  return Fails("fchown") ? -1 : __real_fchown(file, user, group);
}
int __wrap_fremovexattr(int file, const char* name) {
  return Fails("fremovexattr") ? -1 : __real_fremovexattr(file, name);
}
int __wrap_fsetxattr(int file, const char* name, const void* value, size_t size, int flags) {
  return Fails("fsetxattr") ? -1 : __real_fsetxattr(file, name, value, size, flags);
}
int __wrap_fstat(int file, struct stat* status) {
  return Fails("fstat") ? -1 : __real_fstat(file, status);
}
int __wrap_fsync(int file) {
  const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file));
  const std::string name = is_directory(path) ? "fsync " + path.string() : "fsync";
  return Fails(name.c_str()) ? -1 : __real_fsync(file);
}
ssize_t __wrap_getxattr(const char* path, const char* name, void* value, size_t size) {
  return Fails("getxattr") ? -1 : __real_getxattr(path, name, value, size);
}
int __wrap_open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return Fails("open") ? -1 : __real_open(path, flags, mode);
}
ssize_t __wrap_read(int file, void* bytes, size_t count) {
  return Fails("read") ? -1 : __real_read(file, bytes, Portion(count));
}
int __wrap_rename(const char* from, const char* to) {
  return Fails("rename") ? -1 : __real_rename(from, to);
}
int __wrap_stat(const char* path, struct stat* status) {
  return Fails("stat") ? -1 : __real_stat(path, status);
}
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
  return Fails("write") ? -1 : __real_write(file, bytes, Portion(count));
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
