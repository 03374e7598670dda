/*
 * Records binding statements, builds objects from them and drives their life-cycle hooks. Each
 * statement is one Binding in bindings_, and contracts_ indexes it by contract through slots that
 * pair the binding with the cast to that contract. A request passes from ResolveOne or
 * ResolveAllInto to Produce and then Make, whose creator may resolve dependencies and so re-enter
 * the same path; a per-thread build chain follows that nesting for conditions and error texts.
 * FinishInstall creates eager instances, runs Initialize and hooks ticking; Dispose unhooks and
 * notifies, and the destructor then releases the instances.
 */
#include "platform/di/di_container.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/log_console.h"

namespace platform {

// [SECTION] Build chain

namespace detail {

// One binding statement.
struct Binding {
  std::size_t order = 0;
  TypeId concrete = nullptr;
  std::vector<TypeId> contracts;      // still bound, in statement order
  BindingScope scope = BindingScope::Transient;
  bool nonLazy = false;
  bool fixedInstance = false;         // FromInstance
  // Empty for a fixed instance, which Make returns before it looks at the source.
  Creator create;
  std::vector<TypeId> injectedInto;   // empty: visible to every requester
  // Points at the concrete object, not at a contract's base; a slot's cast turns it into the
  // contract's address.
  std::shared_ptr<void> instance;     // cached, single or fixed instance
  // True while the source runs; meeting it set again in Make means the binding depends on itself.
  bool creating = false;
};

namespace {

struct Frame {
  TypeId type;                      // a type being built
  const std::type_info* dynamicType;  // or an installer running
};

// The innermost build is at the back. The chain is shared by the thread's containers, so it stays
// whole when a child's request is served by its parent.
thread_local std::vector<Frame> tChain;

std::string FrameName(const Frame& frame) {
  return frame.type ? TypeName(frame.type) : ShortTypeName(*frame.dynamicType);
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

}  // namespace

BuildFrame::BuildFrame(TypeId type) { tChain.push_back(Frame{type, nullptr}); }
BuildFrame::BuildFrame(const std::type_info& dynamicType) {
  tChain.push_back(Frame{nullptr, &dynamicType});
}
BuildFrame::~BuildFrame() { tChain.pop_back(); }

// Null outside a build and also while an installer's frame is on top, since that frame carries no
// TypeId.
TypeId CurrentRequester() { return tChain.empty() ? nullptr : tChain.back().type; }

// Innermost first: with A building B, the text is " while building 'B' <- 'A'".
std::string DescribeBuildChain() {
  if (tChain.empty()) return {};
  std::string text = " while building ";
  for (auto it = tChain.rbegin(); it != tChain.rend(); ++it) {
    if (it != tChain.rbegin()) text += " <- ";
    text += Quoted(FrameName(*it));
  }
  return text;
}

void ThrowCannotConstruct(TypeId type) {
  // The frame of `type` is on top; name the chain below it.
  std::string chain;
  if (tChain.size() > 1) {
    chain = " while building ";
    // Starts one below the top and walks outwards: with three frames, i takes the values 1 and 0.
    for (std::size_t i = tChain.size() - 1; i-- > 0;) {
      if (i != tChain.size() - 2) chain += " <- ";
      chain += Quoted(FrameName(tChain[i]));
    }
  }
  throw ResolveError("Unable to construct " + Quoted(TypeName(type)) +
                     ": it is abstract, or declares neither Inject nor Create and has no "
                     "default constructor; bind it To a concrete class or give it a source" +
                     chain);
}

namespace {

// Names only the loop, from the outermost frame of `type` inwards: for the chain App, A, B and a
// new request for A, the text ends in 'A' -> 'B' -> 'A'.
[[noreturn]] void ThrowCircular(TypeId type) {
  std::string text = "Circular dependency: ";
  std::size_t first = 0;
  for (std::size_t i = 0; i < tChain.size(); ++i) {
    if (tChain[i].type == type) {
      first = i;
      break;
    }
  }
  for (std::size_t i = first; i < tChain.size(); ++i) {
    text += Quoted(FrameName(tChain[i])) + " -> ";
  }
  text += Quoted(TypeName(type));
  throw ResolveError(text);
}

// A null requester matches no condition, so conditional bindings stay hidden from requests made
// outside a build.
bool Visible(const Binding& binding, TypeId requester) {
  if (binding.injectedInto.empty()) return true;
  return requester && std::find(binding.injectedInto.begin(), binding.injectedInto.end(),
                                requester) != binding.injectedInto.end();
}

}  // namespace
}  // namespace detail

// [SECTION] Life of the container

DiContainer::DiContainer(std::shared_ptr<DiContainer> parent) : parent_(std::move(parent)) {}

DiContainer::~DiContainer() {
  // Hooks run first, while the instances they may use are still held.
  Dispose();
  // Release the last binding's instances first: they may use earlier ones.
  for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) (*it)->instance.reset();
}

// [SECTION] Binding

detail::Binding& DiContainer::AddBinding(TypeId concrete, std::vector<TypeId> contracts,
                                         const std::vector<detail::Caster>& casters,
                                         detail::Creator create) {
  auto binding = std::make_unique<detail::Binding>();
  // Equals the statement's index, because statements are appended and stay in bindings_ until the
  // container dies.
  binding->order = bindings_.size();
  binding->concrete = concrete;
  binding->create = std::move(create);
  for (std::size_t i = 0; i < contracts.size(); ++i) {
    const TypeId contract = contracts[i];
    if (std::find(binding->contracts.begin(), binding->contracts.end(), contract) !=
        binding->contracts.end()) {
      continue;  // listed twice in one statement: one slot
    }
    binding->contracts.push_back(contract);
    // Slots and Binder keep raw pointers to the binding. They survive growth of bindings_ because
    // each Binding has its own heap allocation. `casters` runs parallel to `contracts`, so a
    // skipped duplicate skips its caster too.
    contracts_[contract].push_back(detail::ContractSlot{binding.get(), casters[i]});
  }
  bindings_.push_back(std::move(binding));
  return *bindings_.back();
}

// Swaps the casts inside the existing slots, so the statement keeps its place in binding order.
// Scope, eagerness and conditions are kept; a made or given instance is dropped.
void DiContainer::Retype(detail::Binding& binding, TypeId concrete,
                         const std::vector<TypeId>& contracts,
                         const std::vector<detail::Caster>& casters, detail::Creator create) {
  binding.concrete = concrete;
  binding.create = std::move(create);
  binding.instance.reset();
  binding.fixedInstance = false;
  for (std::size_t i = 0; i < contracts.size(); ++i) {
    auto it = contracts_.find(contracts[i]);
    if (it == contracts_.end()) continue;
    for (auto& slot : it->second) {
      if (slot.binding == &binding) slot.cast = casters[i];
    }
  }
}

void DiContainer::SetScope(detail::Binding& binding, BindingScope scope) {
  if (scope == BindingScope::Single) {
    // Checks the contracts before the scope changes. `contract` is a copy because RemoveBinding
    // empties the list being walked and the message still needs the type. After the throw the
    // statement binds nothing.
    for (const TypeId contract : binding.contracts) {
      auto it = contracts_.find(contract);
      if (it == contracts_.end()) continue;
      for (const auto& slot : it->second) {
        if (slot.binding != &binding && slot.binding->scope == BindingScope::Single) {
          RemoveBinding(binding);
          throw BindingError("'" + TypeName(contract) +
                             "' is already bound as single in this container; use Rebind to "
                             "replace it or AsCached for a second instance");
        }
      }
    }
  }
  binding.scope = scope;
}

void DiContainer::SetNonLazy(detail::Binding& binding, bool nonLazy) { binding.nonLazy = nonLazy; }

void DiContainer::SetCreator(detail::Binding& binding, detail::Creator create) {
  binding.create = std::move(create);
  binding.instance.reset();
  binding.fixedInstance = false;
}

void DiContainer::SetInstance(detail::Binding& binding, std::shared_ptr<void> instance) {
  binding.create = nullptr;
  binding.instance = std::move(instance);
  binding.fixedInstance = true;
}

void DiContainer::SetRequesters(detail::Binding& binding, std::vector<TypeId> requesters) {
  binding.injectedInto = std::move(requesters);
}

// Detaches the statement from lookup but leaves it in bindings_, so indexes and the Binder's
// pointer stay valid. An instance it holds is released with the container.
void DiContainer::RemoveBinding(detail::Binding& binding) {
  for (const TypeId contract : binding.contracts) {
    auto it = contracts_.find(contract);
    if (it == contracts_.end()) continue;
    std::erase_if(it->second, [&](const detail::ContractSlot& s) { return s.binding == &binding; });
    if (it->second.empty()) contracts_.erase(it);
  }
  binding.contracts.clear();
  binding.nonLazy = false;
}

bool DiContainer::UnbindContract(TypeId contract) {
  auto it = contracts_.find(contract);
  if (it == contracts_.end()) return false;
  // Takes the contract off each statement's own list as well, so that DescribeBindings and the
  // eager pass see what is still bound.
  for (const auto& slot : it->second) std::erase(slot.binding->contracts, contract);
  contracts_.erase(it);
  return true;
}

bool DiContainer::HasContract(TypeId contract) const {
  for (const DiContainer* c = this; c; c = c->parent_.get()) {
    if (c->contracts_.count(contract) != 0) return true;
  }
  return false;
}

// [SECTION] Resolving

std::shared_ptr<void> DiContainer::Self() {
  // Shares ownership with the existing owners where there are any; otherwise the pointer made
  // below does not keep the container alive.
  std::shared_ptr<DiContainer> self = weak_from_this().lock();
  // A container not owned by a shared_ptr is handed out without ownership.
  if (!self) self = std::shared_ptr<DiContainer>(std::shared_ptr<void>(), this);
  return self;
}

// Walks from this container to the root and stops at the first one with a visible binding, so a
// child's binding hides its parent's and ambiguity is judged within a single container.
std::shared_ptr<void> DiContainer::ResolveOne(TypeId contract, bool optional) {
  if (contract == TypeIdOf<DiContainer>()) return Self();
  bool requesterKnown = false;
  TypeId requester = nullptr;
  for (DiContainer* c = this; c; c = c->parent_.get()) {
    auto it = c->contracts_.find(contract);
    if (it == c->contracts_.end()) continue;
    const detail::ContractSlot* pick = nullptr;
    bool pickConditional = false;
    int matches = 0;
    for (const auto& slot : it->second) {
      const bool conditional = !slot.binding->injectedInto.empty();
      if (conditional) {
        if (!requesterKnown) {
          requester = detail::CurrentRequester();
          requesterKnown = true;
        }
        if (!detail::Visible(*slot.binding, requester)) continue;
      }
      // The first conditional match displaces unconditional ones and restarts the count: two
      // unconditional slots followed by a matching conditional one give 1, 2, then 1, and the
      // conditional one is picked without ambiguity.
      if (!pick || (conditional && !pickConditional)) {
        pick = &slot;
        pickConditional = conditional;
        matches = 1;
      } else if (conditional == pickConditional) {
        ++matches;
      }
    }
    // Only conditional bindings for other requesters were found here, so the parent is asked.
    if (!pick) continue;
    if (matches > 1) {
      throw ResolveError("Unable to resolve '" + TypeName(contract) + "': " +
                         std::to_string(matches) +
                         " bindings match; use ResolveAll or a condition" +
                         detail::DescribeBuildChain());
    }
    // Called on the owner, not on the asking container: a parent's binding gets its dependencies
    // from the parent and does not see the child's bindings.
    return c->Produce(*pick, contract);
  }
  if (optional) return nullptr;
  throw ResolveError("Unable to resolve '" + TypeName(contract) + "'" +
                     detail::DescribeBuildChain());
}

void DiContainer::ResolveAllInto(TypeId contract, TypeId requester,
                                 std::vector<std::shared_ptr<void>>& out) {
  // Each ancestor produces its own instances, with the same requester used for conditions
  // throughout.
  if (parent_) parent_->ResolveAllInto(contract, requester, out);
  auto it = contracts_.find(contract);
  if (it == contracts_.end()) return;
  // Copy: building an instance may add bindings and move the slots.
  const std::vector<detail::ContractSlot> slots = it->second;
  for (const auto& slot : slots) {
    if (detail::Visible(*slot.binding, requester)) out.push_back(Produce(slot, contract));
  }
}

std::shared_ptr<void> DiContainer::Produce(const detail::ContractSlot& slot, TypeId contract) {
  // A slot has no cast when the concrete class does not implement the contract, as when several
  // contracts are bound and To<C>() has not been called.
  if (!slot.cast) {
    throw ResolveError("Unable to resolve '" + TypeName(contract) + "': its binding to '" +
                       TypeName(slot.binding->concrete) +
                       "' names no class implementing it; add To<C>()" +
                       detail::DescribeBuildChain());
  }
  const detail::Caster cast = slot.cast;  // the slot may move while building
  std::shared_ptr<void> object = Make(*slot.binding);
  // The concrete object and its base for the contract may have different addresses. The result
  // points at the base but owns the whole object, which makes the caller's static cast from void
  // valid.
  void* const address = cast(object.get());
  return std::shared_ptr<void>(std::move(object), address);
}

std::shared_ptr<void> DiContainer::Make(detail::Binding& binding) {
  // Comes before the scope is considered, so a given instance is returned even from a transient
  // statement.
  if (binding.instance) return binding.instance;
  if (binding.creating) detail::ThrowCircular(binding.concrete);
  binding.creating = true;
  // Clears the flag on exceptions too; otherwise a retry after a failed build would be reported as
  // a circular dependency.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{binding.creating};
  // Pushed after the cycle check, so the chain shown by ThrowCircular does not yet hold the
  // repeated type.
  detail::BuildFrame frame(binding.concrete);
  std::shared_ptr<void> made = binding.create ? binding.create(*this) : nullptr;
  if (!made) {
    throw ResolveError("The source of '" + TypeName(binding.concrete) +
                       "' produced no instance" + detail::DescribeBuildChain());
  }
  // Stored only once the source has succeeded, so a failed build leaves nothing cached and the
  // next request tries again.
  if (binding.scope != BindingScope::Transient) binding.instance = made;
  return made;
}

// Looks at this container alone, so a child does not run its parent's hooks again. Objects reached
// through several statements are listed once, compared by their address as I, and conditional
// bindings are left out because the requester is null.
template <class I>
std::vector<std::shared_ptr<I>> DiContainer::ResolveAllLocal() {
  std::vector<std::shared_ptr<I>> out;
  auto it = contracts_.find(TypeIdOf<I>());
  if (it == contracts_.end()) return out;
  const std::vector<detail::ContractSlot> slots = it->second;
  std::unordered_set<const void*> seen;
  for (const auto& slot : slots) {
    if (!detail::Visible(*slot.binding, nullptr)) continue;
    auto object = std::static_pointer_cast<I>(Produce(slot, TypeIdOf<I>()));
    if (seen.insert(object.get()).second) out.push_back(std::move(object));
  }
  return out;
}

// [SECTION] Installation and life cycle

std::vector<DiContainer::BindingDescription> DiContainer::DescribeBindings() const {
  std::vector<BindingDescription> described;
  described.reserve(bindings_.size());
  for (const auto& binding : bindings_) {
    if (binding->contracts.empty()) continue;  // unbound or removed: binds nothing
    described.push_back(BindingDescription{binding->concrete, binding->contracts, binding->scope, binding->nonLazy,
                                           binding->instance != nullptr});
  }
  return described;
}

void DiContainer::FinishInstall() {
  if (finished_) throw std::logic_error("FinishInstall was already called on this container");
  // Set before the work starts, so a nested call, or a second one after a failure, is refused.
  finished_ = true;
  // Index loop: eager instances may add bindings while being built.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    // Refers to the Binding itself, not to the vector's element, so it stays valid if the vector
    // grows during Make.
    detail::Binding& binding = *bindings_[i];
    if (binding.nonLazy && !binding.contracts.empty()) Make(binding);
  }
  // The whole list is built before the first Initialize runs, so each of these objects exists by
  // then.
  for (const auto& initializable : ResolveAllLocal<IInitializable>()) initializable->Initialize();

