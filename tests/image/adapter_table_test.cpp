/*
 * Opens an image into a map of cells, changes some cells, and compares the rebuilt image or the
 * exported text with what is expected. `Open` fills `image` and has `table` fill `cells`;
 * `Rebuild` and `Export` read the cells back through `get_cell`.
 */
#include "image/adapter_table.h"

#include <map>

#include "image/text_export.h"
#include "runtime/exceptions.h"
#include "support/files.h"
#include "support/sample_image.h"

namespace {

class AdapterTable : public testing::Test {
 protected:
  void Open(const std::string& bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin());
    table.Refill([&](int column, int row, std::string_view text) { Cell(column, row) = text; });
  }

  std::string Export() {
    const TTemporaryFolder folder;
    TFile file;
    file.BindFile(folder / "table.txt");
    file.CreateForWrite();
    WriteTableText(file, get_cell);
    file.ReleaseFile();
    return ReadFile(folder / "table.txt");
  }

  // Makes an empty cell where there is none, so a test may export cells that it never set.
  std::string& Cell(int column, int row) { return cells[{column, row}]; }
  [[nodiscard]] std::string_view Bytes() const { return {image.data(), image.size()}; }

  TDriverImage image{};
  TAdapterTable table{image};
  std::map<std::pair<int, int>, std::string> cells;
  TCellReader get_cell = [this](int column, int row) { return Cell(column, row); };
};

TEST_F(AdapterTable, ShowsEachFieldInItsColumn) {
  Open(SampleImage());
  // 7 columns times 60 rows, counted before `Cell` can add one.
  EXPECT_EQ(cells.size(), 420U);
  int column = 0;
  for (const char* text :
       {"$103C", "$203C", "Adapter 60", "NET60.SYS", "NET60.INF", "$003C", "$AB3C"}) {
    EXPECT_EQ(Cell(++column, 60), text);
  }
}

TEST_F(AdapterTable, ChangesNoByteOutsideTheSevenFields) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::string expected = RandomBytes(seed);
    Open(expected);
    for (int row = 1; row <= 60; ++row) {
      for (const auto& [offset, width] : {std::pair{26U, 32U}, {58U, 13U}, {74U, 13U}}) {
        // A rebuilt name keeps nothing after its first zero byte, and its last byte is zero.
        // Random bytes need not obey either rule, so the expected image is adjusted first.
        const std::string longest = expected.substr(RecordAt(row) + offset, width - 1);
        PutName(expected, RecordAt(row) + offset, width, longest.substr(0, longest.find('\0')));
      }
    }

    Cell(1, 1) = "$1234";
    // The low byte comes first. The offsets count records of 90 bytes from 28274: row 30, column 6
    // is 28274 + 29 * 90 + 4 = 30888.
    expected.replace(28'274, 2, "\x34\x12");
    Cell(2, 2) = "-2";
    expected.replace(28'366, 2, "\xFE\xFF");
    Cell(6, 30) = "70000";
    expected.replace(30'888, 2, "\x70\x11");
    Cell(7, 60) = "$abcd";
    expected.replace(33'604, 2, "\xCD\xAB");
    Cell(3, 1) = std::string(40, 'n');
    PutName(expected, 28'300, 32, std::string(31, 'n'));
    Cell(4, 59) = "";
    PutName(expected, 33'552, 13, "");
    Cell(5, 60) = "\xFF\r\n thirteen.";
    PutName(expected, 33'658, 13, "\xFF\r\n thirteen");

    table.Rebuild(get_cell);
    EXPECT_TRUE(SameBytes(Bytes(), expected)) << "seed " << seed;
  }
}

TEST_F(AdapterTable, StopsAtAnIllegalWordWithTheFieldsBeforeItRebuilt) {
  std::string expected = SampleImage();
  Open(expected);
  Cell(5, 6) = "BEFORE";
  PutName(expected, RecordAt(6) + 74, 13, "BEFORE");
  Cell(2, 7) = "$4142";
  expected.replace(RecordAt(7) + 2, 2, "BA");
  Cell(6, 7) = "oops";
  // These all come after the illegal word: fields are rebuilt in the order of their place in the
  // record, where column 3, at offset 26, follows column 6, at offset 4.
  Cell(7, 7) = Cell(3, 7) = Cell(1, 8) = "1";

  EXPECT_THROW(table.Rebuild(get_cell), EConvertError);
  EXPECT_TRUE(SameBytes(Bytes(), expected));
}

TEST_F(AdapterTable, ExportsTheCellsAsTheyStand) {
  std::string empty_lines;
  for (int row = 1; row <= 59; ++row) {
    empty_lines += ";;;;;;\r\n";
  }
  Cell(1, 60) = " not;a word ";
  Cell(7, 60) = "-1";
  Cell(3, 60) = std::string(255, '\xFF');
  Cell(5, 60) = "\r\n\x1A";
  // The fields of a line stand in the order of columns 1, 2, 6, 7, 3, 4, 5. Nothing is quoted or
  // escaped.
  EXPECT_EQ(Export(), empty_lines + " not;a word ;;;-1;" + Cell(3, 60) + ";;\r\n\x1A\r\n");

  Open(SampleImage());
  EXPECT_EQ(Export(), SampleExport());
}

}  // namespace
