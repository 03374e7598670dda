/*
 * Checks the dictionary helpers that copy, merge and turn entries into text, with most of the
 * weight on null inputs and on keys that collide. Collisions are provoked with key types whose map
 * ordering is finer than their equality or text form. Such keys sit side by side in the source map
 * but become duplicates once the helper moves them into its result.
 */
#include "corbelin/utilities/extension/dictionary_extension.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace corbelin {
namespace {

// Equal by id alone; a finer comparer can tell two of them apart by tag.
struct Key {
  int id;
  int tag;
  friend bool operator==(const Key& a, const Key& b) { return a.id == b.id; }
};
// Orders by id and then by tag, so a std::map holds Key{1, 0} and Key{1, 1} as two entries
// although operator== calls them equal.
struct ByIdAndTag {
  bool operator()(const Key& a, const Key& b) const { return std::tie(a.id, a.tag) < std::tie(b.id, b.tag); }
};

}  // namespace
}  // namespace corbelin

// The specialization has to sit outside corbelin and come before the first use of an unordered_map
// keyed by Key. It hashes the id alone because keys that compare equal must have equal hashes;
// mixing in the tag would break that.
template <>
struct std::hash<corbelin::Key> {
  std::size_t operator()(const corbelin::Key& key) const { return std::hash<int>()(key.id); }
};

namespace corbelin {
namespace {

TEST(DictionaryExtensionTest, CopyIsIndependentOfItsSource) {
  std::map<std::string, int> source = {{"a", 1}, {"b", 2}};
  auto copy = DictionaryExtension::Copy(source);
  EXPECT_EQ(copy, (std::unordered_map<std::string, int>{{"a", 1}, {"b", 2}}));
  copy.erase("a");
  copy["c"] = 3;
  source["b"] = 20;
  EXPECT_EQ(source, (std::map<std::string, int>{{"a", 1}, {"b", 20}}));
  EXPECT_EQ(copy, (std::unordered_map<std::string, int>{{"b", 2}, {"c", 3}}));
}

TEST(DictionaryExtensionTest, CopyOfNullIsEmptyAndUsesTheDefaultEquality) {
  const std::map<std::string, int>* missing = nullptr;
  EXPECT_TRUE(DictionaryExtension::Copy(missing).empty());

  // Two entries under the map's own comparer collapse to one key under operator==. Copy reports
  // the duplicate instead of silently dropping 10 or 11.
  const std::map<Key, int, ByIdAndTag> fine = {{Key{1, 0}, 10}, {Key{1, 1}, 11}};
  EXPECT_THROW(DictionaryExtension::Copy(fine), DuplicateKeyError);
}

// A key whose text form is its name alone.
struct Named {
  std::string name;
  int id;
  std::string ToString() const { return name; }
  // Ordering by id lets one map hold two entries that share a name, which the clash case below
  // needs.
  bool operator<(const Named& other) const { return id < other.id; }
};

TEST(DictionaryExtensionTest, MergeKeepsTheEarliestValueOfAKey) {
  using M = std::map<std::string, int>;
  const M source = {{"a", 1}, {"b", 2}};
  const M second = {{"b", 20}, {"c", 30}};
  const M third = {{"c", 300}, {"d", 400}};
  const auto merged = DictionaryExtension::Merge(source, second, third);
  // The first dictionary that has a key wins: b stays 2 rather than 20, and c stays 30 rather than
  // 300.
  EXPECT_EQ(merged, (std::unordered_map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 30}, {"d", 400}}));
  EXPECT_TRUE(DictionaryExtension::Merge<M>(nullptr).empty());
  // Null is accepted both as the source and inside the list of others, and counts as having no
  // entries.
  EXPECT_TRUE(DictionaryExtension::Merge<M>(nullptr, {nullptr}).empty());
  EXPECT_EQ(DictionaryExtension::Merge(source).size(), 2u);
  EXPECT_EQ(DictionaryExtension::Merge(&source, {nullptr, &third}).at("d"), 400);
}

TEST(DictionaryExtensionTest, TextFormsOfKeysAndValues) {
  EXPECT_EQ(DictionaryExtension::ToDebugString(std::map<std::string, int>{}), "{}");
  EXPECT_EQ(DictionaryExtension::ToDebugString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "{a=1,b=2}");
  // A null value prints as nothing after the equals sign, whereas a null dictionary is an error.
  EXPECT_EQ(DictionaryExtension::ToDebugString(std::map<int, std::shared_ptr<int>>{{1, nullptr}}), "{1=}");
  const std::map<int, int>* missing = nullptr;
  EXPECT_THROW(DictionaryExtension::ToDebugString(missing), ArgumentNullError);

  const auto strings = DictionaryExtension::ToStringVals(std::map<int, std::shared_ptr<std::string>>{{1, nullptr}});
  ASSERT_EQ(strings.size(), 1u);
  EXPECT_EQ(strings.at("1"), std::nullopt) << "a null value stays null, not an empty text";
  EXPECT_EQ(DictionaryExtension::ToStringVals(std::map<std::string, double>{{"x", 2.5}}).at("x"), "2.5");
  EXPECT_TRUE((DictionaryExtension::ToStringVals<std::map<int, int>>(nullptr).empty()));

  const auto generic = DictionaryExtension::ToGeneric(std::map<int, bool>{{7, true}});
  EXPECT_TRUE(std::any_cast<bool>(generic.at("7")));
  EXPECT_TRUE((DictionaryExtension::ToGeneric<std::map<int, int>>(nullptr).empty()));
  // Two keys with one text form cannot both be added.
  const std::map<Named, int> clash = {{Named{"same", 1}, 1}, {Named{"same", 2}, 2}};
  EXPECT_THROW(DictionaryExtension::ToGeneric(clash), DuplicateKeyError);
  EXPECT_THROW(DictionaryExtension::ToStringVals(clash), DuplicateKeyError);

  // The entries cover a number, a text, a float and an any that holds nothing. The last gives the
  // same null result as an absent key.
  const std::unordered_map<std::string, std::any> values = {{"n", 3}, {"t", std::string("x")}, {"f", 0.5F}, {"e", std::any()}};
  EXPECT_EQ(DictionaryExtension::TryGetString(values, "n"), "3");
  EXPECT_EQ(DictionaryExtension::TryGetString(values, "t"), "x");
  EXPECT_EQ(DictionaryExtension::TryGetString(values, "f"), "0.5");
  EXPECT_EQ(DictionaryExtension::TryGetString(values, "absent"), std::nullopt) << "null, not an empty text";
  EXPECT_EQ(DictionaryExtension::TryGetString(values, "e"), std::nullopt);
}

}  // namespace
}  // namespace corbelin
