/*
 * Checks the JSON form of maps whose keys are integers or enumerations, and of single enumeration
 * values. WriteDecimalKeyed and ReadDecimalKeyed are tested as a pair: exact text out, then an
 * equal map back. Reading is strict, so a bad key or value throws JsonError instead of being
 * rounded, trimmed or wrapped.
 */
#include "platform/json/json_keyed_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/json/json_enum.h"

namespace platform {
namespace {

using Json = nlohmann::json;

enum class Placement : std::int16_t { Home = 0, Shop = 3, Hidden = -2 };

TEST(JsonKeyedMapTest, MapsAreObjectsKeyedByTheDecimalKey) {
  const std::map<int, std::string> byInt = {{-1, "a"}, {10, "b"}, {2, "c"}};
  // Object members are sorted as text, so "10" comes before "2" although the map holds 2 first.
  EXPECT_EQ(WriteDecimalKeyed(byInt).dump(), R"({"-1":"a","10":"b","2":"c"})");
  EXPECT_EQ((ReadDecimalKeyed<std::map<int, std::string>>(WriteDecimalKeyed(byInt))), byInt);

  const std::unordered_map<Placement, bool> byEnum = {{Placement::Shop, true},
                                                      {Placement::Hidden, false}};
  EXPECT_EQ(WriteDecimalKeyed(byEnum).dump(), R"({"-2":false,"3":true})");
  EXPECT_EQ((ReadDecimalKeyed<std::unordered_map<Placement, bool>>(WriteDecimalKeyed(byEnum))),
            byEnum);

  // uint8_t is a character type, so this guards against 200 being written as one character.
  const std::map<std::uint8_t, int> small = {{200, 1}};
  EXPECT_EQ(WriteDecimalKeyed(small).dump(), R"({"200":1})");
  EXPECT_EQ(WriteDecimalKeyed(std::map<int, int>{}).dump(), "{}");
}

TEST(JsonKeyedMapTest, KeysThatAreNotWholeNumbersInRangeAreErrors) {
  // The last key is a whole number but does not fit a 32-bit int.
  for (const char* key : {"x", "1.5", "", " 1", "1 ", "+1", "0x10", "99999999999"}) {
    EXPECT_THROW((ReadDecimalKeyed<std::map<int, int>>(Json{{key, 1}})), JsonError) << key;
  }
  EXPECT_THROW((ReadDecimalKeyed<std::map<std::uint8_t, int>>(Json{{"256", 1}})), JsonError);
  EXPECT_THROW((ReadDecimalKeyed<std::map<unsigned, int>>(Json{{"-1", 1}})), JsonError);
  EXPECT_THROW((ReadDecimalKeyed<std::map<int, int>>(Json::array())), JsonError);
}

TEST(JsonEnumTest, EnumsAreNumbersReadStrictly) {
  EXPECT_EQ(EnumToJson(Placement::Hidden).dump(), "-2");
  EXPECT_EQ(Json(Placement::Shop).dump(), "3");  // nlohmann's default agrees
  EXPECT_EQ(EnumFromJson<Placement>(Json(3)), Placement::Shop);
  EXPECT_EQ(EnumFromJson<Placement>(Json(-2)), Placement::Hidden);
  // 40000 is above 32767, the top of the int16_t under Placement, so a cast without a range check
  // would wrap.
  for (const Json& bad : {Json(1.5), Json(true), Json("3"), Json(nullptr), Json(40000)}) {
    EXPECT_THROW(EnumFromJson<Placement>(bad), JsonError) << bad.dump();
  }
}

}  // namespace
}  // namespace platform
