#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <numeric>

#include "support/window_test.h"

namespace {

using enum Qt::Key;

class StringGrid : public WindowTest {
 protected:
  void SetUp() override { Start(); }

  static TStringGrid& Grid() { return Form1->StringGrid1; }
  static QTableView& View() { return dynamic_cast<QTableView&>(Grid().Widget()); }
  static QLineEdit& Editor() { return Child<QLineEdit>(View()); }

  static void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    const QModelIndex cell = View().model()->index(row - 1, column - 1);
    View().scrollTo(cell);
    ClickAt(*View().viewport(), View().visualRect(cell).center(), button);
  }

  // "idle", "editing 3,5" or "focused 3,5"
  static std::string State() {
    const QModelIndex cell = View().currentIndex();
    EXPECT_EQ(Editor().isVisible(), Editor().hasFocus());
    if (!cell.isValid()) {
      return Editor().isVisible() ? "an editor without a cell" : "idle";
    }
    if (Editor().isVisible()) {
      EXPECT_EQ(Editor().geometry(), View().visualRect(cell));
      EXPECT_TRUE(View().viewport()->rect().contains(Editor().geometry()));
    }
    return (Editor().isVisible() ? "editing " : "focused ") + std::to_string(cell.column() + 1) +
           ',' + std::to_string(cell.row() + 1);
  }

  static void Drag(
      QPoint from, QPoint to, const std::function<void()>& meanwhile = [] {}) {
    QWindow* window = Form1->Widget().windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, View().pos() + from);
    QTest::mouseMove(window, View().pos() + to);
    meanwhile();
    QTest::mouseRelease(window, Qt::LeftButton, {}, View().pos() + to);
    QApplication::processEvents();
  }

  // Whether the pixels of a cell, which must be in view, are those of this text.
  static bool Shows(int column, int row, const QString& text) {
    const QPoint origin = View().viewport()->pos();
    const QRect cell(column == 0 ? 0 : origin.x() + View().columnViewportPosition(column - 1),
                     row == 0 ? 0 : origin.y() + View().rowViewportPosition(row - 1),
                     (column == 0 ? origin.x() : View().columnWidth(column - 1)) - 1, 23);
    const QImage shown = View().grab(cell).toImage();
    QImage expected = shown;
    expected.fill(column == 0 || row == 0 ? 0xFFD3D3D3 : 0xFFFFFFFF);
    QPainter painter(&expected);
    painter.setFont(View().font());
    painter.drawText(expected.rect().adjusted(2, 0, 0, 0), Qt::AlignVCenter, text);
    painter.end();
    return shown == expected;
  }

  static void Paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    Press(Key_V, Qt::ControlModifier);
  }
};

TEST_F(StringGrid, StartsWithHeadersNumbersSizesAndColours) {
  const std::pair<const char*, int> columns[] = {
      {"VID", 75},       {"PID", 70},     {"NIC-Name", 259}, {"SYS-Name", 139},
      {"INF-Name", 146}, {"TYP ???", 64}, {"???????", 64}};
  for (int column = 0; const auto& [header, width] : columns) {
    EXPECT_EQ(View().columnWidth(column), width);
    EXPECT_TRUE(Shows(++column, 0, header)) << header;
    EXPECT_LT(View().fontMetrics().horizontalAdvance(header) + 2, width);
  }
  EXPECT_EQ(Grid().GetCell(0, 0) + Grid().GetCell(0, 1) + Grid().GetCell(0, 60), "160");
  EXPECT_TRUE(View().verticalScrollBar()->isVisible());
  EXPECT_FALSE(View().horizontalScrollBar()->isVisible());

  const QImage picture = View().grab().toImage();
  EXPECT_EQ(picture.pixel(54, 22), 0xFFD3D3D3);
  EXPECT_EQ(picture.pixel(55, 10), 0xFFA9A9A9);
  EXPECT_EQ(picture.pixel(56, 24), 0xFFFFFFFF);
  EXPECT_EQ(picture.pixel(100, 47), 0xFFA9A9A9);
  for (const int y : {10, 100}) {
    EXPECT_EQ(picture.pixelColor(873, y), QApplication::palette().window().color());
  }
}

TEST_F(StringGrid, ShowsEachTextInItsCellAndScrollsThemWithTheEditor) {
  Grid().SetCell(1, 1, "$1001");
  Grid().SetCell(3, 2, "<b>R&D \x9B\xB5\t");
  Grid().SetCell(7, 60, "last");
  EXPECT_TRUE(Shows(0, 0, "") && Shows(0, 1, "1") && Shows(1, 1, "$1001") && Shows(1, 2, ""));
  EXPECT_TRUE(Shows(3, 2, "<b>R&D øÁ␉"));

  ClickCell(2, 10);
  View().verticalScrollBar()->setValue(3);
  EXPECT_EQ(State(), "editing 2,10");
  View().scrollToBottom();
  EXPECT_EQ(Editor().geometry(), View().visualRect(View().currentIndex()));
  EXPECT_TRUE(Shows(0, 60, "60") && Shows(7, 60, "last") && Shows(7, 0, "???????"));
}

