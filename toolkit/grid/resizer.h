#pragma once

#include <QMouseEvent>

#include <optional>

#include "toolkit/grid/painted_grid.h"

// The mouse on a grid's fixed cells: dragging the line behind a row or a column resizes it.
// Qt's headers would resize at every move, and cannot resize themselves.
class TGridResizer : public QObject {
 public:
  // Lives as long as the grid.
  explicit TGridResizer(TPaintedGrid& grid);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HandleMouse(QWidget& part, const QMouseEvent& event);
  [[nodiscard]] std::optional<TGridSection> SectionEndingAt(QPoint point) const;
  [[nodiscard]] std::optional<TGridSection> SectionEndingAt(Qt::Orientation orientation,
                                                            int position) const;
  [[nodiscard]] int SizeUpTo(TGridSection section, QPoint point) const;
  void ShowLine(TGridSection section, QPoint point);

  TPaintedGrid& grid_;
  QWidget* line_;
  std::optional<TGridSection> dragged_;
};
