/*
 * Fills the type registries that the service layer relies on, by explicit calls. Trackers join the
 * family of their base type, while the configuration entry goes to the JSON registry kept for
 * IGameConfig.
 */
#include "corbelin_services/service_types.h"

#include "corbelin/models/i_game_config.h"
#include "corbelin/utilities/container/type_family.h"
#include "corbelin_services/ads/applovin/applovin_ad_revenue_tracker.h"
#include "corbelin_services/analytics/analytic_config.h"
#include "corbelin_services/analytics/trackers/appsflyer_tracker.h"
#include "corbelin_services/analytics/trackers/firebase_analytic_tracker.h"
#include "platform/json/json_type_registry.h"

namespace corbelin {

void RegisterServiceTypes() {
  TypeFamily<IAdRevenueTracker>::Add<ApplovinAdRevenueTracker>();
  TypeFamily<BaseTracker>::Add<FirebaseAnalyticTracker>();
  TypeFamily<BaseTracker>::Add<AppsflyerTracker>();
  // Registered under the interface, so AnalyticConfig belongs to the IGameConfig registry.
  platform::JsonTypeRegistry<IGameConfig>::Instance().Register<AnalyticConfig>();
}

}  // namespace corbelin
