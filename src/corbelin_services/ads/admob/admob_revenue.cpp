#include "corbelin_services/ads/admob/admob_revenue.h"

namespace corbelin {

std::shared_ptr<AdsRevenueEvent> AdMobRevenueEvent(const platform::sdk::AdValue& adValue, const std::string& adFormat,
                                                   const std::string& placement) {
  auto event = std::make_shared<AdsRevenueEvent>();
  event->AdsRevenueSourceId = kAdMobRevenueSource;
  event->AdNetwork = "AdMob";
  event->AdFormat = adFormat;
  event->Placement = placement;
  // The value is in the account's currency; labelling it US dollars would
  // misstate every other currency's revenue.
  event->Currency = adValue.CurrencyCode.empty() ? std::string("USD") : adValue.CurrencyCode;
  event->Revenue = static_cast<double>(adValue.Value) / 1'000'000.0;
  return event;
}

}  // namespace corbelin
