#include "toolkit/grid/painted_grid.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QPainter>

#include <algorithm>

#include "toolkit/base/screen_text.h"

namespace {

class TDataCells : public QAbstractItemDelegate {
 public:
  explicit TDataCells(TPaintedGrid& grid) : QAbstractItemDelegate(&grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& cell) const override {
    grid_.DrawCell(*painter, option.rect, cell.data().toString(), TPaintedGrid::EntryColor);
  }

  [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                               const QModelIndex& /*cell*/) const override {
    return {TPaintedGrid::DefaultColWidth, TPaintedGrid::DefaultRowHeight};
  }

 private:
  TPaintedGrid& grid_;
};

class TFixedCells : public QHeaderView {
 public:
  TFixedCells(Qt::Orientation orientation, int default_size, TPaintedGrid& grid)
      : QHeaderView(orientation, &grid), grid_(grid) {
    setMinimumSectionSize(TPaintedGrid::min_section_size);
    setDefaultSectionSize(default_size);
    setSectionResizeMode(Fixed);  // `TGridResizer` does that
    viewport()->setBackgroundRole(QPalette::Window);
  }

  // Qt would measure every text, though the size is fixed anyway.
  [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }

 protected:
  void paintSection(QPainter* painter, const QRect& area, int section) const override {
    grid_.DrawCell(*painter, area, model()->headerData(section, orientation()).toString(),
                   TPaintedGrid::FixedColor);
  }

 private:
  TPaintedGrid& grid_;
};

// Cell (0, 0), which belongs to neither header.
class TCornerCell : public QWidget {
 public:
  explicit TCornerCell(TPaintedGrid& grid) : QWidget(&grid), grid_(grid) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    grid_.DrawCell(painter, rect(), TextToScreen(grid_.Cells().Get(0, 0)),
                   TPaintedGrid::FixedColor);
  }

 private:
  TPaintedGrid& grid_;
};

}  // namespace

TPaintedGrid::TPaintedGrid(const TComponentRecord& record, QWidget* parent)
    : QTableView(parent),
      options_(record.Options),
      cells_(new TGridCells(record.ColCount, record.RowCount, this)),
      corner_(new TCornerCell(*this)) {
  setHorizontalHeader(new TFixedCells(Qt::Horizontal, DefaultColWidth, *this));
  setVerticalHeader(new TFixedCells(Qt::Vertical, DefaultRowHeight, *this));
  setItemDelegate(new TDataCells(*this));
  setModel(cells_);

  setFrameShape(NoFrame);
  setShowGrid(false);  // `DrawCell` draws the lines, in our colour
  setCornerButtonEnabled(false);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerPixel);

  // The control's `Color` fills what no cell covers, and its `PenColor` draws the texts.
  setBackgroundRole(QPalette::Window);
  setForegroundRole(QPalette::Text);
  viewport()->setBackgroundRole(QPalette::Window);

  Resize({Qt::Vertical, 0}, DefaultRowHeight);
  Resize({Qt::Horizontal, 0}, DefaultColWidth);
  for (int column = 0; const int width : record.ColWidths) {
    Resize({Qt::Horizontal, column++}, width);
  }
}

int TPaintedGrid::StartOf(TGridSection section) const {
  if (section.number == 0) {
    return 0;
  }
  return SizeOf({section.orientation, 0}) +
         Header(section.orientation).sectionViewportPosition(section.number - 1);
}

int TPaintedGrid::SizeOf(TGridSection section) const {
  if (section.number > 0) {
    return Header(section.orientation).sectionSize(section.number - 1);
  }
  return section.orientation == Qt::Horizontal ? verticalHeader()->minimumWidth()
                                               : horizontalHeader()->minimumHeight();
}

void TPaintedGrid::Resize(TGridSection section, int size) {
  size = std::max(size, min_section_size);
  if (section.number > 0) {
    Header(section.orientation).resizeSection(section.number - 1, size);
  } else if (section.orientation == Qt::Horizontal) {
    verticalHeader()->setFixedWidth(size);
  } else {
    horizontalHeader()->setFixedHeight(size);
  }
  scheduleDelayedItemsLayout();
}

int TPaintedGrid::SectionCount(Qt::Orientation orientation) const {
  return Header(orientation).count() + 1;
}

int TPaintedGrid::VisibleRowCount() const {
  const int last = rowAt(viewport()->height() - 1);
  const int data_rows = (last < 0 ? cells_->rowCount() : last + 1) - rowAt(0);
  return data_rows + 1;
}

std::array<QWidget*, 3> TPaintedGrid::FixedParts() const {
  return {corner_, horizontalHeader()->viewport(), verticalHeader()->viewport()};
}

void TPaintedGrid::DrawCell(QPainter& painter, const QRect& area, const QString& text,
                            TColor color) const {
  constexpr int text_inset = 2;
  QRect inner = area;
  if (Has(GridLines)) {
    inner.adjust(0, 0, -1, -1);
    painter.fillRect(area.right(), area.y(), 1, area.height(), ToQColor(clDkGray));
    painter.fillRect(area.x(), area.bottom(), area.width(), 1, ToQColor(clDkGray));
  }
  painter.fillRect(inner, ToQColor(color));
  painter.setPen(palette().color(QPalette::Active, foregroundRole()));
  painter.setFont(font());
  painter.drawText(inner.adjusted(text_inset, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void TPaintedGrid::updateGeometries() {
  QTableView::updateGeometries();
  corner_->resize(SizeOf({Qt::Horizontal, 0}), SizeOf({Qt::Vertical, 0}));
}

QHeaderView& TPaintedGrid::Header(Qt::Orientation orientation) const {
  return orientation == Qt::Horizontal ? *horizontalHeader() : *verticalHeader();
}