  // The lists own their objects, which keeps transient ones alive until Dispose. A transient
  // statement bound to two tick contracts puts a separate object in each list.
  tickables_ = ResolveAllLocal<ITickable>();
  lateTickables_ = ResolveAllLocal<ILateTickable>();
  fixedTickables_ = ResolveAllLocal<IFixedTickable>();
  FrameLoop* loop = FrameLoop::Current();
  if (!loop) return;
  // A failing tick is logged as the engine logs a failing update; the other
  // tickables still run.
  auto run = [](const auto& items, auto call) {
    for (const auto& item : items) {
      try {
        call(*item);
      } catch (...) {
        LogConsole::Instance().Exception(std::current_exception());
      }
    }
  };
  if (!tickables_.empty()) {
    // The callback captures `this`, so the registration must be dropped before the container dies;
    // Dispose, which the destructor also runs, does that.
    tickRegistration_ = loop->Add(FramePhase::Tick, [this, run] {
      run(tickables_, [](ITickable& t) { t.Tick(); });
    });
  }
  if (!lateTickables_.empty()) {
    lateTickRegistration_ = loop->Add(FramePhase::LateUpdate, [this, run] {
      run(lateTickables_, [](ILateTickable& t) { t.LateTick(); });
    });
  }
  if (!fixedTickables_.empty()) {
    fixedTickRegistration_ = loop->Add(FramePhase::FixedUpdate, [this, run] {
      run(fixedTickables_, [](IFixedTickable& t) { t.FixedTick(); });
    });
  }
}

