/*
 * Lists one impression's values under their member names, with the revenue kept as a number, not
 * text.
 */
#include "corbelin_services/analytics/ads_revenue_event.h"

namespace corbelin {

EventFields AdsRevenueEvent::Fields() const {
  return {{"AdsRevenueSourceId", AdsRevenueSourceId}, {"AdNetwork", AdNetwork}, {"AdUnit", AdUnit},
          {"AdFormat", AdFormat}, {"Placement", Placement}, {"Currency", Currency}, {"Revenue", Revenue}};
}

}  // namespace corbelin
