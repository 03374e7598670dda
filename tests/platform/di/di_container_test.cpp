/*
 * Exercises the dependency container from binding to resolving. A statement ties one or more
 * contracts to a class or other source and to a scope; resolving a contract finds the matching
 * statement, obtains the object and keeps it if the scope says so. The small classes between the
 * tests show the forms injection can take: an Inject list for the constructor, a static Create, or
 * an InjectMethod list for Construct. Failed binds and resolves throw, and several tests go on
 * with the same container to show that its other bindings still work.
 */
#include "platform/di/di_container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::HasSubstr;

// A small service graph shaped like the foundation's.
class ILogService {
 public:
  virtual ~ILogService() = default;
  virtual std::string Name() const = 0;
};

class LogService : public ILogService {
 public:
  std::string Name() const override { return "log"; }
};

class OtherLog : public ILogService {
 public:
  std::string Name() const override { return "other"; }
};

class IAudioService {
 public:
  virtual ~IAudioService() = default;
};

// Inject lists what the constructor takes, in the same order. Interfaces lists the contracts that
// BindInterfacesTo and BindInterfacesAndSelfTo bind, in the order the descriptions repeat.
class AudioService : public IAudioService, public IInitializable, public IDisposable {
 public:
  using Inject = platform::Inject<ILogService>;
  using Interfaces = Contracts<IAudioService, IInitializable, IDisposable>;
  explicit AudioService(std::shared_ptr<ILogService> log) : log_(std::move(log)) {}
  void Initialize() override {}
  void Dispose() override {}
  const std::shared_ptr<ILogService>& Log() const { return log_; }

 private:
  std::shared_ptr<ILogService> log_;
};

// Declares no Inject list, so the container builds it without arguments.
struct Plain {};

TEST(DiContainerTest, ScopesGiveOneInstancePerStatementOrOnePerRequest) {
  DiContainer c;
  c.Bind<ILogService>().To<LogService>().AsSingle();
  c.Bind<Plain>();  // transient by default
  EXPECT_EQ(c.Resolve<ILogService>(), c.Resolve<ILogService>());
  // Both temporaries live until the comparison ends, so two separate objects cannot happen to
  // share an address.
  EXPECT_NE(c.Resolve<Plain>(), c.Resolve<Plain>());
  EXPECT_EQ(c.Resolve<ILogService>()->Name(), "log");
}

TEST(DiContainerTest, DescribedStatementsShowOrderScopeEagernessAndWhetherTheyHoldTheirInstance) {
  DiContainer c;
  c.Bind<ILogService>().To<LogService>().AsSingle();
  c.BindInterfacesTo<AudioService>().AsCached().NonLazy();
  c.Bind<Plain>();
  c.Bind<OtherLog>().AsCached();
  EXPECT_TRUE(c.Unbind<OtherLog>());
  // Entries follow binding order: 0 is the log, 1 the audio service, 2 Plain.
  auto described = c.DescribeBindings();
  ASSERT_EQ(described.size(), 3U) << "a statement whose only contract went is gone";
  EXPECT_EQ(described[0].concrete, TypeIdOf<LogService>());
  EXPECT_EQ(described[0].contracts, std::vector<TypeId>{TypeIdOf<ILogService>()});
  EXPECT_EQ(described[0].scope, BindingScope::Single);
  EXPECT_EQ(described[1].contracts, (std::vector<TypeId>{TypeIdOf<IAudioService>(), TypeIdOf<IInitializable>(),
                                                         TypeIdOf<IDisposable>()}));
  EXPECT_TRUE(described[1].nonLazy);
  EXPECT_EQ(described[2].scope, BindingScope::Transient);
  // Binding alone builds nothing, not even for the NonLazy statement.
  for (const auto& statement : described) EXPECT_FALSE(statement.made);

  // Builds the NonLazy audio service, whose constructor needs the log, so statement 0 is made
  // along with it.
  c.FinishInstall();
  described = c.DescribeBindings();
  EXPECT_TRUE(described[1].made) << "eager";
  EXPECT_TRUE(described[0].made) << "built for the eager one";
  c.Resolve<Plain>();
  EXPECT_FALSE(c.DescribeBindings()[2].made) << "a transient statement keeps nothing";
}

