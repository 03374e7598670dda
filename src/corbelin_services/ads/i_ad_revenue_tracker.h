#pragma once
// The mark of a class that turns a network's paid-impression callbacks into
// revenue events. Every one is listed in AdRevenueTrackerFamily
// (ad_service_types.h) and bound by the ad installer, created at start-up so
// that its subscriptions exist from then on.

namespace corbelin {

class IAdRevenueTracker {
 public:
  virtual ~IAdRevenueTracker() = default;
};

}  // namespace corbelin
