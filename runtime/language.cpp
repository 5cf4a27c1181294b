#include "runtime/language.h"

#include <algorithm>
#include <array>

#include "runtime/text.h"

namespace {

struct TLanguageName {
  std::string_view name;
  TLanguage language;
};

// The first name of each language is its code.
constexpr auto language_names = std::to_array<TLanguageName>({
    {"EN", TLanguage::English},
    {"DE", TLanguage::German},
    {"GERMAN", TLanguage::German},
    {"DEUTSCH", TLanguage::German},
    {"NL", TLanguage::Dutch},
    {"NEDERLANDS", TLanguage::Dutch},
    {"IT", TLanguage::Italian},
    {"ITALIEN", TLanguage::Italian},
    {"ITALIANO", TLanguage::Italian},
    {"RU", TLanguage::Russian},
    {"RUSSIAN", TLanguage::Russian},
});

TLanguage active_language = TLanguage::English;

}  // namespace

TLanguage ActiveLanguage() { return active_language; }

void SetActiveLanguage(TLanguage language) { active_language = language; }

TLanguage LanguageFromName(std::string_view name) {
  for (const TLanguageName& entry : language_names) {
    if (SameText(entry.name, name)) {
      return entry.language;
    }
  }
  return TLanguage::English;
}

std::string_view LanguageCode(TLanguage language) {
  return std::find_if(language_names.begin(), language_names.end(),
                      [&](const TLanguageName& entry) { return entry.language == language; })
      ->name;
}