TEST_F(StringGrid, IgnoresCellsOutsideItself) {
  for (const auto& [column, row] : {std::pair{8, 1}, {1, 61}, {-1, 2}, {1, -1}}) {
    Grid().SetCell(column, row, "outside");
    EXPECT_EQ(Grid().GetCell(column, row), "");
  }
  EXPECT_EQ(Grid().GetCell(0, 2) + Grid().GetCell(7, 1), "2");
}

TEST_F(StringGrid, FollowsTheTableOfKeys) {
  const struct {
    int column;
    int row;
    std::vector<Qt::Key> keys;  // after a click on the cell, which holds "ab", and a typed "c"
    const char* state;
  } cases[] = {{3, 5, {Key_Up}, "editing 3,4"},
               {3, 24, {Key_Down}, "editing 3,25"},
               {3, 5, {Key_Right}, "editing 4,5"},
               {3, 5, {Key_Left, Key_Right}, "editing 3,5"},
               {3, 5, {Key_Left, Key_Left, Key_Left}, "editing 3,5"},
               {3, 5, {Key_Home, Key_Left}, "editing 2,5"},
               {3, 5, {Key_Home, Key_End, Key_PageDown, Key_PageUp, Key_Escape}, "editing 3,5"},
               {1, 1, {Key_Up, Key_Home, Key_Left}, "editing 1,1"},
               {7, 60, {Key_Down, Key_Right}, "editing 7,60"},
               {3, 5, {Key_Return}, "focused 3,5"},
               {3, 5, {Key_Enter, Key_Delete, Key_Backspace, Key_Escape}, "focused 3,5"},
               {3, 5, {Key_Return, Key_Enter}, "editing 3,5"},
               {3, 5, {Key_Return, Key_Up}, "editing 3,4"},
               {3, 5, {Key_Return, Key_Down}, "editing 3,6"},
               {3, 5, {Key_Return, Key_Left}, "editing 2,5"},
               {3, 5, {Key_Return, Key_Right}, "editing 4,5"},
               {3, 5, {Key_Return, Key_Home}, "editing 1,5"},
               {3, 5, {Key_Return, Key_End}, "editing 7,5"},
               {3, 5, {Key_Return, Key_PageDown}, "editing 3,30"},
               {3, 50, {Key_Return, Key_PageDown}, "editing 3,60"},
               {3, 30, {Key_Return, Key_PageUp}, "editing 3,5"},
               {3, 5, {Key_Return, Key_PageUp}, "editing 3,1"},
               {1, 1, {Key_Return, Key_Up, Key_Left, Key_Home, Key_PageUp}, "focused 1,1"},
               {3, 5, {Key_Tab}, "idle"},
               {3, 5, {Key_Tab, Key_Backtab, Key_Down, Key_Return, Key_7}, "idle"},
               {3, 5, {Key_Return, Key_Tab, Key_Backtab, Key_Down}, "editing 3,6"}};
  for (const auto& [column, row, keys, state] : cases) {
    SCOPED_TRACE(testing::PrintToString(keys));
    View().scrollToTop();
    Grid().SetCell(column, row, "ab");
    ClickCell(column, row);
    Type("c");
    for (const Qt::Key key : keys) {
      Press(key);
    }
    EXPECT_EQ(State(), state);
    Click(Form1->Edit2.Widget());
    EXPECT_EQ(Grid().GetCell(column, row), "abc");
  }
}

TEST_F(StringGrid, ASelectionKeepsLeftAndRightInTheEditor) {
  Grid().SetCell(3, 5, "ab");
  ClickCell(3, 5);
  Press(Key_Right, Qt::ShiftModifier);
  Press(Key_Home, Qt::ShiftModifier);
  Press(Key_Left);
  EXPECT_EQ(State(), "editing 3,5");
}

TEST_F(StringGrid, ACharacterReplacesTheTextOnlyInTheEditor) {
  Grid().SetCell(2, 2, "old");
  ClickCell(2, 2);
  Press(Key_Return);
  Type("€");
  for (const Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::ControlModifier}) {
    QTest::sendKeyEvent(QTest::Click, &View(), Key_Q, "q", modifier);
  }
  EXPECT_EQ(State(), "focused 2,2");
  Type("78");
  EXPECT_EQ(Editor().text(), "78");
  EXPECT_EQ(Grid().GetCell(2, 2), "old");

  Press(Key_Return);
  QInputMethodEvent composed;
  composed.setCommitString("é");
  QApplication::sendEvent(QApplication::focusWidget(), &composed);
  Press(Key_Return);
  EXPECT_EQ(Grid().GetCell(2, 2), "\x82");

  for (const Qt::Key key : {Key_Return, Key_Backspace, Key_Return}) {
    Press(key);
  }
  EXPECT_TRUE(Shows(2, 2, ""));
}

