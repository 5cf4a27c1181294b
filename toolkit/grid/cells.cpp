#include "toolkit/grid/cells.h"

#include "runtime/text.h"
#include "toolkit/base/screen_text.h"

TGridCells::TGridCells(int col_count, int row_count, QObject* parent)
    : QAbstractTableModel(parent),
      col_count_(col_count),
      row_count_(row_count),
      texts_(Offset(0, row_count)) {}

std::string TGridCells::Get(int column, int row) const {
  return Contains(column, row) ? texts_[Offset(column, row)] : std::string();
}

void TGridCells::Set(int column, int row, std::string_view text) {
  if (!Contains(column, row)) {
    return;
  }
  texts_[Offset(column, row)] = CutText(text);
  if (column > 0 && row > 0) {
    emit dataChanged(index(row - 1, column - 1), index(row - 1, column - 1));
  } else if (column > 0) {
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
  } else if (row > 0) {
    emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
  }
}

std::string TGridCells::Get(const QModelIndex& cell) const {
  return Get(cell.column() + 1, cell.row() + 1);
}

void TGridCells::Set(const QModelIndex& cell, std::string_view text) {
  Set(cell.column() + 1, cell.row() + 1, text);
}

int TGridCells::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : col_count_ - 1;
}

int TGridCells::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : row_count_ - 1;
}

// Editable, so that Qt lets dead keys and input methods through to the focused cell.
Qt::ItemFlags TGridCells::flags(const QModelIndex& /*cell*/) const {
  return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant TGridCells::data(const QModelIndex& cell, int role) const {
  return Shown(cell.column() + 1, cell.row() + 1, role);
}

QVariant TGridCells::headerData(int section, Qt::Orientation orientation, int role) const {
  return orientation == Qt::Horizontal ? Shown(section + 1, 0, role) : Shown(0, section + 1, role);
}

bool TGridCells::Contains(int column, int row) const {
  return column >= 0 && column < col_count_ && row >= 0 && row < row_count_;
}

std::size_t TGridCells::Offset(int column, int row) const {
  const int offset = row * col_count_ + column;
  return static_cast<std::size_t>(offset);
}

QVariant TGridCells::Shown(int column, int row, int role) const {
  return role == Qt::DisplayRole ? TextToScreen(Get(column, row)) : QVariant();
}
