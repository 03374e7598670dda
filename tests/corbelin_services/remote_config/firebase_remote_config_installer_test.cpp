/*
 * Installs FirebaseRemoteConfigInstaller into a new project for three configurations and checks
 * which IRemoteConfig results: the dummy without an enabled ad network, the mobile component with
 * one. The signal bus, the log service and the optional ThirdPartiesConfig are bound before the
 * installer runs, and FinishInstall comes before IRemoteConfig is resolved.
 */
#include "corbelin_services/remote_config/firebase_remote_config_installer.h"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/log/log_service.h"
#include "corbelin_services/remote_config/firebase_remote_config_dummy_manager.h"
#include "corbelin_services/remote_config/firebase_remote_config_mobile.h"
#include "corbelin_services/support/ad_test_world.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus_installer.h"

namespace corbelin {
namespace {

TEST(FirebaseRemoteConfigInstallerTest, TheRemoteServiceRunsOnlyWithTheThirdPartyServices) {
  struct Case {
    nlohmann::json adSettings;  // null: no configuration bound
    bool remote;
  };
  const Case cases[] = {{nullptr, false}, {{{"enableAdMob", false}}, false}, {{{"enableAppLovin", true}}, true}};
  for (const Case& c : cases) {
    // Declared before the project, so it is destroyed after it, and built anew for each case so
    // that no object or frame carries over.
    platform::Engine engine{std::make_shared<platform::ManualClock>()};
    platform::ProjectContext project;
    project.Install<platform::SignalBusInstaller>();
    auto& container = project.Container();
    container.Resolve<platform::SignalBus>()->DeclareSignal<RemoteConfigFetchedSucceededSignal>();
    container.Bind<ILogService>().To<LogService>().AsSingle();
    // With null nothing is bound, so the installer has to cope with a container that has no
    // ThirdPartiesConfig.
    if (!c.adSettings.is_null()) {
      container.Bind<ThirdPartiesConfig>().FromInstance(testing::MakeThirdParties(c.adSettings)).AsSingle();
    }
    project.Install<FirebaseRemoteConfigInstaller>();
    project.FinishInstall();
    auto remote = container.Resolve<IRemoteConfig>();
    if (!c.remote) {
      EXPECT_NE(dynamic_cast<FirebaseRemoteConfigDummyManager*>(remote.get()), nullptr);
      continue;
    }
    auto* mobile = dynamic_cast<FirebaseRemoteConfigMobile*>(remote.get());
    ASSERT_NE(mobile, nullptr);
    // The interface and the concrete type must lead to the same object; a second component would
    // start a fetch of its own.
    EXPECT_EQ(container.Resolve<FirebaseRemoteConfigMobile>().get(), mobile);
    engine.loop.StepFrames(5);
    EXPECT_TRUE(mobile->IsConfigFetchedSucceed()) << "started with its object and fetched";
  }
}

}  // namespace
}  // namespace corbelin
