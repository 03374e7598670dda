/*
 * Runs installers and interface bindings through a DiContainer and compares a log of what happened
 * with the exact order expected. Service and Eager append to one shared event list, so creation,
 * hooks, disposal and deletion read as one sequence. Installers register bindings, and
 * construction waits for FinishInstall unless an installer resolves something itself. A FrameLoop
 * that exists during FinishInstall drives the tick hooks until the container goes away.
 */
#include "platform/di/installer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/loop/frame_loop.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The list lives for the whole process, so a test that asserts on it clears it first; entries from
// an earlier test would break the exact matches.
std::vector<std::string>& InstallerEvents() {
  static std::vector<std::string> events;
  return events;
}

// A service that records what the container does to it.
template <int N>
class Service : public IInitializable, public ITickable, public ILateTickable,
                public IFixedTickable, public IDisposable {
 public:
  using Interfaces = Contracts<IInitializable, ITickable, ILateTickable, IFixedTickable, IDisposable>;
  Service() { InstallerEvents().push_back("new " + std::to_string(N)); }
  ~Service() override { InstallerEvents().push_back("delete " + std::to_string(N)); }
  void Initialize() override { InstallerEvents().push_back("init " + std::to_string(N)); }
  void Tick() override { InstallerEvents().push_back("tick " + std::to_string(N)); }
  void LateTick() override { InstallerEvents().push_back("late " + std::to_string(N)); }
  void FixedTick() override { InstallerEvents().push_back("fixed " + std::to_string(N)); }
  void Dispose() override { InstallerEvents().push_back("dispose " + std::to_string(N)); }
};

// Each number makes a distinct type and so a distinct binding. With no interfaces, it leaves a
// trace only when it is constructed.
template <int N>
struct Eager {
  Eager() { InstallerEvents().push_back("new " + std::to_string(N)); }
};

class InnerInstaller : public Installer {
 public:
  void InstallBindings() override {
    Container().Bind<Eager<3>>().AsCached().NonLazy();
    Container().Bind<Eager<4>>().AsCached();  // lazy: never asked for
  }
};

class OuterInstaller : public Installer {
 public:
  explicit OuterInstaller(int tag) : tag_(tag) {}
  void InstallBindings() override {
    Container().Bind<Eager<1>>().AsSingle().NonLazy();
    // Runs the inner installer at once on the same container, so its bindings fall between
    // Eager<1> and Eager<5>.
    Install<InnerInstaller>();
    Container().Bind<Eager<5>>().AsCached().NonLazy();
    InstallerEvents().push_back("installed " + std::to_string(tag_));
  }

 private:
  int tag_;
};

class LaterInstaller : public Installer {
 public:
  void InstallBindings() override { Container().Bind<Eager<6>>().AsCached().NonLazy(); }
};

TEST(InstallerTest, EagerBindingsAreCreatedAtFinishInBindingOrderAcrossInstallers) {
  InstallerEvents().clear();
  DiContainer c;
  c.Install<OuterInstaller>(9);
  c.Install<LaterInstaller>();
  EXPECT_THAT(InstallerEvents(), ElementsAre("installed 9"));  // nothing built while installing
  c.FinishInstall();
  // Number 4 is missing because it is lazy and nothing asks for it; 3 sits between 1 and 5 because
  // of the nested install.
  EXPECT_THAT(InstallerEvents(), ElementsAre("installed 9", "new 1", "new 3", "new 5", "new 6"));
  EXPECT_THROW(c.FinishInstall(), std::logic_error);
}

TEST(InstallerTest, HooksRunInBindingOrderAndLazyInitializablesAreCreatedForInit) {
  InstallerEvents().clear();
  // Declared outside the block so that it is there when FinishInstall hooks the services and still
  // there after the container has been destroyed.
  FrameLoop loop;
  {
    DiContainer c;
    c.BindInterfacesTo<Service<1>>().AsCached();             // lazy, created by the init pass
    c.BindInterfacesAndSelfTo<Service<2>>().AsSingle().NonLazy();
    c.BindInterfacesTo<Service<3>>().AsCached().NonLazy();
    c.FinishInstall();
    // FinishInstall first builds the non-lazy bindings, 2 and 3, then resolves the initializables,
    // which creates 1. Initialize still goes by binding order, not by creation order.
    EXPECT_THAT(InstallerEvents(), ElementsAre("new 2", "new 3", "new 1", "init 1", "init 2", "init 3"));

    InstallerEvents().clear();
    loop.Step(0.02);  // one fixed step
    // Order is by phase first, then by binding: the fixed ticks finish before the ticks, and the
    // ticks before the late ticks.
    EXPECT_THAT(InstallerEvents(), ElementsAre("fixed 1", "fixed 2", "fixed 3", "tick 1", "tick 2",
                                      "tick 3", "late 1", "late 2", "late 3"));
    InstallerEvents().clear();
  }
  // Disposed in binding order, then released, the last binding first.
  EXPECT_THAT(InstallerEvents(), ElementsAre("dispose 1", "dispose 2", "dispose 3", "delete 3", "delete 2",
                                    "delete 1"));
  InstallerEvents().clear();
  loop.Step(0.02);  // unhooked
  EXPECT_TRUE(InstallerEvents().empty());
}