// Caching belongs to the statement, not to the class, so one class bound twice gives two objects,
// and later resolves return the same two.
TEST(DiContainerTest, TwoCachedStatementsOfOneClassGiveTwoInstances) {
  DiContainer c;
  c.Bind<LogService>().AsCached();
  c.Bind<LogService>().AsCached();
  const auto all = c.ResolveAll<LogService>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NE(all[0], all[1]);
  EXPECT_EQ(c.ResolveAll<LogService>(), all);  // each statement keeps its one
}

TEST(DiContainerTest, BindingOneContractTwiceAsSingleIsRefusedAndTheFirstStays) {
  DiContainer c;
  c.Bind<ILogService>().To<LogService>().AsSingle();
  try {
    c.Bind<ILogService>().To<OtherLog>().AsSingle();
    FAIL() << "expected a BindingError";
  } catch (const BindingError& e) {
    EXPECT_THAT(e.what(), HasSubstr("'ILogService' is already bound as single"));
  }
  EXPECT_EQ(c.Resolve<ILogService>()->Name(), "log");
  // The refused statement must leave no trace; a leftover would make this 2 and the resolve above
  // ambiguous.
  EXPECT_EQ(c.ResolveAll<ILogService>().size(), 1u);
}

TEST(DiContainerTest, InterfacesAndSelfShareOneInstanceWhileInterfacesOnlyHidesTheClass) {
  DiContainer c;
  c.Bind<ILogService>().To<LogService>().AsSingle();
  c.BindInterfacesAndSelfTo<AudioService>().AsCached();
  auto self = c.Resolve<AudioService>();
  // AudioService has several bases, so its interfaces sit at different addresses; self is
  // converted to the interface first to compare like with like.
  EXPECT_EQ(c.Resolve<IAudioService>().get(), static_cast<IAudioService*>(self.get()));
  EXPECT_EQ(c.Resolve<IInitializable>().get(), static_cast<IInitializable*>(self.get()));
  EXPECT_EQ(c.Resolve<IDisposable>().get(), static_cast<IDisposable*>(self.get()));

  DiContainer only;
  only.Bind<ILogService>().To<LogService>().AsSingle();
  only.BindInterfacesTo<AudioService>().AsCached();
  EXPECT_TRUE(only.HasBinding<IAudioService>());
  // AudioService is still the class that gets built; it just cannot be asked for by its own type.
  EXPECT_FALSE(only.HasBinding<AudioService>());
  EXPECT_THROW(only.Resolve<AudioService>(), ResolveError);
  EXPECT_NE(only.Resolve<IAudioService>(), nullptr);
}

TEST(DiContainerTest, MultiContractStatementSharesOneInstance) {
  struct IA {
    virtual ~IA() = default;
  };
  struct IB {
    virtual ~IB() = default;
  };
  struct AB : IA, IB {};
  DiContainer c;
  c.Bind<IA, IB>().To<AB>().AsCached();
  auto a = c.Resolve<IA>();
  auto b = c.Resolve<IB>();
  // IA and IB are unrelated types, so both pointers are cast back to AB to see that they lead to
  // one object.
  EXPECT_EQ(dynamic_cast<AB*>(a.get()), dynamic_cast<AB*>(b.get()));

  // Without To<C>() the second contract has no implementation: a clear error.
  DiContainer missing;
  // The instance is taken for IA, the first contract, even though AB also implements IB.
  missing.Bind<IA, IB>().FromInstance(std::make_shared<AB>());
  EXPECT_NE(missing.Resolve<IA>(), nullptr);
  try {
    missing.Resolve<IB>();
    FAIL();
  } catch (const ResolveError& e) {
    EXPECT_THAT(e.what(), HasSubstr("names no class implementing it"));
  }
}

// [SECTION] Sources

struct Config {
  int value = 0;
};

// Has a member held by value and one held by shared pointer, so a getter can return a pointer or
// reference into the owner or a shared pointer of its own. The values 7 and 8 tell them apart.
struct GameConfigs {
  Config blueprint{7};
  std::shared_ptr<Config> shared = std::make_shared<Config>(Config{8});
};

