#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The rules of a file dialog, without its window: the folder shown, the mask, and what a text in
// the name field means. A folder that cannot be listed or created raises `EInOutError`, and the
// folder shown then stays as it was.
class TFileChoice {
 public:
  static constexpr std::string_view all_files = "*.*";

  // Begins a run in the folder of `file_name` if that exists, else in the one shown last, else in
  // the current directory. Lists nothing yet.
  void Start(const std::filesystem::path& file_name);

  // The text of the name field.
  std::string name;

  [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

  // Sorted. The folders begin with ".." where there is a parent; the files are those of the mask.
  [[nodiscard]] std::vector<std::string> Folders() const;
  [[nodiscard]] std::vector<std::string> Files() const;

  // The file that `name` stands for.
  [[nodiscard]] std::filesystem::path Path() const;

  // True if `name` is accepted as a file. A mask or a folder takes effect instead.
  [[nodiscard]] bool Confirm();

  // Both take a path that is absolute or relative to the folder shown, and go into that folder.
  void ChangeFolder(const std::filesystem::path& path);
  void CreateFolder(const std::filesystem::path& path);

  void SetMask(std::string_view mask) { name = mask_ = mask; }

 private:
  struct TListing {
    std::vector<std::string> folders;
    std::vector<std::string> files;
  };

  [[nodiscard]] static TListing List(const std::filesystem::path& folder);
  [[nodiscard]] std::string TrimmedName() const;
  void ApplyMask(const std::filesystem::path& typed);

  std::filesystem::path folder_;
  std::string mask_;
  TListing listing_;
};
