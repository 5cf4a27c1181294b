#pragma once

#include <QAbstractTableModel>

#include <string>
#include <string_view>
#include <vector>

// The texts of a grid. Cells are addressed as (column, row), and row 0 and column 0 are the fixed
// ones. Qt sees those as its headers, so its own rows and columns count one less.
class TGridCells : public QAbstractTableModel {
 public:
  TGridCells(int col_count, int row_count, QObject* parent);

  // Outside the grid, `Get` gives the empty text and `Set` does nothing.
  [[nodiscard]] std::string Get(int column, int row) const;
  void Set(int column, int row, std::string_view text);

  [[nodiscard]] std::string Get(const QModelIndex& cell) const;
  void Set(const QModelIndex& cell, std::string_view text);

  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& cell) const override;
  [[nodiscard]] QVariant data(const QModelIndex& cell, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;

 private:
  [[nodiscard]] bool Contains(int column, int row) const;
  [[nodiscard]] std::size_t Offset(int column, int row) const;
  [[nodiscard]] QVariant Shown(int column, int row, int role) const;

  int col_count_;
  int row_count_;
  std::vector<std::string> texts_;
};
