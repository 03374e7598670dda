#pragma once
// Class metadata tying a presenter class to its view asset and, for popups,
// to its display flags. A presenter class declares its own:
//
//   class HomeScreenPresenter : public BaseScreenPresenter<HomeScreenView> {
//    public:
//     static constexpr ScreenInfo<HomeScreenPresenter> kScreenInfo{"HomeScreenView"};
//   };
//   class PiggyBankPopupPresenter : public BasePopupPresenter<PiggyBankPopupView> {
//    public:
//     static constexpr PopupInfo<PiggyBankPopupPresenter> kPopupInfo{"PiggyBankPopupView", true, false, true};
//   };
//
// The owner named in the declaration must be the declaring class: the
// metadata is not inherited, so a subclass of a declared class has none
// until it declares its own. A popup's metadata is also its screen metadata.

#include <concepts>
#include <string_view>
#include <type_traits>

namespace corbelin {

// The asset key of the view (or, for a view already placed in the scene, the
// name or slash-separated path of its object below the screen root).
struct ScreenInfoAttribute {
  constexpr explicit ScreenInfoAttribute(std::string_view path) : ScreenAssetPath(path) {}
  std::string_view ScreenAssetPath;
};

// Only IsOverlay changes what the screen flow does: an overlay popup's view
// lives under the overlay root. The other two flags are read by callers.
struct PopupInfoAttribute : ScreenInfoAttribute {
  constexpr explicit PopupInfoAttribute(std::string_view path, bool isEnableBlur = true,
                                        bool isCloseWhenTapOutside = true, bool isOverlay = false)
      : ScreenInfoAttribute(path),
        IsEnableBlur(isEnableBlur),
        IsCloseWhenTapOutside(isCloseWhenTapOutside),
        IsOverlay(isOverlay) {}
  bool IsEnableBlur;
  bool IsCloseWhenTapOutside;
  bool IsOverlay;
};

// The declarable forms, naming the class they belong to.
template <class Owner>
struct ScreenInfo : ScreenInfoAttribute {
  using OwnerType = Owner;
  using ScreenInfoAttribute::ScreenInfoAttribute;
};
template <class Owner>
struct PopupInfo : PopupInfoAttribute {
  using OwnerType = Owner;
  using PopupInfoAttribute::PopupInfoAttribute;
};

namespace detail {
template <class T>
concept DeclaresOwnPopupInfo = requires { typename std::remove_cvref_t<decltype(T::kPopupInfo)>::OwnerType; } &&
                               std::same_as<typename std::remove_cvref_t<decltype(T::kPopupInfo)>::OwnerType, T> &&
                               std::derived_from<std::remove_cvref_t<decltype(T::kPopupInfo)>, PopupInfoAttribute>;
template <class T>
concept DeclaresOwnScreenInfo = requires { typename std::remove_cvref_t<decltype(T::kScreenInfo)>::OwnerType; } &&
                                std::same_as<typename std::remove_cvref_t<decltype(T::kScreenInfo)>::OwnerType, T> &&
                                std::derived_from<std::remove_cvref_t<decltype(T::kScreenInfo)>, ScreenInfoAttribute>;
}  // namespace detail

// The screen metadata T itself declares (its popup metadata for a popup), or null.
template <class T>
constexpr const ScreenInfoAttribute* ScreenInfoOf() {
  if constexpr (detail::DeclaresOwnPopupInfo<T>) {
    return &T::kPopupInfo;
  } else if constexpr (detail::DeclaresOwnScreenInfo<T>) {
    return &T::kScreenInfo;
  } else {
    return nullptr;
  }
}

// The popup metadata T itself declares, or null.
template <class T>
constexpr const PopupInfoAttribute* PopupInfoOf() {
  if constexpr (detail::DeclaresOwnPopupInfo<T>) {
    return &T::kPopupInfo;
  } else {
    return nullptr;
  }
}

}  // namespace corbelin
