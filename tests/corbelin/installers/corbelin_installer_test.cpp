#include <gtest/gtest.h>

#include <memory>

#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/asset_library/game_assets.h"
#include "corbelin/audio/audio_service.h"
#include "corbelin/models/player_state.h"
#include "corbelin/models/sound_setting.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/utilities/fps/fps.h"
#include "corbelin/models/vardo_config.h"
#include "corbelin/utilities/application/minimize_app_service.h"
#include "corbelin/utilities/log/log_service.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "platform/core/application.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus.h"
#include "platform/engine.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

class CorbelinInstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Application::Instance().ResetForTests();
    RegisterFoundationTypes();
    project_.Container()
        .Bind<platform::PreferenceStore>()
        .FromInstance(std::make_shared<platform::PreferenceStore>(dir_.Path()))
        .AsSingle();
    project_.Install<CorbelinInstaller>();
    project_.Container().Bind<SoundSetting>().AsCached();
    project_.FinishInstall();
  }

  platform::TempDir dir_;
  platform::Engine engine_{std::make_shared<platform::ManualClock>()};
  bool registered_ = (RegisterFoundationAssets(engine_.assets), true);
  platform::ProjectContext project_;
};

TEST_F(CorbelinInstallerTest, BindsTheFoundationServicesWithTheirScopes) {
  auto& c = project_.Container();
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
  EXPECT_EQ(c.Resolve<ObjectPoolManager>().get(), ObjectPoolManager::Instance());
  // The audio service is reachable by its contract only.
  EXPECT_NE(c.Resolve<IAudioService>(), nullptr);
  EXPECT_FALSE(c.HasBinding<AudioService>());
  EXPECT_EQ(AudioService::Instance(), c.Resolve<IAudioService>().get());
}

TEST_F(CorbelinInstallerTest, EagerServicesExistBeforeAnyoneAsksAndTheReadoutHidesItself) {
  // Created at the end of installation, in binding order.
  EXPECT_NE(ObjectPoolManager::Instance(), nullptr);
  EXPECT_NE(AudioService::Instance(), nullptr);
  auto fps = project_.Container().Resolve<Fps>();
  EXPECT_TRUE(fps->GetGameObject().ActiveSelf());
  engine_.loop.Step(0.016);
  EXPECT_FALSE(fps->GetGameObject().ActiveSelf());
}

TEST_F(CorbelinInstallerTest, DeclaresTheSignalsOfTheFoundation) {
  auto bus = project_.Container().Resolve<platform::SignalBus>();
  int heard = 0;
  auto subscription = bus->Subscribe<UserDataLoadedSignal>([&] { ++heard; });
  bus->Fire<UserDataLoadedSignal>();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(bus->IsDeclared<ApplicationPauseSignal>());
  EXPECT_TRUE(bus->IsDeclared<ApplicationQuitSignal>());
  EXPECT_TRUE(bus->IsDeclared<UpdateTimeAfterFocusSignal>());
}

}  // namespace
}  // namespace corbelin
