#pragma once

#include <exception>
#include <filesystem>
#include <string_view>

#include "runtime/file_error.h"

class QWidget;

// Every box in which the program tells of trouble.

// These two are modal.
void ShowFileError(QWidget& owner, const EInOutError& error);
void ShowWarning(QWidget& owner, std::string_view text);

// Behind the others the main window stays usable.

// Asks whether to terminate. No returns; Yes goes on to `ShowUnhandledException`.
void ShowCriticalError(const std::exception& exception);

// Says that the program is terminated, and ends it with exit code 1.
[[noreturn]] void ShowUnhandledException(const std::exception& exception);

void ShowMainWindowFailure();
void ShowHelpFailure(const std::filesystem::path& help_file);
