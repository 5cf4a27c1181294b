#include "runtime/access_rights.h"

#include <endian.h>
#include <linux/limits.h>
#include <linux/posix_acl.h>
#include <sys/xattr.h>

#include <cstdint>
#include <string>

namespace {

using TAcl = std::vector<posix_acl_xattr_entry>;

// The system shows an ACL as this attribute: a header, and then the entries.
constexpr const char* acl_attribute = "system.posix_acl_access";
constexpr std::size_t header_size = sizeof(posix_acl_xattr_header);
constexpr std::size_t entry_size = sizeof(posix_acl_xattr_entry);

constexpr int group_shift = 3;  // from the others' permission bits to the group's

// Empty if the file has none, or its file system knows none.
TAcl ReadAcl(const std::filesystem::path& path) {
  std::string bytes(XATTR_SIZE_MAX, '\0');
  const ssize_t size = getxattr(path.c_str(), acl_attribute, bytes.data(), bytes.size());
  if (size == 0 || (size < 0 && (errno == ENODATA || errno == ENOTSUP))) {
    return {};
  }
  TAcl acl(static_cast<std::size_t>(Check(size)) / entry_size);  // the header is shorter than one
  bytes.copy(reinterpret_cast<char*>(acl.data()), acl.size() * entry_size, header_size);
  return acl;
}

void WriteAcl(const TDescriptor& file, const TAcl& acl) {
  const posix_acl_xattr_header header{htole32(POSIX_ACL_XATTR_VERSION)};
  std::string bytes(reinterpret_cast<const char*>(&header), header_size);
  bytes.append(reinterpret_cast<const char*>(acl.data()), acl.size() * entry_size);
  Check(fsetxattr(file.Number(), acl_attribute, bytes.data(), bytes.size(), 0));
}

// False where the system does not let us give the file away.
bool TryChangeOwner(const TDescriptor& file, uid_t user, gid_t group) {
  const int result = fchown(file.Number(), user, group);
  if (result < 0 && (errno == EPERM || errno == EINVAL || errno == ENOTSUP)) {
    return false;
  }
  Check(result);
  return true;
}

}  // namespace

TAccessRights::TAccessRights(const std::filesystem::path& path, const struct stat& status)
    : owner_(status.st_uid),
      group_(status.st_gid),
      permissions_(status.st_mode & ALLPERMS),
      acl_(ReadAcl(path)) {}

// Changes only what differs: a file system without owners or permissions refuses even to be asked.
// The permission bits come last, for they would bring an inherited ACL to life.
void TAccessRights::GiveTo(const TDescriptor& file, const std::filesystem::path& path) {
  struct stat status {};
  Check(fstat(file.Number(), &status));

  const bool same_owner = status.st_uid == owner_ && status.st_gid == group_;
  if (!same_owner && !TryChangeOwner(file, owner_, group_)) {
    permissions_ &= ACCESSPERMS;  // a set-ID bit must not pass to another owner
    if (status.st_gid != group_ && !TryChangeOwner(file, status.st_uid, group_)) {
      NarrowForAnotherGroup();
    }
  }

  if (!acl_.empty()) {
    WriteAcl(file, acl_);
  } else if (!ReadAcl(path).empty()) {
    Check(fremovexattr(file.Number(), acl_attribute));
  }
  if ((status.st_mode & ALLPERMS) != permissions_) {
    Check(fchmod(file.Number(), permissions_));
  }
}

// The old group's members now count among the others. The new group's members may have been among
// the others or in any group of the file. Each class gets the least that one of its people had.
void TAccessRights::NarrowForAnotherGroup() {
  mode_t others = permissions_ & (permissions_ >> group_shift) & S_IRWXO;
  mode_t named_groups = S_IRWXO;
  for (const posix_acl_xattr_entry& entry : acl_) {
    if (le16toh(entry.e_tag) == ACL_GROUP_OBJ) {
      others &= le16toh(entry.e_perm);
    } else if (le16toh(entry.e_tag) == ACL_GROUP) {
      named_groups &= le16toh(entry.e_perm);
    }
  }
  const mode_t group = others & named_groups;

  mode_t group_bits = group;
  for (posix_acl_xattr_entry& entry : acl_) {
    if (le16toh(entry.e_tag) == ACL_GROUP_OBJ) {
      entry.e_perm = htole16(static_cast<std::uint16_t>(group));
    } else if (le16toh(entry.e_tag) == ACL_OTHER) {
      entry.e_perm = htole16(static_cast<std::uint16_t>(others));
    } else if (le16toh(entry.e_tag) == ACL_MASK) {
      group_bits = le16toh(entry.e_perm);
    }
  }
  permissions_ = (permissions_ & S_IRWXU) | group_bits << group_shift | others;
}
