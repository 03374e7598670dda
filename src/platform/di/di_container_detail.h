#pragma once
// The container's internals: casts between a concrete class and its
// contracts, the build frames that name the chain of types being built, and
// constructor injection. Included by di_container.h; not for other code.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/di/type_name.h"

namespace platform {

namespace detail {

// Converts a pointer to the concrete object into a pointer to one contract.
using Caster = void* (*)(void*);

template <class From, class To>
void* CastTo(void* object) {
  return static_cast<To*>(static_cast<From*>(object));
}

template <class From, class To>
constexpr Caster CasterFor() {
  if constexpr (std::is_convertible_v<From*, To*>) {
    return &CastTo<From, To>;
  } else {
    return nullptr;  // reported when resolved: the statement lacks To<C>()
  }
}

// Makes an instance of the concrete class; the pointer addresses the concrete
// object itself.
using Creator = std::function<std::shared_ptr<void>(DiContainer&)>;

// One binding statement (defined with the container).
struct Binding;

struct ContractSlot {
  Binding* binding;
  Caster cast;
};

// Marks "this type is being built" on the calling thread for as long as it
// lives, so that errors can name the chain and conditions see the requester.
class BuildFrame {
 public:
  explicit BuildFrame(TypeId type);
  explicit BuildFrame(const std::type_info& dynamicType);  // installers
  ~BuildFrame();
  BuildFrame(const BuildFrame&) = delete;
  BuildFrame& operator=(const BuildFrame&) = delete;
};

// The type whose construction is under way on this thread, or null.
TypeId CurrentRequester();
// " while building 'A' <- 'B'" (innermost first), or "" when nothing is.
std::string DescribeBuildChain();
[[noreturn]] void ThrowCannotConstruct(TypeId type);

template <class T>
struct IsInjectList : std::false_type {};
template <class... Ds>
struct IsInjectList<Inject<Ds...>> : std::true_type {};

template <class C>
concept DeclaresInject = requires { typename C::Inject; } && IsInjectList<typename C::Inject>::value;
template <class C>
concept DeclaresInjectMethod =
    requires { typename C::InjectMethod; } && IsInjectList<typename C::InjectMethod>::value;
template <class C>
concept DeclaresCreate = requires(DiContainer& container) {
  { C::Create(container) } -> std::convertible_to<std::shared_ptr<C>>;
};
template <class C>
concept DeclaresInterfaces = requires { typename C::Interfaces; };

template <class C>
Creator DefaultCreator();

template <class C, class List>
struct InterfaceBinders;
template <class C, class... Is>
struct InterfaceBinders<C, Contracts<Is...>> {
  static_assert((std::is_convertible_v<C*, Is*> && ...),
                "a class must implement every contract its Interfaces lists");
  using Only = Binder<C, Is...>;
  using AndSelf = Binder<C, C, Is...>;
};


// The container is a template parameter so that these compile before the
// container's class is complete; it is always DiContainer.
template <class D>
struct InjectArg {
  template <class Container>
  static std::shared_ptr<D> Get(Container& container) {
    return container.template Resolve<D>();
  }
};
template <class X>
struct InjectArg<std::vector<std::shared_ptr<X>>> {
  template <class Container>
  static std::vector<std::shared_ptr<X>> Get(Container& container) {
    return container.template ResolveAll<X>();
  }
};
template <>
struct InjectArg<DiContainer> {
  static DiContainer& Get(DiContainer& container) { return container; }
};

template <class D>
using InjectArgType = decltype(InjectArg<D>::Get(std::declval<DiContainer&>()));

// Resolves the arguments left to right (braced initialisation fixes the
// order), then calls `call` with them.
template <class Container, class Call, class... Ds>
decltype(auto) WithInjected(Container& container, Inject<Ds...>, Call&& call) {
  std::tuple<InjectArgType<Ds>...> args{InjectArg<Ds>::Get(container)...};
  return std::apply(std::forward<Call>(call), std::move(args));
}

template <class C>
constexpr bool kConstructible =
    !std::is_abstract_v<C> &&
    (DeclaresCreate<C> || DeclaresInject<C> || std::is_default_constructible_v<C>);

// Builds a C in `container`; the caller has pushed C's build frame.
template <class C, class Container>
std::shared_ptr<C> Construct(Container& container) {
  std::shared_ptr<C> made;
  if constexpr (DeclaresCreate<C>) {
    made = C::Create(container);
  } else if constexpr (DeclaresInject<C>) {
    made = WithInjected(container, typename C::Inject{}, [](auto&&... args) {
      return std::make_shared<C>(std::forward<decltype(args)>(args)...);
    });
  } else {
    made = std::make_shared<C>();
  }
  if constexpr (DeclaresInjectMethod<C>) {
    if (made) container.template Inject<C>(*made);
  }
  return made;
}

template <class C>
Creator DefaultCreator() {
  if constexpr (kConstructible<C>) {
    return [](DiContainer& container) -> std::shared_ptr<void> { return Construct<C>(container); };
  } else {
    return [](DiContainer&) -> std::shared_ptr<void> { ThrowCannotConstruct(TypeIdOf<C>()); };
  }
}

}  // namespace detail


}  // namespace platform
