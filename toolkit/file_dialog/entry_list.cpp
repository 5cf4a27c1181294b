/*
 * Adapts a Qt list so that its current entry and its selected entry stay the same, and so that it
 * can have neither. The overrides of Qt's event handlers keep that rule for clicks and focus, and
 * `Fill` and `UnpickUnless` serve the code that owns the list.
 */
#include "toolkit/file_dialog/entry_list.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/base/screen_text.h"

void TEntryList::Fill(const std::vector<std::string>& names) {
  clear();
  for (const std::string& name : names) {
    addItem(PathToScreen(name));
  }
}

void TEntryList::UnpickUnless(const QString& entry) {
  if (currentItem() != nullptr && currentItem()->text() != entry) {
    // Clears the current entry along with the selection, so `currentItemChanged` reports a null
    // item.
    selectionModel()->clear();
  }
}

// The frame shows the keyboard focus, since there may be no entry to show it.
bool TEntryList::event(QEvent* event) {
  const bool handled = QListWidget::event(event);
  if (event->type() == QEvent::Paint && hasFocus()) {
    QPainter painter(this);
    painter.setPen(palette().highlight().color());
    // Half a pixel inwards, the one-pixel line lies wholly inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  return handled;
}

void TEntryList::mouseDoubleClickEvent(QMouseEvent* event) {
  const QListWidgetItem* item = itemAt(event->position().toPoint());
  // If the second click hits another entry than the picked one, it counts as a plain press.
  if (event->button() == Qt::LeftButton && item != nullptr && item == currentItem()) {
    on_double_click();
  } else {
    mousePressEvent(event);
  }
}

// Whatever modifier is held.
QItemSelectionModel::SelectionFlags TEntryList::selectionCommand(const QModelIndex& entry,
                                                                 const QEvent* /*event*/) const {
  return entry.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}
