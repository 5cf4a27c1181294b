#include <QLineEdit>

#include "support/sample_image.h"
#include "support/window_test.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Commands : public WindowTest {
 protected:
  void SetUp() override { Start(); }

  static TStringGrid& Grid() { return Form1->StringGrid1; }

  // Each takes the title of the box that is to follow, if one is.
  void Open(const fs::path& path, const char* box = nullptr) {
    Command(Form1->Button1, "Open a file", path, box);
  }
  void Save(const fs::path& path, const char* box = nullptr) {
    Command(Form1->Button2, "Save file as", path, box);
  }
  void Export(const fs::path& path, const char* box = nullptr) {
    Command(Form1->Button4, "Save file as", path, box);
  }

  void Command(const TButton& button, const char* dialog, const fs::path& path, const char* box) {
    Choose(dialog, path);
    if (box != nullptr) {
      When(box, [](QWidget& window) {
        EXPECT_TRUE(Grid().Widget().isVisible());
        window.setProperty("seen", false);
      });
      Answer(box);
    }
    Click(button.Widget());
    EXPECT_TRUE(Grid().Widget().isVisible());
  }

  std::string image = SampleImage();
  fs::path driver = WriteFile(folder / "driver.sys", image);
};

TEST_F(Commands, SaveAndExportWriteTheEditsAndLeaveTheCellsAsTyped) {
  Open(driver);
  Grid().SetCell(1, 1, "70000");
  Save("copy");
  Export("table");

  EXPECT_TRUE(SameBytes(ReadFile(folder / "copy"), image.replace(RecordAt(1), 2, "\x70\x11")));
  EXPECT_EQ(ReadFile(folder / "table"), SampleExport().replace(0, 5, "70000"));
  EXPECT_EQ(TextOf(Form1->Edit1).toStdString(), driver);
  EXPECT_EQ(TextOf(Form1->Edit2).toStdString(), folder / "copy");
  EXPECT_EQ(TextOf(Form1->Edit3).toStdString(), folder / "table");

  Open(driver);
  EXPECT_EQ(Grid().GetCell(1, 1), "$1001");
}

TEST_F(Commands, EachOffersOnlyTheNameThatItWasGivenLast) {
  Open(driver);
  Save("copy");
  Export("table");
  for (const auto& offer : {std::pair{&Form1->Button1, "driver.sys"},
                            {&Form1->Button2, "copy"},
                            {&Form1->Button4, "table"}}) {
    When(offer.first == &Form1->Button1 ? "Open a file" : "Save file as", [&](QWidget& dialog) {
      EXPECT_EQ(Child<QLineEdit>(dialog, "name").text(), QString(offer.second));
      Press(Qt::Key_Escape);
    });
    Click(offer.first->Widget());
  }
}

TEST_F(Commands, ACancelledOrFailedCommandChangesNothing) {
  Open(driver);
  Grid().SetCell(3, 9, "edited");
  const auto names = folder.Names();
  for (const TButton* button : {&Form1->Button1, &Form1->Button2, &Form1->Button4}) {
    When(button == &Form1->Button1 ? "Open a file" : "Save file as", [](QWidget&) {
      Type("cancelled");
      Press(Qt::Key_Escape);
    });
    Click(button->Widget());
  }
  EXPECT_EQ(TextOf(Form1->Edit2) + TextOf(Form1->Edit3), "");

  Open("missing", "Error");
  Open("/proc/self/mem", "Error");  // opens, and then fails to read
  Save("/no/such/image", "Error");
  Export("/dev/full", "Error");
  const std::string texts[] = {
      "The file cannot be opened:\n" + (folder / "missing").string() + "\n\nNo such file",
      "The file cannot be read:\n/proc/self/mem\n\nInput/output error",
      "The file cannot be written:\n/no/such/image\n\nNo such file",
      "The file cannot be written:\n/dev/full\n\nNot a regular file"};
  for (std::size_t box = 0; const std::string& text : texts) {
    EXPECT_THAT(boxes.at(box).text, StartsWith(text));
    EXPECT_TRUE(boxes.at(box++).modal);
  }
  EXPECT_EQ(folder.Names(), names);
  EXPECT_EQ(TextOf(Form1->Edit1).toStdString(), driver);
  EXPECT_EQ(TextOf(Form1->Edit2) + TextOf(Form1->Edit3), "/no/such/image/dev/full");

  Save(driver);
  PutName(image, RecordAt(9) + 26, 32, "edited");
  EXPECT_TRUE(SameBytes(ReadFile(driver), image));
}

TEST_F(Commands, AnIllegalWordTouchesNoFileUntilItIsCorrected) {
  Save(driver, "Critical Error");  // before any Open
  EXPECT_THAT(LastBox().text, StartsWith("'' is not a legal integer value at $"));

  Open(driver);
  Grid().SetCell(6, 30, "$1G2");
  const auto names = folder.Names();
  Save(driver, "Critical Error");
  Save("new", "Critical Error");
  EXPECT_THAT(LastBox().text, StartsWith("'$1G2' is not a legal integer value at $"));
  EXPECT_EQ(TextOf(Form1->Edit2).toStdString(), folder / "new");
  EXPECT_EQ(folder.Names(), names);
  EXPECT_TRUE(SameBytes(ReadFile(driver), image));

  Grid().SetCell(6, 30, "$4142");
  Save(driver);
  EXPECT_TRUE(SameBytes(ReadFile(driver), image.replace(RecordAt(30) + 4, 2, "BA")));
}

TEST_F(Commands, AFileOfAnotherLengthIsLoadedWithAWarning) {
  Open(WriteFile(folder / "long", image + "!"), "Warning");
  EXPECT_EQ(LastBox().text,
            "This file is 215,769 bytes long. \"Save\" writes exactly 215,768 bytes.");
  EXPECT_TRUE(LastBox().modal);
  EXPECT_EQ(LastBox().icon, QMessageBox::Warning);

  Open(WriteFile(folder / "short", image.substr(0, 30'000)), "Warning");
  EXPECT_THAT(LastBox().text, HasSubstr("30,000"));
  EXPECT_EQ(Grid().GetCell(6, 20) + Grid().GetCell(7, 20) + Grid().GetCell(3, 20), "$0014$0000");
}

TEST_F(Commands, ReportInTheActiveLanguageWithThePathUntouched) {
  Start({"-LNG=RU"});
  Command(Form1->Button1, "Открыть файл", "/нет/ü€", "Ошибка");
  EXPECT_EQ(LastBox().text, "Не удалось открыть файл:\n/нет/ü€\n\nНет такого файла или каталога");
}

}  // namespace
