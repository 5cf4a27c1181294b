/*
 * Keeps two registries, one of form resources and one of constructors, and looks both up by class
 * name. Registration has to come before the lookup. Names are put in upper case on both sides, so
 * "tbutton" finds what was registered as "TButton".
 */
#include "toolkit/forms/component.h"

#include <map>
#include <string>

#include "runtime/exceptions.h"
#include "runtime/text.h"
#include "toolkit/base/messages.h"

namespace {

// Both by the name of the class, in upper case.
std::map<std::string, const TFormResource*> resources;
std::map<std::string, TConstructor> constructors;

template <class Value>
Value Find(const std::map<std::string, Value>& registry, std::string_view class_name) {
  const auto entry = registry.find(UpperCase(class_name));
  if (entry == registry.end()) {
    // An unknown name ends here for both registries, so callers never get a null entry.
    throw Exception(messages::not_found.Text({class_name}));
  }
  return entry->second;
}

}  // namespace

void RegisterFormResource(const TFormResource& resource) {
  // Only the pointer is stored, and `emplace` keeps the first resource if a name comes twice.
  resources.emplace(UpperCase(resource.Form.Class), &resource);
}

const TFormResource& FindFormResource(std::string_view class_name) {
  return *Find(resources, class_name);
}

void RegisterClass(std::string_view class_name, TConstructor constructor) {
  constructors.emplace(UpperCase(class_name), constructor);
}

std::unique_ptr<TComponent> CreateComponent(const TComponentRecord& record, QWidget* parent) {
  return Find(constructors, record.Class)(record, parent);
}
