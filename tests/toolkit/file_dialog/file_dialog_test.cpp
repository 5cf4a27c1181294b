/*
 * Operates the file dialogs of the main form with mouse and keys and checks what they show and
 * return. A test queues a step under the dialog's title and then calls RunDialog, which blocks
 * while the step acts and returns whether a file was chosen. FileName keeps the path after a
 * cancelled dialog too, so a later dialog of the same component starts from it. The helpers read
 * fields and lists by object name and turn list rows into points of the dialog.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "support/window_test.h"

namespace {

using enum Qt::Key;

class FileDialog : public WindowTest {
 protected:
  void SetUp() override {
    fs::create_directory(folder / "sub");
    Start();
  }

  static QString Field(QWidget& dialog, const char* name) {
    return Child<QLineEdit>(dialog, name).text();
  }

  // The entries of a list, each followed by a blank; one that is marked in any way in brackets.
  static QString Entries(QWidget& dialog, const char* list_name) {
    const auto& list = Child<QListWidget>(dialog, list_name);
    QString entries;
    for (int row = 0; row < list.count(); ++row) {
      const QListWidgetItem* item = list.item(row);
      const bool marked = item->isSelected() || item == list.currentItem();
      entries += (marked ? '[' + item->text() + ']' : item->text()) + ' ';
    }
    return entries;
  }

  // A row that the list does not have stands for its empty part.
  static QPoint PointOf(QWidget& dialog, const char* list_name, int row) {
    const auto& list = Child<QListWidget>(dialog, list_name);
    const QRect area = row < list.count() ? list.visualItemRect(list.item(row)) : list.rect();
    // Row areas are relative to the viewport of the list, while the mouse event goes to the
    // dialog's window and needs its coordinates.
    return list.viewport()->mapTo(&dialog, area.center());
  }

  static void ClickRow(QWidget& dialog, const char* list_name, int row) {
    ClickAt(dialog, PointOf(dialog, list_name, row));
  }

  static void DoubleClick(QWidget& dialog, const char* list_name, int row,
                          Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseDClick(dialog.windowHandle(), button, {}, PointOf(dialog, list_name, row));
    QApplication::processEvents();
  }

  static void ClickButton(QWidget& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      // The caption must include the mnemonic sign, as in "&Save". If none matches, nothing is
      // clicked and the dialog stays open.
      if (button->text() == caption) {
        Click(*button);
      }
    }
  }

  static void Retype(QWidget& dialog, const QString& name) {
    Click(Child<QLineEdit>(dialog, "name"));
    Press(Key_A, Qt::ControlModifier);
    Type(name);
  }

  static TAct Keys(const std::vector<Qt::Key>& keys) {
    // The keys are copied into the step, which runs after the caller's list is gone.
    return [keys](QWidget&) {
      for (const Qt::Key key : keys) {
        Press(key);
      }
    };
  }

  QString PathOf(const char* name) { return QString::fromStdString(folder / name); }
};

TEST_F(FileDialog, LabelsItsParts) {
  When("Open a file", [](QWidget& dialog) {
    QStringList parts;
    // Pairs a label with the object name of its buddy, the control that its mnemonic would focus.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      parts += label->text() + label->buddy()->objectName();
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      parts += button->text() + ':' + button->toolTip();
    }
    EXPECT_THAT(parts, testing::UnorderedElementsAre(
                           "Filename:name", "Directories:folders", "Files:files", "Drive:drives",
                           "Type of file:filter", "&Open:Click here to accept",
                           "Cancel:Click here to cancel", "Help:Click here to get help"));
    EXPECT_EQ(Child<QComboBox>(dialog, "filter").currentText(), QString("All Files (*.*)"));
    Press(Key_Escape);
  });
  EXPECT_FALSE(Form1->OpenDialog1.RunDialog());
}

TEST_F(FileDialog, EnterReturnsThePathThatIsShown) {
  // A row number beyond the end of these short lists, which PointOf turns into a point below their
  // entries.
  constexpr int nothing = 99;
  WriteFile(folder / "sub/a.sys", "");
  WriteFile(folder / "sub/b.sys", "");
  fs::create_directory(folder / "sub/inner");
  WriteFile(folder / "sub/inner/only", "");
  // The focus starts in the name field; two Tabs lead to the folders, three to the files and four
  // to the drives. Tabs alone must not mark or change anything. In "only file", the two Downs pass
  // ".." and reach "inner", Return enters it, and Tab and Down mark "only". "first folder" goes up
  // through "..", and the typed "table.txt" moves along, so the path becomes "table.txt" in the
  // test folder.
  const struct {
    const char* what;  // after "table.txt" has been typed in the folder "sub"
    TAct act;
    QString files;
    const char* path;
  } cases[] = {
      {"folder list", Keys({Key_Tab, Key_Tab}), "a.sys b.sys ", "sub/table.txt"},
      {"file list", Keys({Key_Tab, Key_Tab, Key_Tab}), "a.sys b.sys ", "sub/table.txt"},
      {"drive box", Keys({Key_Tab, Key_Tab, Key_Tab, Key_Tab}), "a.sys b.sys ", "sub/table.txt"},
      {"first file", Keys({Key_Tab, Key_Tab, Key_Tab, Key_Down}), "[a.sys] b.sys ", "sub/a.sys"},
      {"by its letter", Keys({Key_Tab, Key_Tab, Key_Tab, Key_B}), "a.sys [b.sys] ", "sub/b.sys"},
      {"only file", Keys({Key_Tab, Key_Tab, Key_Down, Key_Down, Key_Return, Key_Tab, Key_Down}),
       "[only] ", "sub/inner/only"},
      {"first folder", Keys({Key_Tab, Key_Tab, Key_Down, Key_Enter}), "TOOL.INI ", "table.txt"},
      {"click", [](QWidget& dialog) { ClickRow(dialog, "files", 1); }, "a.sys [b.sys] ",
       "sub/b.sys"},
      {"click, another name, click on nothing",
       [](QWidget& dialog) {
         ClickRow(dialog, "files", 0);
         Retype(dialog, "other");
         ClickRow(dialog, "files", nothing);
       },
       "a.sys b.sys ", "sub/other"},
      {"double clicks that choose nothing",
       [](QWidget& dialog) {
         DoubleClick(dialog, "files", 0, Qt::RightButton);
         Retype(dialog, "other");
         DoubleClick(dialog, "files", nothing);
         DoubleClick(dialog, "folders", nothing);
       },
       "a.sys b.sys ", "sub/other"},
      {"Enter held down on a folder",
       [](QWidget& dialog) {
         ClickRow(dialog, "folders", 1);
         // The first press enters "inner". The repeated one, marked as such by the last argument,
         // must neither confirm the name nor open another folder.
         for (const bool repeated : {false, true}) {
           QKeyEvent enter(QEvent::KeyPress, Key_Return, {}, "\r", repeated);
           QApplication::sendEvent(dialog.focusWidget(), &enter);
         }
       },
       "only ", "sub/inner/table.txt"}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.what);
    When("Save file as", [&](QWidget& dialog) {
      // The full path is needed because the dialog reopens where the case before left it. What is
      // typed replaces the name shown.
      Type(PathOf("sub"));
      Press(Key_Return);
      Type("table.txt");
      expected.act(dialog);
      ASSERT_TRUE(dialog.isVisible());
      EXPECT_EQ(Entries(dialog, "files"), expected.files);
      EXPECT_EQ(Field(dialog, "path"), PathOf(expected.path));
      Press(Key_Return);
    });
    EXPECT_TRUE(Form1->SaveDialog2.RunDialog());
    EXPECT_EQ(Form1->SaveDialog2.FileName(), folder / expected.path);
  }
}

TEST_F(FileDialog, KeysThatFollowTheAnswerChangeNothing) {
  const std::pair<TAct, bool> answers[] = {
      {Keys({Key_Return}), true},
      {[](QWidget&) { Press(Key_S, Qt::AltModifier); }, true},
      {[](QWidget& dialog) { ClickButton(dialog, "&Save"); }, true},
      {[](QWidget& dialog) { ClickButton(dialog, "Cancel"); }, false},
      {[](QWidget& dialog) { dialog.close(); }, false}};
  for (const auto& answer : answers) {
    When("Save file as", [&](QWidget& dialog) {
      Type("shown");
      answer.first(dialog);
      // These keys go straight to the window that has just been answered. If they were still
      // handled, X would change the name and Return could turn a cancelled dialog into a confirmed
      // one.
      QTest::keyClick(dialog.windowHandle(), Key_X);
      QTest::keyClick(dialog.windowHandle(), Key_Return);
    });
    EXPECT_EQ(Form1->SaveDialog1.RunDialog(), answer.second);
    EXPECT_EQ(Form1->SaveDialog1.FileName(), folder / "shown");
  }
}

TEST_F(FileDialog, AMaskAFolderTheFilterAndADriveChangeWhatItShows) {
  WriteFile(folder / "sub/a.sys", "");
  WriteFile(folder / "sub/b.txt", "");
  When("Open a file", [&](QWidget& dialog) {
    const auto shown = [&] {
      return Field(dialog, "path") + " | " + Entries(dialog, "folders") + "| " +
             Entries(dialog, "files");
    };
    const auto choose_first_of = [&](const char* box) {
      Child<QComboBox>(dialog, box).showPopup();
      // The open list of a combo box is a window of its own, so the keys go to its view and not to
      // the dialog.
      QTest::keyClick(Child<QComboBox>(dialog, box).view(), Key_Home);
      QTest::keyClick(Child<QComboBox>(dialog, box).view(), Key_Return);
    };
    // PathOf merely puts the test folder in front, so one string can hold the path, the folders
    // and the files.
    EXPECT_EQ(shown(), PathOf("*.* | .. sub | TOOL.INI "));
    Type("sub");
    Press(Key_Return);
    EXPECT_EQ(shown(), PathOf("sub/*.* | .. | a.sys b.txt "));
    Type("*.txt");
    ClickButton(dialog, "&Open");
    EXPECT_EQ(shown(), PathOf("sub/*.txt | .. | b.txt "));
    choose_first_of("filter");
    EXPECT_EQ(shown(), PathOf("sub/*.* | .. | a.sys b.txt "));
    choose_first_of("drives");
    // Just the path is compared, since the contents of the root differ between machines.
    EXPECT_EQ(Field(dialog, "path"), "/*.*");
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
  });
  EXPECT_FALSE(Form1->OpenDialog1.RunDialog());
}

TEST_F(FileDialog, EachRemembersItsOwnNameEvenWhenCancelled) {
  When("Save file as", [&](QWidget& dialog) {
    EXPECT_EQ(Field(dialog, "path"), PathOf("*.*"));
    Type("sub/typed");
    EXPECT_EQ(Field(dialog, "path"), PathOf("sub/typed"));
    Click(Form1->Button3.Widget());  // would end the process if it got through
    Press(Key_Escape);
  });
  EXPECT_FALSE(Form1->SaveDialog1.RunDialog());

  Choose("Save file as", "other");
  EXPECT_TRUE(Form1->SaveDialog2.RunDialog());
  EXPECT_EQ(Form1->SaveDialog2.FileName(), folder / "other");

  // The other dialog has the same title and has chosen "other" in between, so a name shared by
  // both would show here. Reopened, this one splits "sub/typed" into its folder and the name
  // "typed".
  When("Save file as", [&](QWidget& dialog) {
    EXPECT_EQ(Field(dialog, "name"), "typed");
    Press(Key_Enter);
  });
  EXPECT_TRUE(Form1->SaveDialog1.RunDialog());
  EXPECT_EQ(Form1->SaveDialog1.FileName(), folder / "sub/typed");
}

TEST_F(FileDialog, DoubleClicksChooseExactlyTheListedFile) {
  for (const char* name : {"Grüße <b>.sys", "not \xFC\xDF UTF-8", "\xEE\xBF\xBC"}) {
    const fs::path file = WriteFile(folder / "sub" / name, "");
    When("Open a file", [](QWidget& dialog) {
      // The first dialog lists ".." and "sub", so row 1 enters the folder. Later ones already open
      // in "sub", where ".." stands alone, and the step goes straight to the file.
      if (Child<QListWidget>(dialog, "folders").count() > 1) {
        DoubleClick(dialog, "folders", 1);
      }
      DoubleClick(dialog, "files", 0);
    });
    EXPECT_TRUE(Form1->OpenDialog1.RunDialog());
    EXPECT_EQ(Form1->OpenDialog1.FileName(), file);
    // Leaves the folder empty, so that row 0 is the new file in the next round.
    fs::remove(file);
  }
}

TEST_F(FileDialog, CreatesADirectoryOrSaysWhyNot) {
  When("Save file as", [&](QWidget& dialog) {
    Type("table");
    // Escape must drop the typed "x" without creating a folder or raising a box, or the steps that
    // follow would meet the wrong window.
    When("Create directory", Keys({Key_X, Key_Escape}));
    Click(Child<QToolButton>(dialog));
    // "sub" exists already, so creating it brings up the error box, whose answer must be queued
    // before the click. After "new one" the dialog moves into the new folder and keeps the name
    // "table".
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
