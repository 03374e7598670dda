#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "corbelin_services/analytics/analytic_services_installer.h"
#include "corbelin_services/analytics/analytic_signals.h"
#include "corbelin_services/analytics/custom_event.h"
#include "corbelin_services/analytics/no_analytic_services.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

class AnalyticServicesInstallerTest : public ::testing::Test {
 protected:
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

  platform::TempDir dir_;
  platform::Engine engine_{std::make_shared<platform::ManualClock>()};
  platform::ProjectContext project_;
};

TEST_F(AnalyticServicesInstallerTest, WritesEventsIntoTheDataFolderWhenThereIsOne) {
  Install(true);
  auto analytics = C().Resolve<IAnalyticServices>();
  EXPECT_EQ(C().Resolve<IAnalyticServices>(), analytics);
  auto* recorder = dynamic_cast<NoAnalyticServices*>(analytics.get());
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->EventLogFile(), dir_.Path() / NoAnalyticServices::kEventLogFileName);

  analytics->Start();
  analytics->Track(std::make_shared<CustomEvent>("EnterHome"));
  std::ifstream in(recorder->EventLogFile());
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, R"({"event":"EnterHome","parameters":{}})");
}

TEST_F(AnalyticServicesInstallerTest, KeepsEventsInMemoryWithoutADataFolderAndDeclaresItsSignals) {
  Install(false);
  auto* recorder = dynamic_cast<NoAnalyticServices*>(C().Resolve<IAnalyticServices>().get());
  ASSERT_NE(recorder, nullptr);
  EXPECT_TRUE(recorder->EventLogFile().empty());

  auto bus = C().Resolve<platform::SignalBus>();
  EXPECT_TRUE(bus->IsDeclared<EventTrackedSignal>());
  EXPECT_TRUE(bus->IsDeclared<SetUserIdSignal>());
  double revenue = 0;
  auto s = bus->Subscribe<AdRevenueSignal>([&](const AdRevenueSignal& r) { revenue = r.AdsRevenueEvent.Revenue; });
  AdsRevenueEvent paid;
  paid.Revenue = 0.5;
  bus->Fire(AdRevenueSignal(paid));
  EXPECT_DOUBLE_EQ(revenue, 0.5);
}

}  // namespace
}  // namespace corbelin
