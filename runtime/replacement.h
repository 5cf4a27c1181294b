#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "runtime/access_rights.h"
#include "runtime/descriptor.h"

// The one way to write a file: the bytes go into a temporary file beside the target, which takes
// the target's place in a single step. Whenever a call fails or the process dies, the target holds
// all its old bytes or all the new ones. Failures raise `std::system_error`.
class TReplacement {
 public:
  // `existing` is the status of the regular file that `path` leads to, if there is one. A symbolic
  // link is followed and stays a link.
  TReplacement(const std::filesystem::path& path, const std::optional<struct stat>& existing);
  TReplacement(const TReplacement&) = delete;
  TReplacement& operator=(const TReplacement&) = delete;

  // Removes the temporary file unless it has become the target.
  ~TReplacement();

  void Write(std::string_view bytes);

  // Puts the bytes in the target's place, and returns once they are on the disk.
  void Commit();

 private:
  std::filesystem::path target_;
  std::optional<TAccessRights> rights_;  // of the file that is replaced
  std::filesystem::path temporary_;
  TDescriptor descriptor_;
};

// Writes into the file itself, and puts its old bytes back if that fails. See
// `TFile::OverwriteInPlace`.
void Overwrite(const std::filesystem::path& path, std::string_view old_bytes,
               std::string_view new_bytes);
