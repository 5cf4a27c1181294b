#pragma once

#include <QLineEdit>

#include "toolkit/grid/painted_grid.h"

// How a grid is edited. The focused cell is Qt's current index, and there are three states:
//
//   idle          no focused cell; only a click on a data cell leads out of it
//   editing       the editor lies over the focused cell and has the keyboard focus
//   cell focused  Enter has closed the editor, and the grid itself has the keyboard focus
//
// Every way out of the editor passes `CloseEditor`, which stores the edit.
class TEditableGrid : public TPaintedGrid {
 public:
  TEditableGrid(const TComponentRecord& record, QWidget* parent);
  ~TEditableGrid() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void mouseMoveEvent(QMouseEvent* /*event*/) override {}
  void mouseReleaseEvent(QMouseEvent* /*event*/) override {}
  void focusInEvent(QFocusEvent* /*event*/) override {}  // Qt would focus the first cell
  bool focusNextPrevChild(bool next) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;

 private:
  [[nodiscard]] bool EditorKey(const QKeyEvent& event);
  [[nodiscard]] bool MoveKey(int key);
  void TypeOverCell(const QString& text);
  void FocusCell(const QModelIndex& cell);
  void OpenEditor();
  void CloseEditor();
  void PlaceEditor();

  QLineEdit* editor_;
  QModelIndex edited_cell_;  // valid while the editor is open
};
