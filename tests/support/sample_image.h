#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

// Made-up images. The layout is written down here a second time on purpose: the tests must not
// take it from the code that they test.

inline constexpr std::size_t sample_size = 215'768;

// Where the record of a row, from 1 to 60, begins.
[[nodiscard]] constexpr std::size_t RecordAt(int row) {
  return 28'184 + 90 * static_cast<std::size_t>(row);
}

[[nodiscard]] std::string RandomBytes(unsigned seed, std::size_t count = sample_size);

// Random bytes around a table that opening and saving leave as it is. Row 7 reads "$1007",
// "$2007", "Adapter 7", "NET7.SYS", "NET7.INF", "$0007" and "$AB07".
[[nodiscard]] std::string SampleImage();

// The export of that table.
[[nodiscard]] std::string SampleExport();

// Writes a name into a field of the given width, with zeros behind it.
void PutName(std::string& image, std::size_t offset, std::size_t width, std::string name);

// Like EXPECT_EQ, but names the first difference in place of printing both sides.
[[nodiscard]] testing::AssertionResult SameBytes(std::string_view actual,
                                                 std::string_view expected);
