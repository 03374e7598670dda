#include "corbelin_services/analytics/analytic_services_installer.h"

#include <filesystem>
#include <memory>

#include "corbelin_services/analytics/analytic_signals.h"
#include "corbelin_services/analytics/no_analytic_services.h"
#include "platform/di/signal_bus.h"
#include "platform/storage/preference_store.h"

namespace corbelin {

void AnalyticServicesInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<IAnalyticServices>()
      .To<NoAnalyticServices>()
      .FromMethod([](platform::DiContainer& c) -> std::shared_ptr<NoAnalyticServices> {
        std::filesystem::path file;
        if (c.HasBinding<platform::PreferenceStore>()) {
          file = c.Resolve<platform::PreferenceStore>()->File().parent_path() /
                 NoAnalyticServices::kEventLogFileName;
        }
        return std::make_shared<NoAnalyticServices>(std::move(file));
      })
      .AsCached();

  auto bus = container.Resolve<platform::SignalBus>();
  bus->DeclareSignal<EventTrackedSignal>();
  bus->DeclareSignal<SetUserIdSignal>();
  bus->DeclareSignal<AdRevenueSignal>();
}

}  // namespace corbelin
