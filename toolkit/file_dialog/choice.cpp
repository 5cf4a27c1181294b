/*
 * Turns the text of a file dialog's name field into a folder, a mask or a file name. `Start` sets
 * the folder and mask but leaves the listing empty, so `ChangeFolder` has to run before there are
 * entries to show. `Folders` and `Files` only read that listing, while `Confirm` passes a mask to
 * `ApplyMask` and a folder to `ChangeFolder`. Both of these call `List`, which may throw, before
 * they replace any member, so a failure leaves folder and listing matching each other.
 */
#include "toolkit/file_dialog/choice.h"

#include <fnmatch.h>
#include <strings.h>

#include <algorithm>

#include "runtime/file_error.h"
#include "runtime/text.h"
#include "toolkit/base/messages.h"

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// Without links and "..", as far as the path can be followed.
fs::path RealPath(const fs::path& path) {
  std::error_code error;
  fs::path real = fs::canonical(path, error);
  return error ? path : real;
}

// "*" and "?" are the wildcards, case does not count, and a final ".*" needs no dot in the name.
bool MatchesMask(const std::string& name, std::string_view mask) {
  std::string pattern;
  for (const char character : mask) {
    // Both are special to `fnmatch` but plain characters here: the mask "a[1]*" becomes "a\[1]*"
    // and so matches "a[1].txt".
    if (character == '[' || character == '\\') {
      pattern += '\\';
    }
    pattern += character;
  }
  // "README" is tried against "*.*" as "README." and matches; against "*.txt" it stays as it is
  // and does not.
  const bool add_dot = mask.ends_with(".*") && name.find('.') == std::string::npos;
  return fnmatch(pattern.c_str(), (add_dot ? name + '.' : name).c_str(), FNM_CASEFOLD) == 0;
}

void SortNames(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = strcasecmp(a.c_str(), b.c_str());
    // `std::sort` is not stable, so names that differ only in case need an order of their own:
    // "Makefile" comes before "makefile".
    return order != 0 ? order < 0 : a < b;
  });
}

}  // namespace

void TFileChoice::Start(const fs::path& file_name) {
  // A bare file name has an empty parent, which is no folder, so it keeps the folder shown last.
  if (IsFolder(file_name.parent_path())) {
    folder_ = RealPath(file_name.parent_path());
  } else if (folder_.empty()) {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    folder_ = error ? "/" : current;
  }
  listing_ = {};
  // This overwrites `name` as well, so it has to come before the file's own name is put there.
  SetMask(all_files);
  if (file_name.has_filename()) {
    name = file_name.filename();
  }
}

std::vector<std::string> TFileChoice::Folders() const {
  std::vector<std::string> folders = listing_.folders;
  if (folder_.has_relative_path()) {
    folders.insert(folders.begin(), "..");
  }
  return folders;
}

std::vector<std::string> TFileChoice::Files() const {
  std::vector<std::string> files = listing_.files;
  std::erase_if(files, [&](const std::string& file) { return !MatchesMask(file, mask_); });
  return files;
}

// An absolute name replaces the folder: with "/home/a" shown, "b" stands for "/home/a/b" but
// "/tmp/b" for itself.
fs::path TFileChoice::Path() const { return folder_ / TrimmedName(); }

bool TFileChoice::Confirm() {
  const fs::path typed = TrimmedName();
  if (typed.empty()) {
    return false;
  }
  if (typed.filename().native().find('*') != std::string::npos) {
    ApplyMask(typed);
    return false;
  }
  // By the rules of `fs::path`, ".." and ".config" have no extension, so they too are tried as
  // folders.
  if (!typed.has_extension() && IsFolder(folder_ / typed)) {
    ChangeFolder(typed);
    // `ChangeFolder` leaves `name` alone, so without this the field would still hold the name of
    // the folder just entered.
    name = mask_;
    return false;
  }
  return true;
}

void TFileChoice::ChangeFolder(const fs::path& path) {
  // ".." also leads out of a folder that has vanished or may not be entered.
  const fs::path folder = path == ".." ? folder_.parent_path() : RealPath(folder_ / path);
  listing_ = List(folder);
  folder_ = folder;
}

void TFileChoice::CreateFolder(const fs::path& path) {
  std::error_code error;
  if (!fs::create_directory(folder_ / path, error)) {
    // For a folder that exists already, `create_directory` returns false without setting an error,
    // so the code is supplied here.
    throw EInOutError(messages::cannot_create, folder_ / path, error ? error.value() : EEXIST);
  }
  ChangeFolder(path);
}

TFileChoice::TListing TFileChoice::List(const fs::path& folder) {
  TListing listing;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      std::error_code ignored;
      // Links are followed: a link to a folder is listed as a folder, a dead link as a file.
      auto& names = entry.is_directory(ignored) ? listing.folders : listing.files;
      names.push_back(entry.path().filename());
    }
  } catch (const fs::filesystem_error& error) {
    throw EInOutError(messages::cannot_list, folder, error.code().value());
  }
  SortNames(listing.folders);
  SortNames(listing.files);
  return listing;
}

// Trailing blanks are a slip, unless a file really has them: trimming would then mean another file.
std::string TFileChoice::TrimmedName() const {
  std::error_code ignored;
  const bool exact = name.ends_with(' ') && fs::exists(folder_ / name, ignored);
  return exact ? name : std::string(TrimTrailingBlanks(name));
}

// The folder before a mask is entered only if something in it matches.
void TFileChoice::ApplyMask(const fs::path& typed) {
  const fs::path folder =
      typed.has_parent_path() ? RealPath(folder_ / typed.parent_path()) : folder_;
  TListing listing = List(folder);
  // This comes after `List`, so that a failure leaves the old mask, and before the search, which
  // reads `mask_`. If nothing matches, the new mask stays and applies to the old folder.
  SetMask(typed.filename().native());

  const auto any_matches = [&](const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& entry) { return MatchesMask(entry, mask_); });
  };
  if (folder == folder_ || any_matches(listing.files) || any_matches(listing.folders)) {
    folder_ = folder;
    listing_ = std::move(listing);
  }
}
