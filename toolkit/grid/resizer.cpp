#include "toolkit/grid/resizer.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Along(Qt::Orientation orientation, QPoint point) {
  return orientation == Qt::Horizontal ? point.x() : point.y();
}

Qt::CursorShape CursorFor(const std::optional<TGridSection>& section) {
  if (!section) {
    return Qt::ArrowCursor;
  }
  return section->orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor;
}

}  // namespace

TGridResizer::TGridResizer(TPaintedGrid& grid)
    : QObject(&grid), grid_(grid), line_(new QWidget(&grid)) {
  line_->setObjectName("line");
  line_->setPalette(QPalette(ToQColor(clBlack)));
  line_->setAutoFillBackground(true);
  line_->hide();

  for (QWidget* part : grid.FixedParts()) {
    part->setMouseTracking(true);
    part->installEventFilter(this);
  }
}

bool TGridResizer::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      HandleMouse(static_cast<QWidget&>(*watched), static_cast<QMouseEvent&>(*event));
      return true;
    default:
      return false;
  }
}

void TGridResizer::HandleMouse(QWidget& part, const QMouseEvent& event) {
  const QPoint point = part.mapTo(&grid_, event.position().toPoint());
  if (event.button() == Qt::LeftButton) {
    if (event.type() != QEvent::MouseButtonRelease) {
      grid_.setFocus(Qt::MouseFocusReason);
      dragged_ = SectionEndingAt(point);
    } else if (dragged_) {
      grid_.Resize(*dragged_, SizeUpTo(*dragged_, point));
      dragged_.reset();
      line_->hide();
    }
  }

  if (dragged_) {
    ShowLine(*dragged_, point);
  }
  part.setCursor(CursorFor(dragged_ ? dragged_ : SectionEndingAt(point)));
}

std::optional<TGridSection> TGridResizer::SectionEndingAt(QPoint point) const {
  std::optional<TGridSection> section;
  if (grid_.Has(RowResize) && point.x() < grid_.SizeOf({Qt::Horizontal, 0})) {
    section = SectionEndingAt(Qt::Vertical, point.y());
  }
  if (!section && grid_.Has(ColumnResize) && point.y() < grid_.SizeOf({Qt::Vertical, 0})) {
    section = SectionEndingAt(Qt::Horizontal, point.x());
  }
  return section;
}

// A line is the last pixel of its section, and can be taken one pixel to either side.
std::optional<TGridSection> TGridResizer::SectionEndingAt(Qt::Orientation orientation,
                                                          int position) const {
  const int fixed_line = grid_.SizeOf({orientation, 0}) - 1;
  for (int number = 0; number < grid_.SectionCount(orientation); ++number) {
    const TGridSection section{orientation, number};
    const int line = grid_.StartOf(section) + grid_.SizeOf(section) - 1;
    if (line >= fixed_line && std::abs(position - line) <= 1) {
      return section;
    }
  }
  return std::nullopt;
}

int TGridResizer::SizeUpTo(TGridSection section, QPoint point) const {
  int line = Along(section.orientation, point);
  if (section.number == 0) {
    // This line does not scroll: beyond the cells' area it could never be taken again.
    const QPoint end = grid_.viewport()->geometry().bottomRight();
    line = std::min(line, Along(section.orientation, end) - TPaintedGrid::DefaultRowHeight);
  }
  return std::max(line + 1 - grid_.StartOf(section), TPaintedGrid::min_section_size);
}

void TGridResizer::ShowLine(TGridSection section, QPoint point) {
  const int position = grid_.StartOf(section) + SizeUpTo(section, point) - 1;
  line_->setGeometry(section.orientation == Qt::Horizontal ? QRect(position, 0, 1, grid_.height())
                                                           : QRect(0, position, grid_.width(), 1));
  line_->raise();
  line_->show();
}
