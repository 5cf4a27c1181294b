#include "toolkit/forms/button.h"

#include <QPushButton>

#include "toolkit/base/log.h"
#include "toolkit/base/screen_text.h"

TButton::TButton(const TComponentRecord& record, QWidget* parent)
    : TControl(record, std::make_unique<QPushButton>(TextToScreen(record.Caption), parent),
               clBtnFace, clBtnText) {
  auto& button = static_cast<QPushButton&>(Widget());
  button.setAutoDefault(true);  // outside a dialog: Enter presses it while it has the focus

  QObject::connect(&button, &QPushButton::clicked, &button, [this] {
    Widget().setFocus();  // a screen reader's click does not bring the focus along
    Log("Clicked", Name());
    if (OnClick) {
      guard([this] { OnClick(*this); });
    }
  });
}
