#pragma once
// The dependency-injection container.
//
// A container holds binding statements in the order they were made. Each
// statement binds one or more contract types to one concrete class and says
// where instances come from (a new instance built by constructor injection by
// default), how many there are (transient by default: a new one per request;
// cached: one per statement; single: one per statement, and the contract may
// be bound as single only once per container) and when the first is made (on
// first request, or eagerly when installation finishes).
//
//   container.Bind<ILogService>().To<LogService>().AsSingle().NonLazy();
//   container.BindInterfacesTo<AudioService>().AsCached().NonLazy();
//   container.Bind<BlueprintConfig>()
//       .FromResolveGetter<VardoConfig>([](VardoConfig& c) { return c.Get(); })
//       .AsCached();
//
// A child container (a scene's) resolves from its parent what it does not
// bind itself; destroying it disposes only what it holds.
//
// Resolution runs on the main thread. A resolve that fails throws ResolveError
// naming the chain of types being built; a bad statement throws BindingError.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/di_container_detail.h"
#include "platform/di/di_errors.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/type_name.h"
#include "platform/loop/frame_loop.h"

namespace platform {

// A source of instances for FromFactory: any value with
//   template <class C> std::shared_ptr<C> Create(DiContainer&) const;
// Other platform areas add sources this way without touching the container:
//
//   struct FromResourcePath {
//     std::string path;
//     template <class C> std::shared_ptr<C> Create(DiContainer&) const {
//       return LoadConfigAsset<C>(path);
//     }
//   };
//   Bind<VardoConfig>().FromFactory(FromResourcePath{"GameConfigs/VardoConfig"});
template <class S, class C>
concept BindingSource = requires(const S& source, DiContainer& container) {
  { source.template Create<C>(container) } -> std::convertible_to<std::shared_ptr<C>>;
};

class DiContainer : public std::enable_shared_from_this<DiContainer> {
 public:
  // A root container, or a child that falls back on `parent`, which it keeps
  // alive.
  explicit DiContainer(std::shared_ptr<DiContainer> parent = nullptr);
  // Disposes (see Dispose) and then releases the instances it holds, the last
  // binding first. Never touches the parent's instances.
  ~DiContainer();
  DiContainer(const DiContainer&) = delete;
  DiContainer& operator=(const DiContainer&) = delete;

  DiContainer* Parent() const { return parent_.get(); }

  // [SECTION] Binding

  // Binds T to itself (or, with more types, several contracts to one
  // instance; call To<C>() unless the first type implements all of them).
  template <class T, class... More>
  Binder<T, T, More...> Bind();

  // Binds every contract in C::Interfaces to C; C itself stays unbound.
  template <class C>
  typename detail::InterfaceBinders<C, typename C::Interfaces>::Only BindInterfacesTo();

  // Binds C and every contract in C::Interfaces (when declared) to one
  // shared instance.
  template <class C>
  auto BindInterfacesAndSelfTo();

  // Removes this container's earlier bindings of T, then binds T anew.
  template <class T>
  Binder<T, T> Rebind();

  // Removes this container's bindings of contract T (other contracts of the
  // same statements stay). Instances already made are kept. True when any
  // binding was removed.
  template <class T>
  bool Unbind() {
    return UnbindContract(TypeIdOf<T>());
  }

  // True when T is bound here or in an ancestor (conditional bindings count).
  template <class T>
  bool HasBinding() const {
    return HasContract(TypeIdOf<T>());
  }

  // [SECTION] Resolving

  // The one instance for T visible to the current requester. Bindings whose
  // condition names the requester win over unconditional ones. Throws
  // ResolveError when none or more than one binding matches.
  // DiContainer itself resolves to this container.
  template <class T>
  std::shared_ptr<T> Resolve() {
    return std::static_pointer_cast<T>(ResolveOne(TypeIdOf<T>(), false));
  }

  // As Resolve, but null when nothing binds T.
  template <class T>
  std::shared_ptr<T> TryResolve() {
    return std::static_pointer_cast<T>(ResolveOne(TypeIdOf<T>(), true));
  }

  // Every binding of T visible to the current requester: the ancestors'
  // first, then this container's, each in binding order.
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll();

  // A new C built as a transient binding would build it, without binding it.
  template <class C>
  std::shared_ptr<C> Instantiate();

  // Calls obj.Construct(deps...) for a class that declares InjectMethod;
  // does nothing for other classes. For objects the container did not build.
  template <class T>
  void Inject(T& object);

  // [SECTION] Installation and life cycle

  // Runs installer I (constructed from args) on this container.
  template <class I, class... Args>
  void Install(Args&&... args);

  // Ends installation: creates the eager bindings in binding order, then
  // runs Initialize of every IInitializable binding (creating lazy ones) in
  // binding order, then hooks ITickable, ILateTickable and IFixedTickable
  // bindings onto FrameLoop::Current() (skipped when there is no loop).
  // Bindings made afterwards are not eager and get no hooks. Call once.
  void FinishInstall();

