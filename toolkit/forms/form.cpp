#include "toolkit/forms/form.h"

#include <algorithm>

#include "runtime/exceptions.h"
#include "runtime/text.h"
#include "toolkit/base/messages.h"
#include "toolkit/base/profile.h"
#include "toolkit/boxes/help.h"
#include "toolkit/forms/button.h"
#include "toolkit/forms/form_info.h"
#include "toolkit/forms/form_window.h"

namespace {

constexpr std::string_view info_section = "FormInfo";

TNotifyEvent BindMethod(TForm& form, std::span<const TPublishedMethod> methods,
                        std::string_view name) {
  for (const TPublishedMethod& method : methods) {
    if (SameText(method.name, name)) {
      return [&form, call = method.call](TComponent& sender) { call(form, sender); };
    }
  }
  throw Exception(messages::not_found.Text({name}));
}

}  // namespace

TForm::TForm(const TComponentRecord& record, QWidget* parent)
    : TControl(record, std::make_unique<TFormWindow>(FindFormResource(record.Class), parent),
               clDlgWindow, clWindowText),
      resource_(FindFormResource(record.Class)) {
  for (const TComponentRecord& component : resource_.Components) {
    components_.push_back(CreateComponent(component, &Widget()));
    if (auto* control = dynamic_cast<TControl*>(components_.back().get())) {
      controls_.push_back(control);
    }
  }

  std::sort(controls_.begin(), controls_.end(), [](const TControl* a, const TControl* b) {
    return a->Record().TabOrder < b->Record().TabOrder;
  });
  for (std::size_t next = 1; next < controls_.size(); ++next) {
    QWidget::setTabOrder(&controls_[next - 1]->Widget(), &controls_[next]->Widget());
  }

  Window().on_resize = [this] { ArrangeControls(); };
  OfferHelpOnF1(Widget());
}

void TForm::Initialize(std::span<const TPublishedMethod> methods, const TGuard& guard,
                       std::function<void()> on_close) {
  Window().on_close = std::move(on_close);
  for (TControl* control : controls_) {
    if (auto* button = dynamic_cast<TButton*>(control)) {
      button->guard = guard;
    }
  }
  for (const TComponentRecord& record : resource_.Components) {
    if (!record.OnClick.empty()) {
      FindComponent<TButton>(record.Name).OnClick = BindMethod(*this, methods, record.OnClick);
    }
  }
  if (!resource_.OnCreate.empty()) {
    BindMethod(*this, methods, resource_.OnCreate)(*this);
  }
}

void TForm::LoadInfo(const TProfile& profile) {
  const std::string info = profile.Read(info_section, InfoKey(*this));
  SetAppearance(ParseAppearance(info, Appearance()));
  Window().SetPlacement(ParsePlacement(info, Window().Placement()));
  for (TControl* control : controls_) {
    control->SetAppearance(
        ParseAppearance(profile.Read(info_section, InfoKey(*control)), control->Appearance()));
  }
}

void TForm::SaveInfo(TProfile& profile) const {
  profile.Write(info_section, InfoKey(*this),
                FormatAppearance(Appearance()) + FormatPlacement(Window().Placement()));
  for (const TControl* control : controls_) {
    profile.Write(info_section, InfoKey(*control), FormatAppearance(control->Appearance()));
  }
}

bool TForm::CreateWindow() { return Window().Create(); }

void TForm::Close() { Window().on_close(); }

TComponent& TForm::ComponentNamed(std::string_view name) const {
  for (const auto& component : components_) {
    if (SameText(component->Name(), name)) {
      return *component;
    }
  }
  throw Exception(messages::not_found.Text({name}));
}

std::string TForm::InfoKey(const TControl& control) const {
  const std::string form_key = "CI_" + std::string(Name());
  return &control == this ? form_key : form_key + '\\' + std::string(control.Name());
}

TFormWindow& TForm::Window() const { return static_cast<TFormWindow&>(Widget()); }

void TForm::ArrangeControls() {
  const int client_height = Widget().height();
  QSize growth = Window().FrameSize() - QSize(Record().Width, Record().Height);
  for (const TControl* control : controls_) {
    // A very high title bar must not push a control out at the top.
    const int top = control->Record().Bottom + control->Record().Height;
    growth.setHeight(std::min(growth.height(), client_height - top));
  }

  for (const TControl* control : controls_) {
    const TComponentRecord& record = control->Record();
    const auto share = [&](TAnchor anchor, int pixels) {
      return (record.Anchors & anchor) != 0 ? pixels : 0;
    };
    const int bottom = record.Bottom + share(FollowTop, growth.height());
    const int width = record.Width + share(StretchWidth, growth.width());
    const int height = control->Height() + share(StretchHeight, growth.height());
    control->Widget().setGeometry(record.Left, client_height - bottom - height, width, height);
  }
}