TEST(InstallerTest, OneInstanceBoundTwiceIsInitialisedAndDisposedOnce) {
  InstallerEvents().clear();
  DiContainer c;
  auto shared = std::make_shared<Service<7>>();
  c.Bind<IInitializable, IDisposable>().To<Service<7>>().FromInstance(shared);
  c.Bind<IInitializable, IDisposable>().To<Service<7>>().FromInstance(shared);
  c.FinishInstall();  // no frame loop: ticks are simply not hooked
  c.Dispose();
  c.Dispose();
  // Two bindings and two Dispose calls lead to one init and one dispose: the hooks go by instance,
  // not by binding, and a disposed container does not dispose again.
  EXPECT_THAT(InstallerEvents(), ElementsAre("new 7", "init 7", "dispose 7"));
}

class ThrowingDisposable : public IDisposable {
 public:
  void Dispose() override { throw std::runtime_error("dispose failed"); }
};

TEST(InstallerTest, AFailingDisposeIsLoggedAndTheOthersStillRun) {
  InstallerEvents().clear();
  // The console is shared by the process; clearing it here makes the count of one entry below
  // exact.
  LogConsole::Instance().Clear();
  {
    DiContainer c;
    c.Bind<IDisposable>().To<ThrowingDisposable>().AsCached().NonLazy();
    c.BindInterfacesTo<Service<8>>().AsCached().NonLazy();
    c.FinishInstall();
  }
  EXPECT_THAT(InstallerEvents(), ElementsAre("new 8", "init 8", "dispose 8", "delete 8"));
  const auto entries = LogConsole::Instance().Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, LogKind::Exception);
  EXPECT_THAT(entries[0].text, HasSubstr("dispose failed"));
  LogConsole::Instance().Clear();
}

class NeedsLog {
 public:
  class ILog {
   public:
    virtual ~ILog() = default;
  };
  using Inject = platform::Inject<ILog>;
  explicit NeedsLog(std::shared_ptr<ILog>) {}
};

class FailingInstaller : public Installer {
 public:
  void InstallBindings() override {
    // Bound before the resolve fails and still bound afterwards: the error does not roll it back.
    Container().Bind<Eager<1>>().AsCached();
    Container().Bind<NeedsLog>().AsCached();
    Container().Resolve<NeedsLog>();  // installers may resolve what is bound so far
  }
};

TEST(InstallerTest, AResolveErrorInsideAnInstallerNamesItAndKeepsEarlierBindings) {
  DiContainer c;
  try {
    c.Install<FailingInstaller>();
    FAIL();
  } catch (const ResolveError& e) {
    // Reads from the missing type outwards: what was needed, what was being built, then the
    // installer that asked.
    EXPECT_STREQ(e.what(),
                 "Unable to resolve 'ILog' while building 'NeedsLog' <- "
                 "'FailingInstaller'");
  }
  EXPECT_TRUE(c.HasBinding<Eager<1>>());
  EXPECT_TRUE(c.HasBinding<NeedsLog>());
}

TEST(InstallerTest, ContainerIsOnlyAvailableWhileInstalling) {
  InnerInstaller installer;
  struct Probe : Installer {
    void InstallBindings() override {}
    DiContainer& Get() const { return Container(); }
  } probe;
  // This installer was never run on a container, so Container() has none to return and throws.
  EXPECT_THROW(probe.Get(), std::logic_error);
  DiContainer c;
  installer.InstallOn(c);
  EXPECT_TRUE(c.HasBinding<Eager<3>>());
}

}  // namespace
}  // namespace platform
