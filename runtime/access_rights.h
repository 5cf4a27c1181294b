#pragma once

#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "runtime/descriptor.h"

// Who may do what with a file: its owner, its group, its permission bits and its access ACL.
// Failures raise `std::system_error`.
class TAccessRights {
 public:
  // Those of the file at `path`, whose status this is.
  TAccessRights(const std::filesystem::path& path, const struct stat& status);

  // Passes them on to a private file of ours, which is open as `file` and lies at `path`. What
  // cannot be kept is narrowed, and at no step does anybody else gain a right.
  void GiveTo(const TDescriptor& file, const std::filesystem::path& path);

 private:
  void NarrowForAnotherGroup();

  uid_t owner_;
  gid_t group_;
  mode_t permissions_;                      // with an ACL, the group's bits are its mask
  std::vector<posix_acl_xattr_entry> acl_;  // little-endian; empty if there is none
};
