#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// Something that the program says, in all five languages.
class TMessage {
 public:
  consteval TMessage(std::u16string_view english, std::u16string_view german,
                     std::u16string_view dutch, std::u16string_view italian,
                     std::u16string_view russian)
      : translations_{Checked(english, u'¡', u'ÿ'), Checked(german, u'¡', u'ÿ'),
                      Checked(dutch, u'¡', u'ÿ'), Checked(italian, u'¡', u'ÿ'),
                      Checked(russian, u'А', u'я')} {}

  // The message in the active language and its code page, the arguments in place of each "%s".
  [[nodiscard]] std::string Text(std::initializer_list<std::string_view> arguments = {}) const;

 private:
  // Stops the build at a letter that the language's code page might lack.
  static consteval std::u16string_view Checked(std::u16string_view text, char16_t first_letter,
                                               char16_t last_letter) {
    for (const char16_t character : text) {
      const bool in_both = character <= u'~' || character == u'\u00A0';
      if (!in_both && (character < first_letter || character > last_letter)) {
        throw "this character is not in the code page";
      }
    }
    return text;
  }

  std::array<std::u16string_view, 5> translations_;  // in the order of `TLanguage`
};