// A source as other platform areas write them (for example "from a resource
// path"): it knows how to make any C it is asked for.
struct FromValue {
  int value;
  // Works for a default-constructible C with an assignable value member. Each call makes a new
  // object; keeping one is left to the scope.
  template <class C>
  std::shared_ptr<C> Create(DiContainer&) const {
    auto made = std::make_shared<C>();
    made->value = value;
    return made;
  }
};

TEST(DiContainerTest, SourcesProduceTheInstancesTheyAreGiven) {
  DiContainer c;
  auto instance = std::make_shared<Config>(Config{1});
  c.Bind<Config>().FromInstance(instance);
  EXPECT_EQ(c.Resolve<Config>(), instance);  // transient scope still hands the instance

  DiContainer* seen = nullptr;
  // Rebind drops the earlier statement; a second Bind would leave two matches and make the resolve
  // ambiguous.
  c.Rebind<Config>().FromMethod([&](DiContainer& container) {
    seen = &container;
    return std::make_shared<Config>(Config{2});
  });
  EXPECT_EQ(c.Resolve<Config>()->value, 2);
  EXPECT_EQ(seen, &c);

  c.Rebind<Config>().FromFactory(FromValue{3}).AsCached();
  EXPECT_EQ(c.Resolve<Config>()->value, 3);
  // AsCached keeps the first object; under the transient default each resolve would run Create
  // again and the pointers would differ.
  EXPECT_EQ(c.Resolve<Config>(), c.Resolve<Config>());
}

TEST(DiContainerTest, ResolveGetterReadsAnotherBindingAndKeepsItsOwnerAlive) {
  struct PointerView {
    std::shared_ptr<Config> config;
  };
  DiContainer c;
  c.Bind<GameConfigs>().AsSingle();
  // Pointer into the owner: the result shares the owner's life.
  c.Bind<Config>().FromResolveGetter<GameConfigs>([](GameConfigs& g) { return &g.blueprint; });
  auto owner = c.Resolve<GameConfigs>();
  auto viaPointer = c.Resolve<Config>();
  EXPECT_EQ(viaPointer.get(), &owner->blueprint);
  // Equal counts fit two pointers sharing one owner count, so holding only the Config keeps the
  // whole GameConfigs alive.
  EXPECT_EQ(viaPointer.use_count(), owner.use_count());

  // The return type is spelled out because the lambda would otherwise return a copy, not a
  // reference to the member.
  c.Rebind<Config>().FromResolveGetter<GameConfigs>([](GameConfigs& g) -> Config& { return g.blueprint; });
  EXPECT_EQ(c.Resolve<Config>().get(), &owner->blueprint);

  // A shared pointer from the getter comes through as the same object, here the one with value 8.
  c.Rebind<Config>().FromResolveGetter<GameConfigs>([](GameConfigs& g) { return g.shared; });
  EXPECT_EQ(c.Resolve<Config>(), owner->shared);

  // Null from a getter is an error at resolve time, not a null result.
  c.Rebind<Config>().FromResolveGetter<GameConfigs>([](GameConfigs&) -> Config* { return nullptr; });
  try {
    c.Resolve<Config>();
    FAIL();
  } catch (const ResolveError& e) {
    EXPECT_THAT(e.what(), HasSubstr("The source of 'Config' produced no instance"));
  }
}

TEST(DiContainerTest, BadSourcesAreReportedAndLeaveEarlierBindings) {
  DiContainer c;
  c.Bind<ILogService>().To<LogService>().AsSingle();
  // A null instance is known at once, so the bind itself throws and withdraws its statement. The
  // null from the method below shows up only when Resolve runs it.
  EXPECT_THROW(c.Bind<Config>().FromInstance(nullptr), BindingError);
  EXPECT_FALSE(c.HasBinding<Config>());
  c.Bind<Config>().FromMethod([](DiContainer&) { return std::shared_ptr<Config>(); });
  EXPECT_THROW(c.Resolve<Config>(), ResolveError);
  EXPECT_TRUE(c.HasBinding<ILogService>());
  EXPECT_EQ(c.Resolve<ILogService>()->Name(), "log");

  // An abstract contract bound without a class cannot be built.
  DiContainer abstract;
  abstract.Bind<ILogService>();
  try {
    abstract.Resolve<ILogService>();
    FAIL();
  } catch (const ResolveError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Unable to construct 'ILogService'"));
  }
}

