/*
 * Reduces a table of mounts to the folders worth offering as drives. `ListDrives` starts with "/",
 * passes each mount to `IsDrive` and collects the accepted ones in a set, which sorts them and
 * drops duplicates; a table that cannot be opened leaves just "/".
 */
#include "toolkit/file_dialog/drives.h"

#include <mntent.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::array media_folders{"/media", "/mnt", "/run/media"};
constexpr std::array system_folders{"/boot", "/dev",  "/efi", "/etc", "/proc",
                                    "/run",  "/snap", "/sys", "/usr", "/var"};
constexpr auto types_without_device = std::to_array<std::string_view>(
    {"9p", "cifs", "fuse.sshfs", "nfs", "nfs4", "smb3", "vboxsf", "virtiofs", "zfs"});

bool IsDrive(const mntent& mount) {
  const auto holds_it = [&](const char* folder) { return LiesWithin(mount.mnt_dir, folder); };
  // Tested first, because "/run/media/stick" also lies within the system folder "/run" and would
  // be refused below.
  if (std::any_of(media_folders.begin(), media_folders.end(), holds_it)) {
    return true;
  }
  const bool is_storage =
      LiesWithin(mount.mnt_fsname, "/dev") ||
      std::count(types_without_device.begin(), types_without_device.end(), mount.mnt_type) > 0;
  return is_storage && std::none_of(system_folders.begin(), system_folders.end(), holds_it);
}

}  // namespace

std::set<fs::path> ListDrives(const fs::path& mount_table) {
  std::set<fs::path> drives{"/"};
  if (std::FILE* table = setmntent(mount_table.c_str(), "r")) {
    while (const mntent* mount = getmntent(table)) {
      if (IsDrive(*mount)) {
        // `getmntent` reuses its buffer, so the folder is copied into the set before the next
        // call.
        drives.insert(mount->mnt_dir);
      }
    }
    endmntent(table);
  }
  return drives;
}

// Compares whole components, so "/media2" does not lie within "/media", while a folder does lie
// within itself.
bool LiesWithin(const fs::path& path, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
         folder.end();
}
