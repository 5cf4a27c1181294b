#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/message.h"

// The one place where bytes become Unicode and come back. Both ways lose nothing.

// One visible character for each byte, through the active code page. A control byte becomes its
// picture, so that no line break or tab gets in the way of drawing and editing.
[[nodiscard]] QString TextToScreen(std::string_view text);

// Nothing if a character is not in the code page, or is the zero byte.
[[nodiscard]] std::optional<std::string> TextFromScreen(QStringView text);

// A message of one line, with its "~" as a mnemonic.
[[nodiscard]] QString MessageToScreen(const TMessage& message);

// A path is taken as UTF-8. The bytes of a name that is not travel as private-use characters.
[[nodiscard]] QString PathToScreen(const std::filesystem::path& path);
[[nodiscard]] std::string PathFromScreen(QStringView text);
