#include "toolkit/forms/edit.h"

#include <QLineEdit>

#include "runtime/text.h"
#include "toolkit/base/screen_text.h"

TEdit::TEdit(const TComponentRecord& record, QWidget* parent)
    : TControl(record, std::make_unique<QLineEdit>(parent), clEntryField, clWindowText) {
  static_cast<QLineEdit&>(Widget()).setMaxLength(max_text_length);
}

int TEdit::Height() const {
  constexpr int border_and_padding = 6;
  return Widget().fontMetrics().height() + border_and_padding;
}

void TEdit::SetText(const std::filesystem::path& path) {
  static_cast<QLineEdit&>(Widget()).setText(PathToScreen(path));
}
