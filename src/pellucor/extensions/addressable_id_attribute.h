#pragma once
// Names the asset key of a class's view or template object. A class declares
// its own, naming itself as the owner; a subclass does not inherit it:
//
//   class TitleTransitionPresenter : public BaseTransitionPresenter<TitleTransitionView> {
//    public:
//     static constexpr AddressableId<TitleTransitionPresenter> kAddressableId{"TitleTransitionView"};
//   };

#include <concepts>
#include <string_view>
#include <type_traits>

namespace pellucor {

struct AddressableIdAttribute {
  constexpr explicit AddressableIdAttribute(std::string_view addressableId) : AddressableId(addressableId) {}
  std::string_view AddressableId;
};

// The declarable form, naming the class it belongs to.
template <class Owner>
struct AddressableId : AddressableIdAttribute {
  using OwnerType = Owner;
  using AddressableIdAttribute::AddressableIdAttribute;
};

namespace detail {
template <class T>
concept DeclaresOwnAddressableId =
    requires { typename std::remove_cvref_t<decltype(T::kAddressableId)>::OwnerType; } &&
    std::same_as<typename std::remove_cvref_t<decltype(T::kAddressableId)>::OwnerType, T> &&
    std::derived_from<std::remove_cvref_t<decltype(T::kAddressableId)>, AddressableIdAttribute>;
}  // namespace detail

// The attribute T itself declares, or null.
template <class T>
constexpr const AddressableIdAttribute* AddressableIdOf() {
  if constexpr (detail::DeclaresOwnAddressableId<T>) {
    return &T::kAddressableId;
  } else {
    return nullptr;
  }
}

}  // namespace pellucor
