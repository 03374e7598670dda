/*
 * Checks which analytics service the installer binds and where tracked events end up. The fixture
 * installs without third-party settings and gets a recorder that keeps events in memory, with or
 * without a preference store. The last test binds those settings, a log service and an analytics
 * config, then follows events through the simulated back ends into a log file in a temporary
 * folder. In both setups the signal bus and the other bindings go in before the analytics
 * installer, and nothing is resolved until FinishInstall has run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "corbelin_services/analytics/analytic_services_installer.h"
#include "corbelin_services/analytics/analytic_signals.h"
#include "corbelin_services/analytics/custom_event.h"
#include "corbelin_services/analytics/no_analytic_services.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "corbelin/models/vardo_config.h"
#include "corbelin/utilities/log/log_service.h"
#include "corbelin_services/analytics/analytic_config.h"
#include "corbelin_services/analytics/analytic_services.h"
#include "corbelin_services/analytics/session_controller.h"
#include "corbelin_services/analytics/trackers/appsflyer_tracker.h"
#include "corbelin_services/analytics/trackers/firebase_analytic_tracker.h"
#include "corbelin_services/service_types.h"
#include "corbelin_services/support/ad_test_world.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

class AnalyticServicesInstallerTest : public ::testing::Test {
 protected:
  // The flag decides whether a preference store, and with it a data folder, is bound before the
  // analytics installer runs.
  void Install(bool withPreferences) {
    project_.Install<platform::SignalBusInstaller>();
    if (withPreferences) {
      project_.Container()
          .Bind<platform::PreferenceStore>()
          .FromInstance(std::make_shared<platform::PreferenceStore>(dir_.Path()))
          .AsSingle();
    }
    project_.Install<AnalyticServicesInstaller>();
    project_.FinishInstall();
  }
  platform::DiContainer& C() { return project_.Container(); }

  // Declared first and so destroyed last, which keeps the folder in place while the engine and the
  // container are torn down.
  platform::TempDir dir_;
  platform::Engine engine_{std::make_shared<platform::ManualClock>()};
  platform::ProjectContext project_;
};

// Without back ends nothing would leave the device, so nothing is recorded
// in the data folder: the record there is what (simulated) back ends get.
TEST_F(AnalyticServicesInstallerTest, WithoutBackEndsEventsStayInMemoryAndNoFileIsWritten) {
  Install(true);
  auto analytics = C().Resolve<IAnalyticServices>();
  // A second resolve must give the same object, otherwise events tracked through one reference
  // would be missing from the other.
  EXPECT_EQ(C().Resolve<IAnalyticServices>(), analytics);
  auto* recorder = dynamic_cast<NoAnalyticServices*>(analytics.get());
  ASSERT_NE(recorder, nullptr);
  EXPECT_TRUE(recorder->EventLogFile().empty());

  analytics->Start();
  analytics->Track(std::make_shared<CustomEvent>("EnterHome"));
  ASSERT_EQ(recorder->Tracked().size(), 1U);
  EXPECT_EQ(recorder->Tracked().front().Name, "EnterHome");
  // The store was bound and an event was tracked, so a recorder that wrote to the data folder
  // would have created this file by now.
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / NoAnalyticServices::kEventLogFileName));
}

TEST_F(AnalyticServicesInstallerTest, KeepsEventsInMemoryWithoutADataFolderAndDeclaresItsSignals) {
  Install(false);
  // The shared pointer returned by Resolve is a temporary, so this raw pointer relies on the
  // container keeping the instance alive.
  auto* recorder = dynamic_cast<NoAnalyticServices*>(C().Resolve<IAnalyticServices>().get());
  ASSERT_NE(recorder, nullptr);
  EXPECT_TRUE(recorder->EventLogFile().empty());

  auto bus = C().Resolve<platform::SignalBus>();
  EXPECT_TRUE(bus->IsDeclared<EventTrackedSignal>());
  EXPECT_TRUE(bus->IsDeclared<SetUserIdSignal>());
  double revenue = 0;
  // Fires a real payload as well as checking the declaration, so the test also shows that the
  // revenue value reaches a subscriber intact.
  auto s = bus->Subscribe<AdRevenueSignal>([&](const AdRevenueSignal& r) { revenue = r.AdsRevenueEvent.Revenue; });
  AdsRevenueEvent paid;
  paid.Revenue = 0.5;
  bus->Fire(AdRevenueSignal(paid));
  EXPECT_DOUBLE_EQ(revenue, 0.5);
}

TEST(AnalyticServicesInstallerRealTest, WithTheThirdPartyServicesOnEventsReachTheBackEndsAndTheDataFolder) {
  RegisterServiceTypes();
  // The console and the application are process-wide, so both are reset here and again at the end
  // to keep this test's state apart from that of its neighbours.
  platform::LogConsole::Instance().Clear();
  platform::Application::Instance().ResetForTests();
  platform::Application::Instance().SetIdentifier("com.example.zephly");
  platform::TempDir dir;
  {
    // The inner block destroys the container and the engine before the log file is read, while the
    // folder, declared outside it, remains.
    platform::Engine engine{std::make_shared<platform::ManualClock>()};
    platform::ProjectContext project;
    project.Install<platform::SignalBusInstaller>();
    auto& c = project.Container();
    c.Bind<platform::PreferenceStore>().FromInstance(std::make_shared<platform::PreferenceStore>(dir.Path())).AsSingle();
    c.Bind<ILogService>().To<LogService>().AsSingle();
    c.Bind<ThirdPartiesConfig>().FromInstance(testing::MakeThirdParties({{"enableAppLovin", true}})).AsSingle();
    auto vardo = std::make_shared<VardoConfig>();
    auto analyticConfig = std::make_shared<AnalyticConfig>();
    analyticConfig->appsflyerDevKeyAndroid = "dev-key-setting";
    vardo->gameConfigs.push_back(analyticConfig);
    // Called after the analytics config has been added, so that the refreshed data can include it.
    // The resolve below expects this very object back.
    vardo->RefreshData();
    c.Bind<VardoConfig>().FromInstance(vardo).AsSingle();
    project.Install<AnalyticServicesInstaller>();
    project.FinishInstall();

    // The cast tells the two setups apart: here it must be AnalyticServices, not the recorder that
    // the fixture tests get.
    auto analytics = std::dynamic_pointer_cast<AnalyticServices>(c.Resolve<IAnalyticServices>());
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(c.Resolve<AnalyticConfig>(), analyticConfig);
    EXPECT_NE(c.Resolve<FirebaseAnalyticTracker>(), nullptr);
    EXPECT_TRUE(c.Resolve<platform::sdk::AttributionSdk>()->IsStarted());
    // Frames are stepped before Start, and the expected order below depends on it: session_started
    // comes ahead of game_launched.
    engine.loop.StepFrames(2);  // the session controller starts
    analytics->Start();
    analytics->Track(std::make_shared<CustomEvent>("level_start", EventFields{{"level", 2}}));
    // Only level_start is tracked by the test itself. The two events before it come from the
    // services as they start.
    EXPECT_EQ(c.Resolve<platform::sdk::AnalyticsSdk>()->EventNames(),
              (std::vector<std::string>{"session_started", "game_launched", "level_start"}));
  }
  std::ifstream in(dir.Path() / NoAnalyticServices::kEventLogFileName);
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) {
    // The configured key is handed to the services as a setting and must not turn up in any line
    // of the file.
    EXPECT_EQ(line.find("dev-key-setting"), std::string::npos);
    const auto json = nlohmann::json::parse(line);
    // Lines without an "event" field are skipped. The others become text such as
    // "analytics:level_start", which keeps the back end and the event together for the comparison.
    if (json.contains("event")) events.push_back(json["backend"].get<std::string>() + ":" + json["event"].get<std::string>());
  }
  // Three events for two back ends give six entries, and for each event the analytics entry
  // precedes the attribution one.
  EXPECT_EQ(events, (std::vector<std::string>{"analytics:session_started", "attribution:session_started",
                                              "analytics:game_launched", "attribution:game_launched",
                                              "analytics:level_start", "attribution:level_start"}));
  // Has to be checked before the console is cleared below, since clearing would hide any exception
  // reported during the run.
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
  platform::Application::Instance().ResetForTests();
  platform::LogConsole::Instance().Clear();
}

}  // namespace
}  // namespace corbelin
