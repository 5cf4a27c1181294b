#include "toolkit/application/command_line.h"

#include "runtime/text.h"

TCommandLine TCommandLine::OfThisProcess(std::span<char* const> argv) {
  const auto arguments = argv.empty() ? argv : argv.subspan(1);
  return {std::filesystem::read_symlink("/proc/self/exe"), {arguments.begin(), arguments.end()}};
}

std::optional<std::string> TCommandLine::Switch(std::string_view name) const {
  std::optional<std::string> value;
  for (const std::string& argument : arguments) {
    const std::size_t equals = argument.find('=');
    if (SameText(argument.substr(0, equals), name)) {
      value = equals == std::string::npos ? "" : argument.substr(equals + 1);
    }
  }
  return value;
}
