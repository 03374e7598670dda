#include "corbelin_services/service_types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "corbelin/utilities/container/type_family.h"
#include "corbelin_services/ads/i_ad_revenue_tracker.h"
#include "corbelin_services/analytics/trackers/base_tracker.h"
#include "support/family_scan.h"

namespace corbelin {
namespace {

template <class Base>
void ExpectEveryClassListed(const std::string& basePattern) {
  RegisterServiceTypes();
  const std::vector<std::string> names = TypeFamily<Base>::Names();
  const std::set<std::string> registered(names.begin(), names.end());
  const std::set<std::string> declared = test_support::ClassesDerivingFrom("", basePattern);
  ASSERT_FALSE(declared.empty()) << basePattern;
  for (const std::string& name : declared) {
    EXPECT_TRUE(registered.contains(name)) << name << " is missing from RegisterServiceTypes";
  }
}

// A tracker missing from its list would never be created, and its network's
// revenue would silently go untracked.
TEST(ServiceTypesTest, ListsEveryRevenueTracker) { ExpectEveryClassListed<IAdRevenueTracker>("IAdRevenueTracker"); }

// An analytics tracker missing from its list would leave its back end silent.
TEST(ServiceTypesTest, ListsEveryAnalyticsTracker) { ExpectEveryClassListed<BaseTracker>("BaseTracker"); }

}  // namespace
}  // namespace corbelin
