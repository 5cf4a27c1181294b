/*
 * Plays a user in the open and save dialogs of the main form and compares the returned path with
 * the file system. Steps are queued by window title before RunDialog is called, which blocks until
 * one of them ends the dialog. The fixture creates the folder "sub" before the program starts, so
 * that the dialogs have a place to move to.
 */
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "support/window_test.h"

namespace {

class FileDialog : public WindowTest {
 protected:
  void SetUp() override {
    fs::create_directory(folder / "sub");
    Start();
  }

  static QString Field(QWidget& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(name)->text();
  }

  static void DoubleClick(QWidget& dialog, const char* list_name, int row) {
    auto& list = Child<QListWidget>(dialog, list_name);
    // The centre of the row is relative to the list's viewport and has to be mapped to the dialog,
    // whose window gets the event.
    const QPoint point = list.visualItemRect(list.item(row)).center();
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {},
                       list.viewport()->mapTo(&dialog, point));
    QApplication::processEvents();
  }

  QString PathOf(const char* name) { return QString::fromStdString(folder / name); }
};

TEST_F(FileDialog, EachRemembersItsOwnNameEvenWhenCancelled) {
  When("Save file as", [&](QWidget& dialog) {
    EXPECT_EQ(Field(dialog, "path"), PathOf("*.*"));
    Type("sub/typed");
    EXPECT_EQ(Field(dialog, "path"), PathOf("sub/typed"));
    Click(Form1->Button3.Widget());  // would end the process if it got through
    Press(Qt::Key_Escape);
  });
  EXPECT_FALSE(Form1->SaveDialog1.RunDialog());

  // The second dialog chooses its own name between the two uses of the first, which must still
  // offer "typed" afterwards.
  Choose("Save file as", "other");
  EXPECT_TRUE(Form1->SaveDialog2.RunDialog());
  EXPECT_EQ(Form1->SaveDialog2.FileName(), folder / "other");

  When("Save file as", [&](QWidget& dialog) {
    EXPECT_EQ(Field(dialog, "name"), "typed");
    Press(Qt::Key_Enter);
  });
  EXPECT_TRUE(Form1->SaveDialog1.RunDialog());
  EXPECT_EQ(Form1->SaveDialog1.FileName(), folder / "sub/typed");
}

TEST_F(FileDialog, DoubleClicksChooseExactlyTheListedFile) {
  for (const char* name : {"Grüße <b>.sys", "not \xFC\xDF UTF-8", "\xEE\xBF\xBC"}) {
    const fs::path file = WriteFile(folder / "sub" / name, "");
    When("Open a file", [](QWidget& dialog) {
      // Only the first round starts outside "sub". Later ones reopen in the folder of the last
      // choice, where ".." is the single entry.
      if (dialog.findChild<QListWidget*>("folders")->count() > 1) {
        DoubleClick(dialog, "folders", 1);
      }
      DoubleClick(dialog, "files", 0);
    });
    EXPECT_TRUE(Form1->OpenDialog1.RunDialog());
    EXPECT_EQ(Form1->OpenDialog1.FileName(), file);
    fs::remove(file);
  }
}

TEST_F(FileDialog, WorksWithTheKeyboardAlone) {
  WriteFile(folder / "sub/file", "");
  When("Open a file", [](QWidget&) {
    // Return on a folder must enter it although a name has been typed. The first three keys lead
    // into "sub", the next two mark the file there, which replaces the typed name, and the last
    // Return confirms it.
    Type("a name that Enter on a folder must not confirm");
    for (const Qt::Key key :
         {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Return}) {
      Press(key);
    }
  });
  EXPECT_TRUE(Form1->OpenDialog1.RunDialog());
  EXPECT_EQ(Form1->OpenDialog1.FileName(), folder / "sub/file");
}

TEST_F(FileDialog, CreatesADirectoryOrSaysWhyNot) {
  When("Save file as", [&](QWidget& dialog) {
    Type("table");
    // The steps are taken in the order in which they are queued: the name "sub", then the box
    // saying that it exists, both within the click below.
    Choose("Create directory", "sub");
    Answer("Error");
    Click(Child<QToolButton>(dialog));
    Choose("Create directory", "new one");
    Click(Child<QToolButton>(dialog));
    dynamic_cast<QDialog&>(dialog).accept();
  });
  EXPECT_TRUE(Form1->SaveDialog1.RunDialog());
  EXPECT_EQ(Form1->SaveDialog1.FileName(), folder / "new one/table");
  EXPECT_TRUE(fs::is_directory(folder / "new one"));
  EXPECT_EQ(boxes.at(0).text,
            "The directory cannot be created:\n" + (folder / "sub").string() + "\n\nFile exists");
}

}  // namespace
