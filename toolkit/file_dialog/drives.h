#pragma once

#include <filesystem>
#include <set>

// "/" and the mounted volumes on which a person keeps files: disks, sticks and network shares.
// Only the table of mounts is read, so a share that does not answer holds nothing up.
[[nodiscard]] std::set<std::filesystem::path> ListDrives(
    const std::filesystem::path& mount_table = "/proc/self/mounts");

[[nodiscard]] bool LiesWithin(const std::filesystem::path& path,
                              const std::filesystem::path& folder);