// [SECTION] Construction

std::vector<std::string>& Built() {
  // Records the order of construction. It outlives a test, so it must be cleared before use.
  static std::vector<std::string> built;
  return built;
}

struct First {
  First() { Built().push_back("First"); }
};
struct Second {
  Second() { Built().push_back("Second"); }
};
struct Third {
  Third() { Built().push_back("Third"); }
};

// Takes three single services, a list and the container itself, in the order given by Inject; the
// container comes by reference, not as a shared pointer.
class Consumer {
 public:
  using Inject =
      platform::Inject<First, Second, Third, std::vector<std::shared_ptr<ILogService>>, DiContainer>;
  Consumer(std::shared_ptr<First> f, std::shared_ptr<Second> s, std::shared_ptr<Third> t,
           std::vector<std::shared_ptr<ILogService>> l, DiContainer& c)
      : first(std::move(f)), second(std::move(s)), third(std::move(t)), logs(std::move(l)),
        container(&c) {}
  std::shared_ptr<First> first;
  std::shared_ptr<Second> second;
  std::shared_ptr<Third> third;
  std::vector<std::shared_ptr<ILogService>> logs;
  DiContainer* container;
};

TEST(DiContainerTest, ConstructorDependenciesResolveInDeclaredOrder) {
  Built().clear();
  DiContainer c;
  // Bound in reverse, so the order First, Second, Third can come only from Consumer's Inject list.
  c.Bind<Third>().AsCached();
  c.Bind<Second>().AsCached();
  c.Bind<First>().AsCached();
  c.Bind<ILogService>().To<OtherLog>().AsCached();
  c.Bind<ILogService>().To<LogService>().AsCached();
  c.Bind<Consumer>();
  auto consumer = c.Resolve<Consumer>();
  EXPECT_EQ(Built(), (std::vector<std::string>{"First", "Second", "Third"}));
  ASSERT_EQ(consumer->logs.size(), 2u);
  EXPECT_EQ(consumer->logs[0]->Name(), "other");  // binding order
  EXPECT_EQ(consumer->logs[1]->Name(), "log");
  EXPECT_EQ(consumer->container, &c);
  // The container resolves itself without having been bound.
  EXPECT_EQ(c.Resolve<DiContainer>().get(), &c);
}

class MadeByCreate {
 public:
  // Takes the place of constructor injection: the container calls it, and it resolves what it
  // needs by itself.
  static std::shared_ptr<MadeByCreate> Create(DiContainer& container) {
    auto made = std::make_shared<MadeByCreate>();
    made->log = container.Resolve<ILogService>();
    return made;
  }
  std::shared_ptr<ILogService> log;
};

// Default-constructed first, then filled in through Construct with the arguments listed in
// InjectMethod.
class MethodInjected {
 public:
  using InjectMethod = platform::Inject<ILogService, Config>;
  void Construct(std::shared_ptr<ILogService> logService, std::shared_ptr<Config> configValue) {
    log = std::move(logService);
    config = std::move(configValue);
    // Counts the calls, so injecting the same object twice would show up.
    ++constructs;
  }
  std::shared_ptr<ILogService> log;
  std::shared_ptr<Config> config;
  int constructs = 0;
};

TEST(DiContainerTest, CreateAndInjectMethodFormsAreHonoured) {
  DiContainer c;
  c.Bind<ILogService>().To<LogService>().AsSingle();
  c.Bind<Config>().FromInstance(std::make_shared<Config>(Config{5}));
  c.Bind<MadeByCreate>();
  c.Bind<MethodInjected>();
  EXPECT_EQ(c.Resolve<MadeByCreate>()->log, c.Resolve<ILogService>());

  // Built by the container: Construct runs once, after construction.
  auto built = c.Resolve<MethodInjected>();
  EXPECT_EQ(built->constructs, 1);
  EXPECT_EQ(built->config->value, 5);

  // Built elsewhere (a component on a scene object): Inject calls Construct.
  MethodInjected outside;
  // The object stays the caller's, here on the stack; the container only passes the resolved
  // arguments to it.
  c.Inject(outside);
  EXPECT_EQ(outside.constructs, 1);
  EXPECT_EQ(outside.log, c.Resolve<ILogService>());
  Plain plain;
  c.Inject(plain);  // no InjectMethod: nothing to do

  auto instantiated = c.Instantiate<MethodInjected>();  // not bound, still injected
  EXPECT_EQ(instantiated->constructs, 1);
}

