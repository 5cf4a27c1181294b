#include "toolkit/grid/editable_grid.h"

#include <QKeyEvent>
#include <QValidator>

#include <algorithm>
#include <utility>

#include "runtime/text.h"
#include "toolkit/base/screen_text.h"
#include "toolkit/grid/resizer.h"

namespace {

// Refuses what the code page lacks, and turns a pasted control character into its picture.
class TCodePageValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& /*caret*/) const override {
    const std::optional<std::string> bytes = TextFromScreen(text);
    if (!bytes) {
      return Invalid;
    }
    text = TextToScreen(*bytes);
    return Acceptable;
  }
};

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool IsCharacter(const QKeyEvent& event) {
  return !event.text().isEmpty() && event.text().front().isPrint() &&
         !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

TEditableGrid::TEditableGrid(const TComponentRecord& record, QWidget* parent)
    : TPaintedGrid(record, parent), editor_(new QLineEdit(viewport())) {
  setFocusPolicy(Qt::TabFocus);  // and the left button; Qt would take the focus for any button
  setSelectionMode(NoSelection);
  setEditTriggers(NoEditTriggers);
  setTabKeyNavigation(false);
  new TGridResizer(*this);

  QPalette background;
  background.setColor(QPalette::Base, ToQColor(EntryColor));
  editor_->setPalette(background);
  editor_->setMaxLength(max_text_length);
  editor_->setValidator(new TCodePageValidator(editor_));
  editor_->setFocusPolicy(Qt::ClickFocus);
  editor_->hide();
  editor_->installEventFilter(this);
  connect(editor_, &QLineEdit::textEdited, this, [this] { scrollTo(edited_cell_); });
}

TEditableGrid::~TEditableGrid() { editor_->removeEventFilter(this); }

bool TEditableGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_ || !edited_cell_.isValid()) {
    return TPaintedGrid::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusOut) {
    CloseEditor();
    selectionModel()->clearCurrentIndex();
  }
  return event->type() == QEvent::KeyPress && EditorKey(static_cast<QKeyEvent&>(*event));
}

// True if the key acts on the grid; the others are the editor's own.
bool TEditableGrid::EditorKey(const QKeyEvent& event) {
  if (IsEnter(event)) {
    CloseEditor();
    return true;
  }
  // With Shift or Control, Left and Right select or jump within the text.
  const bool may_leave = !editor_->hasSelectedText() && !(event.modifiers() & ~Qt::KeypadModifier);
  switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      return MoveKey(event.key());
    case Qt::Key_Left:
      return may_leave && editor_->cursorPosition() == 0 && MoveKey(event.key());
    case Qt::Key_Right:
      return may_leave && editor_->cursorPosition() == editor_->text().size() &&
             MoveKey(event.key());
    default:
      return false;
  }
}

void TEditableGrid::keyPressEvent(QKeyEvent* event) {
  // While it is open, what comes here are the keys that the editor had no use for.
  const bool cell_focused = currentIndex().isValid() && !edited_cell_.isValid();
  if (cell_focused && IsEnter(*event)) {
    OpenEditor();
  } else if (cell_focused && IsCharacter(*event)) {
    TypeOverCell(event->text());
  } else if (!cell_focused || !MoveKey(event->key())) {
    event->ignore();
  }
}

void TEditableGrid::inputMethodEvent(QInputMethodEvent* event) {
  if (!edited_cell_.isValid() && !event->commitString().isEmpty()) {
    TypeOverCell(event->commitString());
  }
}

// False if the key is none that moves the focused cell.
bool TEditableGrid::MoveKey(int key) {
  const int last_column = Cells().columnCount() - 1;
  const int last_row = Cells().rowCount() - 1;
  int column = currentIndex().column();
  int row = currentIndex().row();
  switch (key) {
    // clang-format off
    case Qt::Key_Up:       --row; break;
    case Qt::Key_Down:     ++row; break;
    case Qt::Key_Left:     --column; break;
    case Qt::Key_Right:    ++column; break;
    case Qt::Key_Home:     column = 0; break;
    case Qt::Key_End:      column = last_column; break;
    case Qt::Key_PageUp:   row -= VisibleRowCount(); break;
    case Qt::Key_PageDown: row += VisibleRowCount(); break;
    default:               return false;
      // clang-format on
  }
  const QModelIndex target =
      Cells().index(std::clamp(row, 0, last_row), std::clamp(column, 0, last_column));
  if (target != currentIndex()) {
    FocusCell(target);
  }
  return true;
}

// A refused character must not open an empty editor, which would then wipe the cell.
void TEditableGrid::TypeOverCell(const QString& text) {
  if (const std::optional<std::string> bytes = TextFromScreen(text)) {
    OpenEditor();
    editor_->setText(TextToScreen(*bytes));
  }
}

void TEditableGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  setFocus(Qt::MouseFocusReason);
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (cell.isValid() && Has(ClickToFocus)) {
    FocusCell(cell);
  }
}

bool TEditableGrid::focusNextPrevChild(bool next) {
  if (isHidden()) {
    return true;  // Qt asks this of a widget that is being hidden; the focus is to stay
  }
  setFocus();  // the editor has no place in the tab order, so leave from the grid's
  return TPaintedGrid::focusNextPrevChild(next);
}

void TEditableGrid::scrollContentsBy(int dx, int dy) {
  TPaintedGrid::scrollContentsBy(dx, dy);
  PlaceEditor();
}

void TEditableGrid::updateGeometries() {
  TPaintedGrid::updateGeometries();
  PlaceEditor();
}

void TEditableGrid::FocusCell(const QModelIndex& cell) {
  CloseEditor();
  if (Has(FocusHighlight)) {
    update(currentIndex());
    update(cell);
  }
  setCurrentIndex(cell);
  scrollTo(cell);
  if (Has(EditorAlwaysShown)) {
    OpenEditor();
  }
}

void TEditableGrid::OpenEditor() {
  if (!currentIndex().isValid() || !Has(CellEditing)) {
    return;
  }
  edited_cell_ = currentIndex();
  scrollTo(edited_cell_);
  PlaceEditor();
  editor_->setText(TextToScreen(Cells().Get(edited_cell_)));
  editor_->setAccessibleName(TextToScreen(Cells().Get(edited_cell_.column() + 1, 0) + ' ' +
                                          Cells().Get(0, edited_cell_.row() + 1)));
  editor_->show();
  editor_->setFocus();
}

void TEditableGrid::CloseEditor() {
  const QModelIndex cell = std::exchange(edited_cell_, {});
  if (!cell.isValid()) {
    return;
  }
  const std::optional<std::string> text = TextFromScreen(editor_->text());
  if (text && *text != Cells().Get(cell)) {
    Cells().Set(cell, *text);
  }
  // Unless another control has taken the focus, the grid gets it, also for when the user comes
  // back from another window.
  if (window()->focusWidget() == editor_) {
    setFocus();
  }
  editor_->hide();
}

void TEditableGrid::PlaceEditor() {
  if (edited_cell_.isValid()) {
    editor_->setGeometry(visualRect(edited_cell_));
  }
}
