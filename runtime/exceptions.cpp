#include "runtime/exceptions.h"

#include "runtime/text.h"

SysException::SysException(std::string_view message)
    : std::runtime_error(CutText(message)),
      address_(static_cast<std::uint32_t>(
          reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)))) {}
