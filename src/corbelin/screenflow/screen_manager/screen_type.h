#pragma once
// What the screen flow knows of one presenter class: its identity and simple
// name, the metadata the class itself declares, whether it is a popup, and
// how the container makes one (Initialize runs right after creation, as for
// every presenter the container makes).
//
// ScreenType::Of<T>() is the one descriptor of T; the first call also records
// it, so that Find can answer for a presenter known only by its dynamic type.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/mvp/screen_presenter.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "platform/di/di_container.h"
#include "platform/di/type_name.h"

namespace corbelin {

struct ScreenType {
  using Factory = std::shared_ptr<IScreenPresenter> (*)(platform::DiContainer&);

  std::type_index type;
  std::string name;
  const ScreenInfoAttribute* screenInfo;  // null: the class declares none
  const PopupInfoAttribute* popupInfo;    // null: the class declares none
  bool isPopup;
  Factory create;

  // A popup whose own popup metadata says overlay.
  bool IsOverlay() const { return isPopup && popupInfo && popupInfo->IsOverlay; }

  template <class T>
  static const ScreenType& Of();
  // The descriptor recorded for the class `type`, or null.
  static const ScreenType* Find(std::type_index type);

 private:
  static const ScreenType& Record(ScreenType type);
};

template <class T>
const ScreenType& ScreenType::Of() {
  static_assert(std::is_base_of_v<IScreenPresenter, T>, "screens are IScreenPresenter classes");
  static const ScreenType& recorded = Record(ScreenType{
      std::type_index(typeid(T)), platform::TypeName<T>(), ScreenInfoOf<T>(), PopupInfoOf<T>(),
      std::is_base_of_v<IPopupPresenter, T>, [](platform::DiContainer& container) -> std::shared_ptr<IScreenPresenter> {
        std::shared_ptr<T> presenter = container.Instantiate<T>();
        presenter->Initialize();
        return presenter;
      }});
  return recorded;
}

template <class T>
ManualInitScreenSignal ManualInitScreenSignal::For(std::shared_ptr<T> presenter, bool includingBindData) {
  return ManualInitScreenSignal{std::move(presenter), includingBindData, &ScreenType::Of<T>()};
}

}  // namespace corbelin
