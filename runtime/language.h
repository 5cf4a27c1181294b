#pragma once

#include <string_view>

enum class TLanguage { English, German, Dutch, Italian, Russian };

// The language of all messages, which also selects the code page. English until it is set.
[[nodiscard]] TLanguage ActiveLanguage();
void SetActiveLanguage(TLanguage language);

// The language that a code such as "de" or a name such as "Deutsch" selects; English for any other.
[[nodiscard]] TLanguage LanguageFromName(std::string_view name);

// The two letters that `LanguageFromName` takes back.
[[nodiscard]] std::string_view LanguageCode(TLanguage language);
