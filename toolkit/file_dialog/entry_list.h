#pragma once

#include <QListWidget>

#include <functional>
#include <string>
#include <vector>

// A list of names in a file dialog. Qt would give it a current item that nobody chose; here the
// current item is always the selected one, and there is none until the user picks one.
class TEntryList : public QListWidget {
 public:
  using QListWidget::QListWidget;

  void Fill(const std::vector<std::string>& names);

  // Leaves no entry picked, unless it is this one.
  void UnpickUnless(const QString& entry);

  // Runs on a double click with the left button, which has picked the entry. It may refill the
  // list.
  std::function<void()> on_double_click;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* /*event*/) override { update(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(
      const QModelIndex& entry, const QEvent* event) const override;
};
