/*
 * Checks ReflectionUtils::CopyTo on data records that convert to and from JSON. Between two
 * classes it matches members by name and leaves a target member alone when the name or the kind of
 * value differs; within one class it copies every member. A null on either side throws and changes
 * nothing.
 */
#include "corbelin/utilities/container/reflection_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace corbelin {
namespace {

// Set against CopyTargetRecord, the members cover the cases: level and items match, name differs
// in case, coins and tags differ in kind, and onlyHere has no partner.
struct CopySourceRecord : LocalData<CopySourceRecord> {
  static constexpr std::string_view kTypeName = "CopySourceRecord";
  int level = 7;
  std::string name = "Miso";
  std::vector<int> items{1, 2};
  std::string coins = "many";      // a string here, a number in the target
  std::vector<std::string> tags{"a"};  // strings here, numbers in the target
  bool onlyHere = true;
};
void to_json(nlohmann::json& j, const CopySourceRecord& r) {
  j = {{"level", r.level}, {"name", r.name},   {"items", r.items},
       {"coins", r.coins}, {"tags", r.tags},   {"onlyHere", r.onlyHere}};
}
// at() throws when a key is missing, so a field added here must be added to to_json under the same
// key.
void from_json(const nlohmann::json& j, CopySourceRecord& r) {
  j.at("level").get_to(r.level);
  j.at("name").get_to(r.name);
  j.at("items").get_to(r.items);
  j.at("coins").get_to(r.coins);
  j.at("tags").get_to(r.tags);
  j.at("onlyHere").get_to(r.onlyHere);
}

struct CopyTargetRecord : LocalData<CopyTargetRecord> {
  static constexpr std::string_view kTypeName = "CopyTargetRecord";
  // Unsigned here and int in the source: the 7 still fits and is copied, so the number types need
  // not be identical.
  unsigned level = 1;
  std::string Name = "kept";  // differs only in case: not the same field
  std::vector<int> items;
  int coins = 40;
  // Not empty at the start, so a copy that cleared the list before finding strings in the source
  // would be noticed.
  std::vector<int> tags{9};
  double onlyThere = 2.5;
};
void to_json(nlohmann::json& j, const CopyTargetRecord& r) {
  j = {{"level", r.level}, {"Name", r.Name}, {"items", r.items},
       {"coins", r.coins}, {"tags", r.tags}, {"onlyThere", r.onlyThere}};
}
void from_json(const nlohmann::json& j, CopyTargetRecord& r) {
  j.at("level").get_to(r.level);
  j.at("Name").get_to(r.Name);
  j.at("items").get_to(r.items);
  j.at("coins").get_to(r.coins);
  j.at("tags").get_to(r.tags);
  j.at("onlyThere").get_to(r.onlyThere);
}

TEST(ReflectionUtilsCopyTo, BetweenClassesCopiesOnlyMembersOfTheSameNameWhoseValuesFit) {
  const CopySourceRecord from;
  CopyTargetRecord to;
  ReflectionUtils::CopyTo(&from, &to);

  EXPECT_EQ(to.level, 7u);
  EXPECT_EQ(to.items, (std::vector<int>{1, 2}));
  EXPECT_EQ(to.Name, "kept") << "names match case-sensitively";
  EXPECT_EQ(to.coins, 40) << "a string does not go into a number";
  EXPECT_EQ(to.tags, std::vector<int>{9}) << "an array of another element kind is left alone";
  EXPECT_EQ(to.onlyThere, 2.5) << "a member without a source keeps its value";
}

TEST(ReflectionUtilsCopyTo, WithinOneClassCopiesEverythingIntoTheSameInstance) {
  CopySourceRecord from;
  // These values differ from the defaults that the target starts with, so a member that was not
  // copied would show in the comparison.
  from.level = 3;
  from.name = "Tofu";
  from.coins = "few";
  CopySourceRecord to;
  const CopySourceRecord* const target = &to;
  ReflectionUtils::CopyTo(&from, &to);
  EXPECT_EQ(target, &to);
  // Compares the full JSON of both records, so it covers every field that to_json lists.
  EXPECT_EQ(to.ToJson(), from.ToJson());
}

TEST(ReflectionUtilsCopyTo, NullSourceOrTargetThrowsBeforeCopying) {
  CopySourceRecord record;
  // Differs from the default 7, so a record that was reset by the failed calls would be noticed
  // too.
  record.level = 5;
  EXPECT_THROW(ReflectionUtils::CopyTo(nullptr, &record), std::invalid_argument);
  EXPECT_THROW(ReflectionUtils::CopyTo(&record, nullptr), std::invalid_argument);
  EXPECT_EQ(record.level, 5);
}

}  // namespace
}  // namespace corbelin
