#include "corbelin/utilities/extension/dictionary_extension.h"

#include <gtest/gtest.h>

#include <functional>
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
struct ByIdAndTag {
  bool operator()(const Key& a, const Key& b) const { return std::tie(a.id, a.tag) < std::tie(b.id, b.tag); }
};

}  // namespace
}  // namespace corbelin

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

  const std::map<Key, int, ByIdAndTag> fine = {{Key{1, 0}, 10}, {Key{1, 1}, 11}};
  EXPECT_THROW(DictionaryExtension::Copy(fine), DuplicateKeyError);
}

}  // namespace
}  // namespace corbelin
