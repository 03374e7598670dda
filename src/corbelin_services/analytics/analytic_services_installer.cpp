#include "corbelin_services/analytics/analytic_services_installer.h"

#include <filesystem>
#include <memory>

#include "corbelin/models/vardo_config.h"
#include "corbelin/utilities/container/container_utils.h"
#include "corbelin_services/analytics/analytic_config.h"
#include "corbelin_services/analytics/analytic_services.h"
#include "corbelin_services/analytics/analytic_signals.h"
#include "corbelin_services/analytics/device_info.h"
#include "corbelin_services/analytics/no_analytic_services.h"
#include "corbelin_services/analytics/session_controller.h"
#include "corbelin_services/analytics/trackers/analytics_event_customization_config.h"
#include "corbelin_services/analytics/trackers/base_tracker.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/glue/binding_sources.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/storage/preference_store.h"

namespace corbelin {
namespace {

// The record of what would leave the device, in the app's data folder; none
// without a preference store.
std::filesystem::path RecordFile(platform::DiContainer& c) {
  if (!c.HasBinding<platform::PreferenceStore>()) return {};
  // Only the folder of the store's own file is used: a store at data/prefs.json puts the record in
  // data/ under kEventLogFileName.
  return c.Resolve<platform::PreferenceStore>()->File().parent_path() / NoAnalyticServices::kEventLogFileName;
}

// Without back ends nothing would be sent, so nothing is recorded in the
// player's data folder either: the events stay in memory, for tests and the
// log. The record file is what the (simulated) back ends receive.
void BindNoAnalytics(platform::DiContainer& container) {
  container.Bind<IAnalyticServices>().To<NoAnalyticServices>().AsCached();
}

void BindAnalytics(platform::DiContainer& container) {
  container.Bind<AnalyticConfig>()
      .FromMethod([](platform::DiContainer& c) {
        std::shared_ptr<AnalyticConfig> config;
        // The configuration is looked up when this method runs, not while the bindings are made. A
        // missing VardoConfig binding and a configuration without this entry end alike, in a
        // default AnalyticConfig, so the result is never null.
        if (c.HasBinding<VardoConfig>()) config = c.Resolve<VardoConfig>()->GetGameConfig<AnalyticConfig>();
        return config ? config : std::make_shared<AnalyticConfig>();
      })
      .AsCached();
  container.Bind<IAnalyticServices>().To<AnalyticServices>().AsCached();
  container.Bind<DeviceInfo>().AsCached();
  container.Bind<SessionController>().FromFactory(platform::NewComponentOnNewGameObject{}).AsSingle().NonLazy();
  ContainerUtils::BindAllTypeDriveFrom<BaseTracker>(container);
  container.Bind<AnalyticsEventCustomizationConfig>().AsCached();
  // An SDK bound before this installer runs is kept, which lets a caller supply its own; the same
  // holds for the attribution SDK below.
  if (!container.HasBinding<platform::sdk::AnalyticsSdk>()) {
    container.Bind<platform::sdk::AnalyticsSdk>()
        .FromMethod([](platform::DiContainer& c) { return std::make_shared<platform::sdk::AnalyticsSdk>(RecordFile(c)); })
        .AsSingle();
  }
  if (!container.HasBinding<platform::sdk::AttributionSdk>()) {
    container.Bind<platform::sdk::AttributionSdk>()
        .FromMethod(
            [](platform::DiContainer& c) { return std::make_shared<platform::sdk::AttributionSdk>(RecordFile(c)); })
        .AsSingle();
  }
}

}  // namespace

void AnalyticServicesInstaller::InstallBindings() {
  auto& container = Container();
  const auto config = ChosenThirdParties(container);
  // A null configuration counts as no third-party services.
  if (config && config->UsesThirdPartyServices()) {
    BindAnalytics(container);
  } else {
    BindNoAnalytics(container);
  }
  // Declared outside the branches, so code that uses these signals finds them with either service.
  auto bus = container.Resolve<platform::SignalBus>();
  bus->DeclareSignal<EventTrackedSignal>();
  bus->DeclareSignal<SetUserIdSignal>();
  bus->DeclareSignal<AdRevenueSignal>();
}

}  // namespace corbelin
