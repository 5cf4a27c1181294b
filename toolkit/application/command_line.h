#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How the process was started.
struct TCommandLine {
  std::filesystem::path executable;  // its real path, behind any symbolic link
  std::vector<std::string> arguments;

  // `argv` as `main` gets it.
  [[nodiscard]] static TCommandLine OfThisProcess(std::span<char* const> argv);

  // What follows the switch and its "=", as typed; the empty text for the bare switch; nothing if
  // it is not there. The switch itself may be in any case, and the last one counts.
  [[nodiscard]] std::optional<std::string> Switch(std::string_view name) const;
};
