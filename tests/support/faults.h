#pragma once

#include <string>

// While it lives, one system call of our file code goes wrong, and every read and write moves only
// a part of what was asked for, so that there is a middle to break off in.
class TFault {
 public:
  enum class TKind { Fail, Interrupt, Unsupported, Kill };

  // Strikes the call with this number, counted from 0.
  explicit TFault(int call, TKind kind = TKind::Fail);
  TFault(const TFault&) = delete;
  TFault& operator=(const TFault&) = delete;
  ~TFault();

  // The name of the call that was struck, and for the sync of a folder its path; empty if there
  // were not so many.
  [[nodiscard]] const std::string& Struck() const { return struck_; }

  // Asked before each call: whether it is to fail, with `errno` set.
  bool Strikes(const char* name);

 private:
  int calls_left_;
  TKind kind_;
  std::string struck_;
};
