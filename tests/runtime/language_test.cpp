#include "runtime/language.h"

#include <gmock/gmock.h>

#include "runtime/conversions.h"
#include "runtime/exceptions.h"

namespace {

using enum TLanguage;

TEST(Language, IsSelectedByItsNamesInAnyCase) {
  const std::pair<const char*, TLanguage> cases[] = {
      {"de", German},        {"German", German},   {"DEUTSCH", German},  {"nl", Dutch},
      {"Nederlands", Dutch}, {"It", Italian},      {"italien", Italian}, {"ITALIANO", Italian},
      {"ru", Russian},       {"Russian", Russian}, {"Dutch", English},   {"GE", English},
      {"", English}};
  for (const auto& [name, language] : cases) {
    EXPECT_EQ(LanguageFromName(name), language) << name;
    EXPECT_EQ(LanguageFromName(LanguageCode(language)), language) << name;
  }
}

TEST(Language, WordsTheConversionErrorInItsOwnCodePage) {
  const std::pair<TLanguage, const char*> cases[] = {
      {German, "'%s' ist kein g\x81ltiger Integer-Wert"},
      {Dutch, "'%s' is geen geldige integer waarde"},
      {Italian, "'%s' non \x8A un valore intero ammesso"},
      {Russian,
       "'%s' \xAD\xA5 \xEF\xA2\xAB\xEF\xA5\xE2\xE1\xEF \xE6\xA5\xAB\xAE\xE7\xA8\xE1\xAB\xA5\xAD\xAD"
       "\xEB\xAC \xA7\xAD\xA0\xE7\xA5\xAD\xA8\xA5\xAC"},
      {English, "'%s' is not a legal integer value"}};
  for (const auto& [language, message] : cases) {
    SetActiveLanguage(language);
    EXPECT_THAT([] { return ParseInteger("%s"); },
                testing::ThrowsMessage<EConvertError>(testing::StrEq(message)));
  }
}

}  // namespace
