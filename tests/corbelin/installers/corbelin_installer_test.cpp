/*
 * Installs the foundation's bindings into a project container and checks what they resolve to,
 * their order and scope, and which objects exist once installation is done. The fixture prepares
 * the application and types, runs CorbelinInstaller, and calls FinishInstall, which creates the
 * eager bindings. The tests then look at the container through Resolve, HasBinding and
 * DescribeBindings, and compare some services with their static Instance().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/asset_library/game_assets.h"
#include "corbelin/audio/audio_service.h"
#include "corbelin/models/player_state.h"
#include "corbelin/models/sound_setting.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/utilities/fps/fps.h"
#include "corbelin/models/vardo_config.h"
#include "corbelin/screenflow/utilities/load_image_helper.h"
#include "corbelin/utilities/application/minimize_app_service.h"
#include "corbelin/utilities/log/log_service.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "platform/core/application.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/type_name.h"
#include "platform/engine.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

class CorbelinInstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application object is shared by the tests in this process, so it is reset before
    // anything is installed.
    platform::Application::Instance().ResetForTests();
    RegisterFoundationTypes();
    // Preferences live in this test's temporary folder, so values stored by one test are not read
    // by another.
    project_.Container()
        .Bind<platform::PreferenceStore>()
        .FromInstance(std::make_shared<platform::PreferenceStore>(dir_.Path()))
        .AsSingle();
    project_.Install<CorbelinInstaller>();
    // Bound by the fixture itself, and before FinishInstall, so the binding is in place when the
    // eager objects are created.
    project_.Container().Bind<SoundSetting>().AsCached();
    project_.FinishInstall();
  }

  // The order of these members matters. They are destroyed from last to first, so the project goes
  // before the engine, and the folder goes last.
  platform::TempDir dir_;
  platform::Engine engine_{std::make_shared<platform::ManualClock>()};
  // The comma expression makes the registration run as a member initialiser, after engine_ exists
  // and before project_ is built. The bool is just a carrier for that step.
  bool registered_ = (RegisterFoundationAssets(engine_.assets), true);
  platform::ProjectContext project_;
};

TEST_F(CorbelinInstallerTest, BindsTheFoundationServicesWithTheirScopes) {
  auto& c = project_.Container();
  // Resolving twice and comparing the pointers shows that both requests get one shared object.
  EXPECT_EQ(c.Resolve<ILogService>(), c.Resolve<ILogService>());
  EXPECT_NE(std::dynamic_pointer_cast<LogService>(c.Resolve<ILogService>()), nullptr);
  EXPECT_EQ(c.Resolve<IHandleUserDataServices>(), c.Resolve<IHandleUserDataServices>());
  EXPECT_NE(std::dynamic_pointer_cast<HandleLocalUserDataServices>(c.Resolve<IHandleUserDataServices>()),
            nullptr);
  EXPECT_EQ(c.Resolve<VardoConfig>()->GameName(), "Zephly");
  EXPECT_EQ(c.Resolve<PlayerState>(), c.Resolve<PlayerState>());
  EXPECT_NE(c.Resolve<MinimizeAppService>(), nullptr);
  EXPECT_EQ(c.Resolve<IGameAssets>(), c.Resolve<IGameAssets>());
  EXPECT_NE(std::dynamic_pointer_cast<GameAssets>(c.Resolve<IGameAssets>()), nullptr);
  // The container and the static accessor must lead to the same pool; a second one would split the
  // pooled objects between two managers.
  EXPECT_EQ(c.Resolve<ObjectPoolManager>().get(), ObjectPoolManager::Instance());
  // The audio service is reachable by its contract only.
  EXPECT_NE(c.Resolve<IAudioService>(), nullptr);
  EXPECT_FALSE(c.HasBinding<AudioService>());
  EXPECT_EQ(AudioService::Instance(), c.Resolve<IAudioService>().get());
}

// The foundation's own statements, in the order they must be made, each with
// its scope and when it is created.
TEST_F(CorbelinInstallerTest, RegistersInItsOrderWithEachScopeAndEagerOrOnFirstRequest) {
  // The contract is the type a caller asks for, and the concrete type is the one that gets built;
  // they are equal where a class is bound to itself.
  struct Expected {
    platform::TypeId contract;
    platform::TypeId concrete;
    platform::BindingScope scope;
    bool eager;
  };
  using platform::BindingScope;
  using platform::TypeIdOf;
  const Expected expected[] = {
      {TypeIdOf<platform::SignalBus>(), TypeIdOf<platform::SignalBus>(), BindingScope::Single, false},
      {TypeIdOf<VardoConfig>(), TypeIdOf<VardoConfig>(), BindingScope::Single, true},
      {TypeIdOf<IGameAssets>(), TypeIdOf<GameAssets>(), BindingScope::Cached, false},
      {TypeIdOf<ObjectPoolManager>(), TypeIdOf<ObjectPoolManager>(), BindingScope::Cached, true},
      {TypeIdOf<IAudioService>(), TypeIdOf<AudioService>(), BindingScope::Cached, true},
      {TypeIdOf<ILogService>(), TypeIdOf<LogService>(), BindingScope::Single, true},
      {TypeIdOf<IHandleUserDataServices>(), TypeIdOf<HandleLocalUserDataServices>(), BindingScope::Cached, false},
      {TypeIdOf<PlayerState>(), TypeIdOf<PlayerState>(), BindingScope::Cached, false},
      {TypeIdOf<Fps>(), TypeIdOf<Fps>(), BindingScope::Cached, true},
      {TypeIdOf<LoadImageHelper>(), TypeIdOf<LoadImageHelper>(), BindingScope::Cached, false},
  };
  const auto bindings = project_.Container().DescribeBindings();
  // Holds the position of the previous match. Positions such as 0, 3, 4 pass and 0, 3, 2 fail, so
  // other bindings may stand in between as long as the relative order holds.
  std::size_t after = 0;
  for (const Expected& e : expected) {
    SCOPED_TRACE(platform::TypeName(e.contract));
    const auto found = std::find_if(bindings.begin(), bindings.end(), [&](const auto& b) {
      // One binding can serve several contracts, so the whole list is searched.
      return std::find(b.contracts.begin(), b.contracts.end(), e.contract) != b.contracts.end();
    });
    ASSERT_NE(found, bindings.end());
    const auto index = static_cast<std::size_t>(found - bindings.begin());
    EXPECT_GE(index, after) << "bound in this order";
    after = index;
    EXPECT_EQ(found->concrete, e.concrete);
    EXPECT_EQ(found->scope, e.scope);
    EXPECT_EQ(found->nonLazy, e.eager);
    // Checked for eager rows alone: a lazy binding could already have been made because an eager
    // object depends on it.
    if (e.eager) EXPECT_TRUE(found->made) << "created when installation finished";
  }
  // Nothing has asked for these yet, so they do not exist yet.
  for (const platform::TypeId lazy : {TypeIdOf<PlayerState>(), TypeIdOf<LoadImageHelper>()}) {
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [&](const auto& b) { return b.concrete == lazy; });
    ASSERT_NE(found, bindings.end());
    EXPECT_FALSE(found->made) << platform::TypeName(lazy);
  }
  // The audio service is bound to its contract and the start-up and disposal
  // hooks, never to its own class.
  const auto audio = std::find_if(bindings.begin(), bindings.end(),
                                  [](const auto& b) { return b.concrete == TypeIdOf<AudioService>(); });
  // Vectors are compared, so the contracts have to match in order as well as in content.
  EXPECT_EQ(audio->contracts, (std::vector<platform::TypeId>{TypeIdOf<IAudioService>(), TypeIdOf<platform::IInitializable>(),
                                                            TypeIdOf<platform::IDisposable>()}));
  // Has to come after the checks on made, because resolving is what creates the image loader.
  EXPECT_NE(project_.Container().Resolve<LoadImageHelper>(), nullptr) << "the image loader resolves";
  EXPECT_EQ(project_.Container().Resolve<LoadImageHelper>(), project_.Container().Resolve<LoadImageHelper>());
}

TEST_F(CorbelinInstallerTest, EagerServicesExistBeforeAnyoneAsksAndTheReadoutHidesItself) {
  // Created at the end of installation, in binding order.
  EXPECT_NE(ObjectPoolManager::Instance(), nullptr);
  EXPECT_NE(AudioService::Instance(), nullptr);
  auto fps = project_.Container().Resolve<Fps>();
  // The readout's object is active when installation ends, and a single step of the loop is enough
  // to switch it off.
  EXPECT_TRUE(fps->GetGameObject().ActiveSelf());
  engine_.loop.Step(0.016);
  EXPECT_FALSE(fps->GetGameObject().ActiveSelf());
}

TEST_F(CorbelinInstallerTest, DeclaresTheSignalsOfTheFoundation) {
  auto bus = project_.Container().Resolve<platform::SignalBus>();
  int heard = 0;
  auto subscription = bus->Subscribe<UserDataLoadedSignal>([&] { ++heard; });
  // One signal is actually fired to prove delivery; the three below are checked for their
  // declaration alone.
  bus->Fire<UserDataLoadedSignal>();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(bus->IsDeclared<ApplicationPauseSignal>());
  EXPECT_TRUE(bus->IsDeclared<ApplicationQuitSignal>());
  EXPECT_TRUE(bus->IsDeclared<UpdateTimeAfterFocusSignal>());
}

}  // namespace
}  // namespace corbelin
