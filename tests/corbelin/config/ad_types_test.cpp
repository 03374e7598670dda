#include "corbelin/config/ad_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include "platform/json/json_error.h"

namespace corbelin {
namespace {

using nlohmann::json;

TEST(AdTypesTest, PlacementsAreEqualAndHashByName) {
  const std::hash<AdPlacement> hash;
  EXPECT_EQ(AdPlacement("Pause"), AdPlacement("Pause"));
  EXPECT_NE(AdPlacement("Pause"), AdPlacement("pause")) << "ordinal";
  EXPECT_EQ(AdPlacement(""), AdPlacement());
  EXPECT_EQ(hash(AdPlacement("Quit")), std::hash<std::string>{}("Quit"));
  const std::unordered_set<AdPlacement> set{AdPlacement("A"), AdPlacement("A"), AdPlacement()};
  EXPECT_EQ(set.size(), 2u);
}

TEST(AdTypesTest, StoredForms) {
  EXPECT_EQ(json(AdId("i", "a")), json::parse(R"({"mIosId": "i", "mAndroidId": "a"})"));
  EXPECT_EQ(json(AdPlacement("Home_Screen")), json::parse(R"({"mName": "Home_Screen"})"));
  EXPECT_EQ(json(AdViewPosition::Centered), json(4));

  const auto id = json::parse(R"({"mIosId": null, "mAndroidId": " x "})").get<AdId>();
  EXPECT_EQ(id.IosId(), "");
  EXPECT_EQ(id.AndroidId(), " x ");
  EXPECT_EQ(json::parse(R"({"mName": null})").get<AdPlacement>(), AdPlacement());
  EXPECT_EQ(json(5).get<AdViewPosition>(), AdViewPosition::CenterRight);

  EXPECT_THROW(json::parse(R"("Pause")").get<AdPlacement>(), platform::JsonError);
  EXPECT_THROW(json::parse(R"([])").get<AdId>(), platform::JsonError);
  EXPECT_THROW(json(true).get<AdViewPosition>(), platform::JsonError);
  EXPECT_ANY_THROW(json::parse(R"({"mName": 3})").get<AdPlacement>());
}

}  // namespace
}  // namespace corbelin
