#pragma once

#include <filesystem>
#include <string_view>

// From now on `Log` appends to this file. If it cannot be opened, says so on standard error.
void OpenLog(const std::filesystem::path& path);

// Writes a line with the time, the step and its subject. Does nothing while no log is open.
void Log(std::string_view step, std::string_view subject = {});
