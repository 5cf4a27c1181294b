#include "support/sample_image.h"

#include <algorithm>
#include <iomanip>
#include <random>
#include <sstream>

std::string RandomBytes(unsigned seed, std::size_t count) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(random()); });
  return bytes;
}

std::string SampleImage() {
  std::string image = RandomBytes(1);
  for (int row = 1; row <= 60; ++row) {
    const std::size_t record = RecordAt(row);
    const std::string number = std::to_string(row);
    const auto low = static_cast<char>(row);
    image.replace(record, 6, {low, '\x10', low, '\x20', low, '\x00'});
    image.replace(record + 20, 2, {low, '\xAB'});
    PutName(image, record + 26, 32, "Adapter " + number);
    PutName(image, record + 58, 13, "NET" + number + ".SYS");
    PutName(image, record + 74, 13, "NET" + number + ".INF");
  }
  return image;
}

std::string SampleExport() {
  std::ostringstream text;
  for (int row = 1; row <= 60; ++row) {
    for (const char* high : {"$10", "$20", "$00", "$AB"}) {
      text << high << std::hex << std::uppercase << std::setfill('0') << std::setw(2) << row << ';';
    }
    text << std::dec << "Adapter " << row << ";NET" << row << ".SYS;NET" << row << ".INF\r\n";
  }
  return text.str();
}

void PutName(std::string& image, std::size_t offset, std::size_t width, std::string name) {
  name.resize(width);
  image.replace(offset, width, name);
}

testing::AssertionResult SameBytes(std::string_view actual, std::string_view expected) {
  if (actual == expected) {
    return testing::AssertionSuccess();
  }
  const auto at = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  return testing::AssertionFailure()
         << actual.size() << " bytes against " << expected.size()
         << " expected, first difference at " << at.first - actual.begin();
}
