#pragma once

#include <string>
#include <string_view>

#include "toolkit/forms/control.h"

class TGridCells;

// A grid of texts with one fixed row and one fixed column, both number 0. The other cells are
// edited in place, and an edit has reached its cell by the time any button's handler runs.
// `Hide` and `Show` keep the focused cell, the sizes, the scroll positions and the keyboard focus.
class TStringGrid : public TControl {
 public:
  static constexpr std::string_view class_name = "TStringGrid";

  TStringGrid(const TComponentRecord& record, QWidget* parent);

  // Outside the grid, `GetCell` gives the empty text and `SetCell` does nothing.
  [[nodiscard]] std::string GetCell(int column, int row) const;
  void SetCell(int column, int row, std::string_view text);

 private:
  TGridCells& cells_;
};