TEST_F(StringGrid, EveryWayOutOfTheEditorStoresTheEdit) {
  QWidget other_window;
  std::string seen_by_handler;
  Form1->Button2.OnClick = [&](TComponent&) { seen_by_handler = Grid().GetCell(1, 1); };
  const std::pair<std::function<void()>, const char*> ways[] = {
      {[] { Click(Form1->Button2.Widget()); }, "idle"},
      {[] { ClickCell(2, 3); }, "editing 2,3"},
      {[] {
         ClickAt(View(), {90, 10});
       },
       "idle"},
      {[] {
         ClickAt(View(), {20, 60});
       },
       "idle"},
      {[] {
         ClickAt(View(), {878, 60});
       },
       "idle"},
      {[&] {
         other_window.show();
         EXPECT_TRUE(QTest::qWaitForWindowActive(&other_window));
       },
       "idle"}};
  std::string typed;
  for (const auto& [leave, state] : ways) {
    ClickCell(1, 1);
    Type("x");
    leave();
    EXPECT_EQ(State(), state);
    EXPECT_EQ(Grid().GetCell(1, 1), typed += 'x');
  }
  EXPECT_EQ(seen_by_handler, "x");
  EXPECT_EQ(Form1->Widget().focusWidget(), &View()) << "a key must not press a button on return";
}

TEST_F(StringGrid, TabLeavesTheEditorForTheGridsNeighbours) {
  ClickCell(4, 4);
  Press(Key_Tab);
  EXPECT_TRUE(Form1->Edit1.Widget().hasFocus());
  ClickCell(4, 4);
  Press(Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(Form1->Button1.Widget().hasFocus());
}

TEST_F(StringGrid, OnlyTheLeftButtonOnADataCellMovesTheFocusedCell) {
  ClickCell(2, 2);
  ClickCell(5, 5, Qt::RightButton);
  EXPECT_EQ(State(), "editing 2,2");
  Press(Key_Return);
  ClickAt(View(), {90, 10});
  ClickAt(View(), {20, 130});
  EXPECT_EQ(State(), "focused 2,2");
}

TEST_F(StringGrid, KeepsEveryByteThroughTheEditorInBothCodePages) {
  std::string all_bytes(255, '\0');
  std::iota(all_bytes.begin(), all_bytes.end(), '\1');
  for (const auto& [language, letter] : {std::pair{"-LNG=EN", "Ç"}, {"-LNG=RU", "А"}}) {
    Start({language});
    Grid().SetCell(3, 1, all_bytes);
    ClickCell(3, 1);
    EXPECT_EQ(Editor().displayText().size(), 255);
    EXPECT_EQ(Editor().text().mid(0x7F, 1), letter);
    Type("beyond the limit");
    Press(Key_Home);
    Press(Key_Delete);
    Type(letter);
    Press(Key_A, Qt::ControlModifier);
    Press(Key_C, Qt::ControlModifier);
    Press(Key_Down);
    Press(Key_V, Qt::ControlModifier);
    Press(Key_Return);
    EXPECT_EQ(Grid().GetCell(3, 1), '\x80' + all_bytes.substr(1));
    EXPECT_EQ(Grid().GetCell(3, 2), Grid().GetCell(3, 1));
  }
}

TEST_F(StringGrid, RefusesWhatTheCodePageLacks) {
  Grid().SetCell(3, 1, "kept");
  ClickCell(3, 1);
  Press(Key_A, Qt::ControlModifier);
  Type("Ж");
  Paste("a€b");
  Paste(QString("a") + QChar(0));
  Press(Key_End);
  Paste("ü\t\r\n");
  Press(Key_Return);
  EXPECT_EQ(Grid().GetCell(3, 1), "kept\x81\t\r\n");
}

TEST_F(StringGrid, DraggingALineResizesOnRelease) {
  Drag({131, 10}, {230, 300}, [] {
    EXPECT_EQ(Child<QWidget>(View(), "line").geometry(), QRect(230, 0, 1, 593));
    EXPECT_EQ(View().columnWidth(0), 75);
  });
  EXPECT_EQ(View().columnWidth(0), 175);
  EXPECT_TRUE(View().horizontalScrollBar()->isVisible());
  Drag({229, 10}, {-10, 10});
  EXPECT_EQ(View().columnWidth(0), 5);
  EXPECT_FALSE(View().horizontalScrollBar()->isVisible());

  Drag({20, 71}, {20, 99});
  EXPECT_EQ(View().rowHeight(1), 52);
  Drag({20, 45}, {20, 80});    // two pixels off
  Drag({100, 47}, {100, 80});  // not in the fixed column
  EXPECT_EQ(View().rowHeight(0), 24);

  Drag({55, 10}, {79, 10});
  Drag({20, 23}, {20, 0});
  EXPECT_EQ(View().viewport()->pos(), QPoint(80, 5));
}

TEST_F(StringGrid, HidingKeepsTheCellTheScrollPositionAndTheKeyboardFocus) {
  ClickCell(2, 50);
  Type("pend");
  const int position = View().verticalScrollBar()->value();
  {
    const THidden hidden(Grid());
    EXPECT_FALSE(Editor().isVisible());
  }
  Type("ing");
  EXPECT_EQ(State(), "editing 2,50");
  EXPECT_EQ(Editor().text(), "pending");
  EXPECT_EQ(View().verticalScrollBar()->value(), position);
}

}  // namespace
