#include "corbelin_services/service_types.h"

#include "corbelin/utilities/container/type_family.h"
#include "corbelin_services/ads/applovin/applovin_ad_revenue_tracker.h"

namespace corbelin {

void RegisterServiceTypes() { TypeFamily<IAdRevenueTracker>::Add<ApplovinAdRevenueTracker>(); }

}  // namespace corbelin
