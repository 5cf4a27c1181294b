#pragma once

#include <filesystem>

class QWidget;

// The program's help: a text file, shown in a read-only window that is made when it is asked for.

// False if the file cannot be read.
[[nodiscard]] bool AttachHelp(const std::filesystem::path& path);
void ReleaseHelp();
[[nodiscard]] bool IsHelpAttached();

// The help window belongs to `window`, and so takes input even when that is a modal dialog.
// Nothing happens while no file is attached.
void ShowHelp(QWidget& window);
void OfferHelpOnF1(QWidget& window);
