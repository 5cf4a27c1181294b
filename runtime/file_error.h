#pragma once

#include <filesystem>
#include <string>

#include "runtime/exceptions.h"
#include "runtime/message.h"

// A file or folder that the system refused. `what()` says what could not be done.
class EInOutError : public Exception {
 public:
  // The reason for refusing a folder, a pipe or a device; no `errno` value says that.
  static constexpr int not_a_regular_file = -1;

  // `reason` is an `errno` value or `not_a_regular_file`.
  EInOutError(const TMessage& failure, std::filesystem::path path, int reason);

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  [[nodiscard]] int Code() const { return reason_; }

  // The reason in words: in the active language if it is a common one, else in English.
  [[nodiscard]] std::string Reason() const;

 private:
  std::filesystem::path path_;
  int reason_;
};