  // Unhooks the tickables and calls Dispose once on every instance this
  // container holds for an IDisposable binding, in binding order. Transient
  // instances belong to whoever asked for them and are not disposed. An
  // exception from one Dispose is logged and the others still run.
  // Idempotent; also run by the destructor.
  void Dispose();

  bool Finished() const { return finished_; }
  bool Disposed() const { return disposed_; }

  // [SECTION] Inspection

  // One binding statement as it stands.
  struct BindingDescription {
    TypeId concrete = nullptr;
    std::vector<TypeId> contracts;  // still bound, in statement order
    BindingScope scope = BindingScope::Transient;
    bool nonLazy = false;
    bool made = false;  // holds its instance (cached, single or given one)
  };
  // This container's statements that still bind a contract, in binding
  // order (not its ancestors'), so that installers can be checked for what
  // they bind, how and in which order.
  std::vector<BindingDescription> DescribeBindings() const;

 private:
  template <class, class...>
  friend class Binder;

  template <class C, class... Cs>
  Binder<C, Cs...> BindAs();

  detail::Binding& AddBinding(TypeId concrete, std::vector<TypeId> contracts,
                              const std::vector<detail::Caster>& casters,
                              detail::Creator create);
  void Retype(detail::Binding& binding, TypeId concrete, const std::vector<TypeId>& contracts,
              const std::vector<detail::Caster>& casters, detail::Creator create);
  void SetScope(detail::Binding& binding, BindingScope scope);
  void SetNonLazy(detail::Binding& binding, bool nonLazy);
  // The statement's source becomes `create`; a made instance is dropped.
  void SetCreator(detail::Binding& binding, detail::Creator create);
  // The statement always yields `instance` (the concrete object).
  void SetInstance(detail::Binding& binding, std::shared_ptr<void> instance);
  void SetRequesters(detail::Binding& binding, std::vector<TypeId> requesters);
  void RemoveBinding(detail::Binding& binding);
  bool UnbindContract(TypeId contract);
  bool HasContract(TypeId contract) const;

  std::shared_ptr<void> ResolveOne(TypeId contract, bool optional);
  void ResolveAllInto(TypeId contract, TypeId requester, std::vector<std::shared_ptr<void>>& out);
  std::shared_ptr<void> Produce(const detail::ContractSlot& slot, TypeId contract);
  std::shared_ptr<void> Make(detail::Binding& binding);
  std::shared_ptr<void> Self();

  template <class I>
  std::vector<std::shared_ptr<I>> ResolveAllLocal();

  std::shared_ptr<DiContainer> parent_;
  std::vector<std::unique_ptr<detail::Binding>> bindings_;
  std::unordered_map<TypeId, std::vector<detail::ContractSlot>> contracts_;
  std::vector<std::shared_ptr<ITickable>> tickables_;
  std::vector<std::shared_ptr<ILateTickable>> lateTickables_;
  std::vector<std::shared_ptr<IFixedTickable>> fixedTickables_;
  FrameRegistration tickRegistration_;
  FrameRegistration lateTickRegistration_;
  FrameRegistration fixedTickRegistration_;
  bool finished_ = false;
  bool disposed_ = false;
};

// The fluent side of one binding statement. Each call changes the statement
// at once, so a statement is complete after any call. Call To<C>() first: it
// resets the source to constructor injection of C.
template <class Concrete, class... ContractTs>
class Binder {
 public:
  Binder(DiContainer& container, detail::Binding& binding)
      : container_(&container), binding_(&binding) {}

  // Builds instances of C, which must implement every contract.
  template <class C>
  Binder<C, ContractTs...> To() {
    static_assert((std::is_convertible_v<C*, ContractTs*> && ...),
                  "To<C>: C must implement every contract of the statement");
    container_->Retype(*binding_, TypeIdOf<C>(), {TypeIdOf<ContractTs>()...},
                       {detail::CasterFor<C, ContractTs>()...}, detail::DefaultCreator<C>());
    return Binder<C, ContractTs...>(*container_, *binding_);
  }

  // One instance per statement; the contracts may be single only once here.
  Binder& AsSingle() {
    container_->SetScope(*binding_, BindingScope::Single);
    return *this;
  }
  // One instance per statement.
  Binder& AsCached() {
    container_->SetScope(*binding_, BindingScope::Cached);
    return *this;
  }
  // A new instance per request (the default).
  Binder& AsTransient() {
    container_->SetScope(*binding_, BindingScope::Transient);
    return *this;
  }
  // Created by FinishInstall, in binding order. A transient one is created
  // once there and then dropped.
  Binder& NonLazy() {
    container_->SetNonLazy(*binding_, true);
    return *this;
  }
  // Created on first request (the default).
  Binder& Lazy() {
    container_->SetNonLazy(*binding_, false);
    return *this;
  }

  // Always this instance, whatever the scope. Throws BindingError on null.
  Binder& FromInstance(std::shared_ptr<Concrete> instance) {
    if (!instance) {
      const std::string name = TypeName<Concrete>();
      container_->RemoveBinding(*binding_);
      throw BindingError("FromInstance of '" + name + "' was given no instance");
    }
    container_->SetInstance(*binding_, std::shared_ptr<void>(std::move(instance)));
    return *this;
  }

