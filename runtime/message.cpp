/*
 * Picks the active language's translation, converts it to the code page and fills the "%s" places
 * from left to right.
 */
#include "runtime/message.h"

#include "runtime/code_page.h"
#include "runtime/language.h"

std::string TMessage::Text(std::initializer_list<std::string_view> arguments) const {
  std::string text;
  for (const char16_t character : translations_.at(static_cast<std::size_t>(ActiveLanguage()))) {
    text += EncodeCharacter(character).value_or('?');
  }

  constexpr std::string_view placeholder = "%s";
  std::size_t position = 0;
  for (const std::string_view argument : arguments) {
    position = text.find(placeholder, position);
    text.replace(position, placeholder.size(), argument);
    // Passes over the argument, so that a "%s" inside it stays as text.
    position += argument.size();
  }
  return text;
}