// [SECTION] Conditions, lists, rebinding

struct Downloader {
  std::string tag;
};

class BlueprintReaderManager {
 public:
  using Inject = platform::Inject<Downloader>;
  explicit BlueprintReaderManager(std::shared_ptr<Downloader> d) : downloader(std::move(d)) {}
  std::shared_ptr<Downloader> downloader;
};

// Asks for one downloader and for all of them, to show that a condition filters both kinds of
// request.
class SomeoneElse {
 public:
  using Inject = platform::Inject<Downloader, std::vector<std::shared_ptr<Downloader>>>;
  SomeoneElse(std::shared_ptr<Downloader> d, std::vector<std::shared_ptr<Downloader>> a)
      : downloader(std::move(d)), all(std::move(a)) {}
  std::shared_ptr<Downloader> downloader;
  std::vector<std::shared_ptr<Downloader>> all;
};

TEST(DiContainerTest, ConditionalBindingIsSeenOnlyByItsRequesterAndWinsThere) {
  DiContainer c;
  c.Bind<Downloader>().FromInstance(std::make_shared<Downloader>(Downloader{"reader only"}))
      .WhenInjectedInto<BlueprintReaderManager>();
  c.Bind<BlueprintReaderManager>();
  c.Bind<SomeoneElse>();
  EXPECT_EQ(c.Resolve<BlueprintReaderManager>()->downloader->tag, "reader only");
  EXPECT_THROW(c.Resolve<Downloader>(), ResolveError);  // not visible at top level
  // The one downloader is reserved for another class, so for this requester it is as if nothing
  // were bound.
  EXPECT_THROW(c.Resolve<SomeoneElse>(), ResolveError);

  c.Bind<Downloader>().FromInstance(std::make_shared<Downloader>(Downloader{"everyone"}));
  // Two statements match now, but the conditional one takes precedence instead of making the
  // request ambiguous.
  EXPECT_EQ(c.Resolve<BlueprintReaderManager>()->downloader->tag, "reader only");
  auto other = c.Resolve<SomeoneElse>();
  EXPECT_EQ(other->downloader->tag, "everyone");
  ASSERT_EQ(other->all.size(), 1u);  // lists are filtered the same way
  EXPECT_EQ(c.Resolve<Downloader>()->tag, "everyone");
}

TEST(DiContainerTest, TwoUnconditionalBindingsMakeASingleResolveAmbiguous) {
  DiContainer c;
  c.Bind<ILogService>().To<LogService>();
  c.Bind<ILogService>().To<OtherLog>();
  try {
    // Neither statement takes precedence, not even the later one, so a single request fails while
    // the list request below accepts both.
    c.Resolve<ILogService>();
    FAIL();
  } catch (const ResolveError& e) {
    EXPECT_THAT(e.what(), HasSubstr("'ILogService': 2 bindings match"));
  }
  EXPECT_EQ(c.ResolveAll<ILogService>().size(), 2u);
}

