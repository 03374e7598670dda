#pragma once
// The declarations an injectable class makes in one visible place:
//
//   class AudioService : public IAudioService, public IInitializable {
//    public:
//     using Inject = platform::Inject<ILogService, SignalBus>;
//     using Interfaces = platform::Contracts<IAudioService, IInitializable>;
//     AudioService(std::shared_ptr<ILogService>, std::shared_ptr<SignalBus>);
//   };
//
// `Inject` lists the constructor's dependencies in parameter order. Each entry
// X is passed as std::shared_ptr<X>; the entry std::vector<std::shared_ptr<X>>
// is passed as every binding of X in binding order; the entry DiContainer is
// passed as DiContainer& (the container that holds the binding).
// A class without `Inject` is default-constructed; a class with a static
// `std::shared_ptr<C> Create(DiContainer&)` is built by it instead.
//
// `InjectMethod` (same form as Inject) names the parameters of a
// `void Construct(...)` member that the container calls after building the
// object, and that DiContainer::Inject(obj) calls on objects built elsewhere.
//
// `Interfaces` lists the contracts that BindInterfacesTo<C>() and
// BindInterfacesAndSelfTo<C>() bind.

namespace platform {

template <class... Deps>
struct Inject {};

template <class... Ts>
struct Contracts {};

}  // namespace platform
