/*
 * Converts between cell text and the words and name fields of the image in both directions, and
 * checks the result or the whole message of the exception.
 */
#include "image/cell_text.h"

#include <gmock/gmock.h>

#include "runtime/exceptions.h"

namespace {

using namespace std::string_literals;

auto RaisesWithMessage(const std::string& message) {
  return testing::ThrowsMessage<EConvertError>(testing::StrEq(message));
}

TEST(WordCell, ReadsEveryLegalFormAndShowsFourDigits) {
  // Only the low 16 bits count, however long the number: 70000 - 65536 = 4464 = 0x1170, and -65535
  // + 65536 = 1.
  const std::pair<const char*, const char*> cases[] = {
      {"$12345", "$2345"}, {"$1a", "$001A"},   {"70000", "$1170"},       {"65536", "$0000"},
      {"-1", "$FFFF"},     {"+5", "$0005"},    {"-65535", "$0001"},      {" 12 ", "$000C"},
      {"007", "$0007"},    {"171", "$00AB"},   {"99999999999", "$E7FF"}, {"$123456789", "$6789"},
      {"-0", "$0000"},     {" $fF ", "$00FF"}, {"-2147483648", "$0000"}};
  for (const auto& [typed, shown] : cases) {
    EXPECT_EQ(WordToCellText(CellTextToWord(typed)), shown) << typed;
  }
  EXPECT_EQ(CellTextToWord("$1234"), 0x1234);
}

TEST(WordCell, RaisesForEveryOtherTextAndQuotesIt) {
  // Blanks are legal around a number but not inside it, a sign is not legal with "$", and a tab is
  // no blank.
  for (const std::string text :
       {"", "   ", "1A", "0x1A", "-$1A", "$-1A", "+-5", "--5", "$", " - ", "1 2", "$ 1A", "\t1",
        "1\t", "12h", "1.0", "1e3", "$1G2", "$\xC1"}) {
    EXPECT_THAT([&] { return CellTextToWord(text); },
                RaisesWithMessage("'" + text + "' is not a legal integer value"));
  }
}

TEST(WordCell, CutsTheMessageAfter255Characters) {
  const std::string text(240, 'x');
  // The quoted text takes 242 characters, which leaves 13 for " is not a leg".
  EXPECT_THAT([&] { return CellTextToWord(text); },
              RaisesWithMessage("'" + text + "' is not a leg"));
}

TEST(NameCell, EndsAtTheZeroByteOrAtTheFieldsEnd) {
  EXPECT_EQ(NameToCellText("ABC\0rest"s), "ABC");
  EXPECT_EQ(NameToCellText("\0ABC"s), "");
  const std::string record = " \t\r\n\xFF full next field";
  // Exactly 10 bytes without a zero byte: the next field must not run into the text.
  EXPECT_EQ(NameToCellText(std::span(record).first(10)), " \t\r\n\xFF full");
}

TEST(NameCell, WritesTheWholeFieldAndNothingElse) {
  const std::pair<std::string, std::string> cases[] = {{"", "<\0\0\0\0\0>"s},
                                                       {"\x81 ", "<\x81 \0\0\0>"s},
                                                       {"abcd", "<abcd\0>"s},
                                                       {"abcdefgh", "<abcd\0>"s}};
  for (const auto& [text, expected] : cases) {
    // The brackets show any write outside the 5 bytes, and "#" any byte left as it was. One of the
    // 5 is kept for the zero byte.
    std::string record = "<#####>";
    CellTextToName(text, std::span(record).subspan(1, 5));
    EXPECT_EQ(record, expected);
  }
}

}  // namespace