TEST(DiContainerTest, RebindReplacesAndUnbindRemovesOnlyThatContract) {
  DiContainer c;
  EXPECT_FALSE(c.HasBinding<ILogService>());
  EXPECT_TRUE(c.ResolveAll<ILogService>().empty());
  // With nothing bound, TryResolve gives null where Resolve throws.
  EXPECT_EQ(c.TryResolve<ILogService>(), nullptr);
  c.Bind<ILogService>().To<LogService>().AsSingle();
  // A cached statement may join a single one on the same contract; a further single one is
  // refused, as shown below.
  c.Bind<ILogService>().To<OtherLog>().AsCached();
  EXPECT_TRUE(c.HasBinding<ILogService>());
  c.Rebind<ILogService>().To<OtherLog>().AsSingle();  // single again: the old ones are gone
  EXPECT_EQ(c.Resolve<ILogService>()->Name(), "other");
  EXPECT_EQ(c.ResolveAll<ILogService>().size(), 1u);

  EXPECT_THROW(c.Bind<ILogService>().To<LogService>().AsSingle(), BindingError);
  // Still the one from Rebind: the refused statement was withdrawn.
  EXPECT_EQ(c.ResolveAll<ILogService>().size(), 1u);

  c.BindInterfacesAndSelfTo<AudioService>().AsCached();
  // Unbind reports whether it removed something, so the second call gives false. Only this
  // contract goes; the same statement still serves the class and its other interfaces.
  EXPECT_TRUE(c.Unbind<IAudioService>());
  EXPECT_FALSE(c.Unbind<IAudioService>());
  EXPECT_FALSE(c.HasBinding<IAudioService>());
  EXPECT_TRUE(c.HasBinding<AudioService>());
  EXPECT_TRUE(c.HasBinding<IInitializable>());
}

// [SECTION] Errors

class Leaf {
 public:
  using Inject = platform::Inject<ILogService>;
  // Last class in the chain Top, Middle, Leaf; the log it needs is left unbound at first.
  explicit Leaf(std::shared_ptr<ILogService>) {}
};
class Middle {
 public:
  using Inject = platform::Inject<Leaf>;
  explicit Middle(std::shared_ptr<Leaf>) {}
};
class Top {
 public:
  using Inject = platform::Inject<Middle>;
  explicit Top(std::shared_ptr<Middle>) {}
};

TEST(DiContainerTest, UnresolvableDependencyNamesTheWholeChain) {
  DiContainer c;
  c.Bind<Top>();
  c.Bind<Middle>();
  c.Bind<Leaf>();
  try {
    c.Resolve<Top>();
    FAIL();
  } catch (const ResolveError& e) {
    // The chain reads outwards from the missing contract: the class that needed it comes first,
    // the class asked for last.
    EXPECT_STREQ(e.what(),
                 "Unable to resolve 'ILogService' while building 'Leaf' <- 'Middle' <- 'Top'");
  }
  // Nothing was left half-built: binding what was missing fixes it.
  c.Bind<ILogService>().To<LogService>();
  EXPECT_NE(c.Resolve<Top>(), nullptr);
}

// Declared ahead because each class of the cycle names the next one, so no order of definitions
// would do without it.
class CycleB;
class CycleA {
 public:
  using Inject = platform::Inject<CycleB>;
  explicit CycleA(std::shared_ptr<CycleB>) {}
};
class CycleC;
class CycleB {
 public:
  using Inject = platform::Inject<CycleC>;
  explicit CycleB(std::shared_ptr<CycleC>) {}
};
class CycleC {
 public:
  using Inject = platform::Inject<CycleA>;
  explicit CycleC(std::shared_ptr<CycleA>) {}
};

TEST(DiContainerTest, CircularDependencyIsDetectedForEveryScope) {
  for (BindingScope scope : {BindingScope::Transient, BindingScope::Cached}) {
    DiContainer c;
    // Generic because each Bind call is for a different class and may return its own binder type.
    // Without AsCached the statement keeps the transient default.
    auto bind = [&](auto binder) {
      if (scope == BindingScope::Cached) binder.AsCached();
    };
    bind(c.Bind<CycleA>());
    bind(c.Bind<CycleB>());
    bind(c.Bind<CycleC>());
    try {
      c.Resolve<CycleA>();
      FAIL();
    } catch (const ResolveError& e) {
      // The path follows the requests and ends by repeating the class that closes the loop.
      EXPECT_STREQ(e.what(), "Circular dependency: 'CycleA' -> 'CycleB' -> 'CycleC' -> 'CycleA'");
    }
    // The failed attempt leaves no binding stuck "under construction".
    try {
      // Starts one class further on, so the expected path shifts with it; a mark left over from
      // the first attempt would change where the loop is reported.
      c.Resolve<CycleB>();
      FAIL();
    } catch (const ResolveError& e) {
      EXPECT_STREQ(e.what(), "Circular dependency: 'CycleB' -> 'CycleC' -> 'CycleA' -> 'CycleB'");
    }
  }
}

}  // namespace
}  // namespace platform