void DiContainer::Dispose() {
  if (disposed_) return;
  // Set first, so a hook that calls back into Dispose returns at once.
  disposed_ = true;
  // Unhooked before the lists are cleared, because the callbacks iterate over them.
  tickRegistration_.Reset();
  lateTickRegistration_.Reset();
  fixedTickRegistration_.Reset();
  tickables_.clear();
  lateTickables_.clear();
  fixedTickables_.clear();
  auto it = contracts_.find(TypeIdOf<IDisposable>());
  if (it == contracts_.end()) return;
  // Copied because a hook may bind or unbind and so change the slots during the loop.
  const std::vector<detail::ContractSlot> slots = it->second;
  std::unordered_set<const void*> seen;
  for (const auto& slot : slots) {
    // Reads the held instance instead of calling Produce, so a lazy binding that was not requested
    // is not built just to be disposed. Conditions are not checked here, so conditional bindings
    // are disposed too.
    if (!slot.binding->instance || !slot.cast) continue;
    auto* disposable = static_cast<IDisposable*>(slot.cast(slot.binding->instance.get()));
    // Two statements may hold the same object, which must get a single Dispose call.
    if (!seen.insert(disposable).second) continue;
    try {
      disposable->Dispose();
    } catch (...) {
      LogConsole::Instance().Exception(std::current_exception());
    }
  }
}

}  // namespace platform