  // Instances made by `method`, called with the binding's container.
  Binder& FromMethod(std::function<std::shared_ptr<Concrete>(DiContainer&)> method) {
    SetCreator([method = std::move(method)](DiContainer& container) -> std::shared_ptr<void> {
      return method(container);
    });
    return *this;
  }

  // Instances read from another binding: getter(Other&) returns a
  // shared_ptr to the instance, or a pointer or reference into the Other
  // object (then kept alive by it).
  template <class Other, class Getter>
  Binder& FromResolveGetter(Getter getter) {
    SetCreator([getter = std::move(getter)](auto& container) -> std::shared_ptr<void> {
      std::shared_ptr<Other> other = container.template Resolve<Other>();
      using Result = std::invoke_result_t<const Getter&, Other&>;
      if constexpr (std::is_convertible_v<Result, std::shared_ptr<Concrete>>) {
        return std::shared_ptr<Concrete>(std::invoke(getter, *other));
      } else if constexpr (std::is_pointer_v<Result>) {
        Concrete* value = std::invoke(getter, *other);
        if (!value) return nullptr;
        return std::shared_ptr<Concrete>(other, value);
      } else {
        static_assert(std::is_lvalue_reference_v<Result>,
                      "the getter must return a shared_ptr, a pointer or a reference");
        Concrete& value = std::invoke(getter, *other);
        return std::shared_ptr<Concrete>(other, &value);
      }
    });
    return *this;
  }

  // Instances from a BindingSource (see its comment).
  template <class Source>
    requires BindingSource<Source, Concrete>
  Binder& FromFactory(Source source) {
    SetCreator([source = std::move(source)](DiContainer& container) -> std::shared_ptr<void> {
      return std::shared_ptr<Concrete>(source.template Create<Concrete>(container));
    });
    return *this;
  }

  // Visible only while building one of the Requesters (exact classes).
  template <class... Requesters>
  Binder& WhenInjectedInto() {
    static_assert(sizeof...(Requesters) > 0, "name at least one requester");
    container_->SetRequesters(*binding_, {TypeIdOf<Requesters>()...});
    return *this;
  }

 private:
  void SetCreator(detail::Creator create) { container_->SetCreator(*binding_, std::move(create)); }

  DiContainer* container_;
  detail::Binding* binding_;
};

// [SECTION] Template definitions

template <class C, class... Cs>
Binder<C, Cs...> DiContainer::BindAs() {
  detail::Binding& binding = AddBinding(TypeIdOf<C>(), {TypeIdOf<Cs>()...},
                                        {detail::CasterFor<C, Cs>()...}, detail::DefaultCreator<C>());
  return Binder<C, Cs...>(*this, binding);
}

template <class T, class... More>
Binder<T, T, More...> DiContainer::Bind() {
  return BindAs<T, T, More...>();
}

template <class C>
typename detail::InterfaceBinders<C, typename C::Interfaces>::Only DiContainer::BindInterfacesTo() {
  return [this]<class... Is>(Contracts<Is...>) { return BindAs<C, Is...>(); }(
      typename C::Interfaces{});
}

template <class C>
auto DiContainer::BindInterfacesAndSelfTo() {
  if constexpr (detail::DeclaresInterfaces<C>) {
    using Checked = typename detail::InterfaceBinders<C, typename C::Interfaces>::AndSelf;
    return [this]<class... Is>(Contracts<Is...>) -> Checked { return BindAs<C, C, Is...>(); }(
        typename C::Interfaces{});
  } else {
    return BindAs<C, C>();
  }
}

template <class T>
Binder<T, T> DiContainer::Rebind() {
  UnbindContract(TypeIdOf<T>());
  return Bind<T>();
}

template <class T>
std::vector<std::shared_ptr<T>> DiContainer::ResolveAll() {
  std::vector<std::shared_ptr<void>> found;
  ResolveAllInto(TypeIdOf<T>(), detail::CurrentRequester(), found);
  std::vector<std::shared_ptr<T>> out;
  out.reserve(found.size());
  for (auto& item : found) out.push_back(std::static_pointer_cast<T>(std::move(item)));
  return out;
}

template <class C>
std::shared_ptr<C> DiContainer::Instantiate() {
  detail::BuildFrame frame(TypeIdOf<C>());
  if constexpr (detail::kConstructible<C>) {
    return detail::Construct<C>(*this);
  } else {
    detail::ThrowCannotConstruct(TypeIdOf<C>());
  }
}

template <class T>
void DiContainer::Inject(T& object) {
  if constexpr (detail::DeclaresInjectMethod<T>) {
    detail::BuildFrame frame(TypeIdOf<T>());
    detail::WithInjected(*this, typename T::InjectMethod{},
                         [&object](auto&&... args) { object.Construct(std::forward<decltype(args)>(args)...); });
  }
}

template <class I, class... Args>
void DiContainer::Install(Args&&... args) {
  I installer(std::forward<Args>(args)...);
  installer.InstallOn(*this);
}

}  // namespace platform
