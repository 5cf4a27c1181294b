#include "toolkit/grid/string_grid.h"

#include "toolkit/grid/editable_grid.h"

// The cells are light under every theme, so their text is black and no system colour.
TStringGrid::TStringGrid(const TComponentRecord& record, QWidget* parent)
    : TControl(record, std::make_unique<TEditableGrid>(record, parent), clEntryField, clBlack),
      cells_(static_cast<TEditableGrid&>(Widget()).Cells()) {}

std::string TStringGrid::GetCell(int column, int row) const { return cells_.Get(column, row); }

void TStringGrid::SetCell(int column, int row, std::string_view text) {
  cells_.Set(column, row, text);
}
