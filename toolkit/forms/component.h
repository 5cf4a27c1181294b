#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "toolkit/forms/form_resource.h"

class QWidget;

// Anything that a form resource can describe.
class TComponent {
 public:
  explicit TComponent(const TComponentRecord& record) : record_(record) {}
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  virtual ~TComponent() = default;

  [[nodiscard]] const TComponentRecord& Record() const { return record_; }
  [[nodiscard]] std::string_view Name() const { return record_.Name; }

 private:
  TComponentRecord record_;
};

using TNotifyEvent = std::function<void(TComponent& sender)>;

// Runs a step and deals with an exception that escapes it, for none may pass through Qt.
using TGuard = std::function<void(const std::function<void()>& step)>;

// The resource must live as long as the process.
void RegisterFormResource(const TFormResource& resource);
[[nodiscard]] const TFormResource& FindFormResource(std::string_view class_name);

using TConstructor = std::unique_ptr<TComponent> (*)(const TComponentRecord&, QWidget* parent);

// A class whose name is already known, regardless of case, is ignored.
void RegisterClass(std::string_view class_name, TConstructor constructor);

template <class... Classes>
void RegisterClasses() {
  (RegisterClass(
       Classes::class_name,
       [](const TComponentRecord& record, QWidget* parent) -> std::unique_ptr<TComponent> {
         return std::make_unique<Classes>(record, parent);
       }),
   ...);
}

// Makes a component of the registered class that the record names.
[[nodiscard]] std::unique_ptr<TComponent> CreateComponent(const TComponentRecord& record,
                                                          QWidget* parent);
