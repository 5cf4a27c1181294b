#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/descriptor.h"
#include "runtime/message.h"
#include "runtime/replacement.h"

// A file variable: bound to a path, then opened or created, used, and released. Every failure
// raises `EInOutError`. Only regular files are taken, so that no pipe or device can make us wait.
//
// What is written reaches the path at `ReleaseFile`, all at once. A variable that fails or ends
// before that leaves the path as it was.
class TFile {
 public:
  // Resets the variable; opens nothing.
  void BindFile(const std::filesystem::path& path);

  void OpenForRead();

  // The length that the file had when it was opened.
  [[nodiscard]] std::uint64_t FileSize() const { return size_; }

  // Fills `destination`, or as much of it as the file has bytes for, and returns their number.
  [[nodiscard]] std::size_t ReadBlock(std::span<char> destination);

  // Begins a new file, or the replacement of an existing one that is not read-only.
  void CreateForWrite();

  void WriteBlock(std::span<const char> bytes);

  // These three collect their bytes, to be written in one piece.
  void WriteText(std::string_view text) { pending_ += text; }
  void WriteChar(char character) { pending_ += character; }
  void WriteLineEnd() { pending_ += "\r\n"; }

  // Closes the file. Does nothing on a variable that is not open.
  void ReleaseFile();

  // The last resort for a small file that cannot be replaced, and never for a person's data: a
  // failed write is undone as far as the system allows, but a killed process can leave a mixture.
  void OverwriteInPlace(std::string_view bytes);

 private:
  template <class Step>
  void Attempt(const TMessage& failure, Step step);
  void WritePending();

  std::filesystem::path path_;
  TDescriptor input_;
  std::uint64_t size_ = 0;
  std::unique_ptr<TReplacement> output_;
  std::string pending_;
};

// The bytes of a regular file, at most `limit` of them. A failure raises `EInOutError`.
[[nodiscard]] std::string ReadWholeFile(const std::filesystem::path& path,
                                        std::uint64_t limit = UINT64_MAX);
