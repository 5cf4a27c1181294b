#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

// Passes a system call's result on, or raises `std::system_error` if it is a failure.
template <class Result>
Result Check(Result result) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category());
  }
  return result;
}

// The same for a call that a signal may interrupt, which is then made again.
template <class Call>
auto CheckRepeating(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) {
    result = call();
  }
  return Check(result);
}

// Owns a file descriptor; a negative one stands for none.
class TDescriptor {
 public:
  explicit TDescriptor(int number = -1) : number_(number) {}
  TDescriptor(TDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  TDescriptor& operator=(TDescriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~TDescriptor() {
    if (IsOpen()) {
      close(number_);
    }
  }

  [[nodiscard]] bool IsOpen() const { return number_ >= 0; }
  [[nodiscard]] int Number() const { return number_; }

  // Unlike the destructor, this raises when closing fails.
  void Close() { Check(close(std::exchange(number_, -1))); }

 private:
  int number_;
};
