#pragma once

#include <memory>
#include <span>
#include <vector>

#include "toolkit/forms/control.h"

class TForm;
class TFormWindow;
class TProfile;

// An event handler that a form resource may name.
struct TPublishedMethod {
  template <class Form>
  TPublishedMethod(std::string_view method_name, void (Form::*method)(TComponent&))
      : name(method_name), call([method](TForm& form, TComponent& sender) {
          (static_cast<Form&>(form).*method)(sender);
        }) {}

  std::string_view name;
  std::function<void(TForm& form, TComponent& sender)> call;
};

// A window and the components on it, built from the form resource of its class. A class derived
// from it has a `class_name` and a static `PublishedMethods()`; see `TApplication::CreateForm`.
class TForm : public TControl {
 public:
  TForm(const TComponentRecord& record, QWidget* parent);

  // Binds the handlers that the resource names, then runs `OnCreate`. Each click will run inside
  // `guard`, and closing the form will call `on_close`.
  void Initialize(std::span<const TPublishedMethod> methods, const TGuard& guard,
                  std::function<void()> on_close);

  // The place of the window, and the font and the colours of the form and of each control.
  void LoadInfo(const TProfile& profile);
  void SaveInfo(TProfile& profile) const;

  // Makes the window without showing it; false if the window system gives none.
  [[nodiscard]] virtual bool CreateWindow();

  // Asks nothing. Closing the main form ends the message loop.
  void Close();

 protected:
  template <class Component>
  [[nodiscard]] Component& FindComponent(std::string_view name) const {
    return dynamic_cast<Component&>(ComponentNamed(name));
  }

 private:
  [[nodiscard]] TComponent& ComponentNamed(std::string_view name) const;
  [[nodiscard]] std::string InfoKey(const TControl& control) const;
  [[nodiscard]] TFormWindow& Window() const;
  void ArrangeControls();

  const TFormResource& resource_;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::vector<TControl*> controls_;  // in tab order
};
