#pragma once
// MultiplePrefabsModel: the base of entries of a list whose entries use
// different item templates and presenter classes. Each entry names its
// template and its presenter class.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "corbelin/screenflow/mvp/i_ui_item_presenter.h"
#include "platform/di/di_container.h"
#include "platform/di/type_name.h"

namespace corbelin {

// A presenter class as a value: its identity and how the container makes it.
struct PresenterTypeInfo {
  std::type_index type = typeid(void);
  std::string name;
  std::function<std::shared_ptr<IUIItemPresenter<>>(platform::DiContainer&)> create;

  template <class P>
  static PresenterTypeInfo Of() {
    return {typeid(P), platform::TypeName<P>(),
            [](platform::DiContainer& container) -> std::shared_ptr<IUIItemPresenter<>> {
              return container.Instantiate<P>();
            }};
  }
  friend bool operator==(const PresenterTypeInfo& a, const PresenterTypeInfo& b) { return a.type == b.type; }
};

class MultiplePrefabsModel {
 public:
  virtual ~MultiplePrefabsModel() = default;
  // The name of the item template that shows this entry.
  virtual std::string PrefabName() const = 0;
  // The presenter class to make for this entry.
  virtual PresenterTypeInfo PresenterType() const = 0;
};

}  // namespace corbelin
