#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

// The root of our exceptions. `what()` is a text: in the active code page, 255 characters at most.
class SysException : public std::runtime_error {
 public:
  explicit SysException(std::string_view message);

  // The low 32 bits of the code address at which the exception was made.
  [[nodiscard]] std::uint32_t Address() const { return address_; }

 private:
  std::uint32_t address_;
};

class Exception : public SysException {
 public:
  using SysException::SysException;
};

// A text that is not the number it should be.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
