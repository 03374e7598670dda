#include <gtest/gtest.h>

#include <memory>

#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/models/player_state.h"
#include "corbelin/models/vardo_config.h"
#include "corbelin/utilities/application/minimize_app_service.h"
#include "corbelin/utilities/log/log_service.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "platform/core/application.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"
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
    project_.FinishInstall();
  }

  platform::TempDir dir_;
  platform::FrameLoop loop_{std::make_shared<platform::ManualClock>()};
  platform::SceneManager scenes_{loop_};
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
