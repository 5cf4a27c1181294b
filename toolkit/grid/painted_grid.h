#pragma once

#include <QTableView>

#include <array>

#include "toolkit/forms/form_resource.h"
#include "toolkit/grid/cells.h"

// A column (`Qt::Horizontal`) or a row (`Qt::Vertical`) of a grid; number 0 is the fixed one.
struct TGridSection {
  Qt::Orientation orientation;
  int number;
};

// How a grid looks: its cells, their colours and their sizes. Qt's table view scrolls them, with
// its two headers as the fixed row and the fixed column.
class TPaintedGrid : public QTableView {
 public:
  static constexpr TColor EntryColor = clWhite;
  static constexpr TColor FixedColor = clLtGray;
  static constexpr int DefaultColWidth = 64;
  static constexpr int DefaultRowHeight = 24;
  static constexpr int min_section_size = 5;

  TPaintedGrid(const TComponentRecord& record, QWidget* parent);

  [[nodiscard]] TGridCells& Cells() const { return *cells_; }
  [[nodiscard]] bool Has(TGridOption option) const { return (options_ & option) != 0; }

  // Where a section begins, from the grid's upper left corner, as it is scrolled now.
  [[nodiscard]] int StartOf(TGridSection section) const;
  [[nodiscard]] int SizeOf(TGridSection section) const;
  void Resize(TGridSection section, int size);

  // With the fixed section.
  [[nodiscard]] int SectionCount(Qt::Orientation orientation) const;

  // With the fixed row, and with a row that shows only in part.
  [[nodiscard]] int VisibleRowCount() const;

  // The widgets that show the fixed cells.
  [[nodiscard]] std::array<QWidget*, 3> FixedParts() const;

  void DrawCell(QPainter& painter, const QRect& area, const QString& text, TColor color) const;

 protected:
  void updateGeometries() override;

 private:
  [[nodiscard]] QHeaderView& Header(Qt::Orientation orientation) const;

  unsigned options_;
  TGridCells* cells_;
  QWidget* corner_;
};
