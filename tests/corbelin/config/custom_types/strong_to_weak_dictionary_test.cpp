/*
 * Tests a dictionary that does not keep its values alive. When a value dies, its entry stays until
 * a sweep: it still counts in Count() and blocks Add, but TryGetValue, Values and Pairs pass over
 * it. After CollectionEpoch::Collect(), the next Put or Remove sweeps, while CullDeadEntries
 * sweeps at once.
 */
#include "corbelin/config/custom_types/strong_to_weak_dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corbelin {
namespace {

using Dictionary = StrongToWeakDictionary<std::string, int>;

TEST(StrongToWeakDictionaryTest, ValuesAreHeldWeaklyAndDeadEntriesGoAfterACollection) {
  Dictionary dictionary;
  auto kept = std::make_shared<int>(1);
  auto dropped = std::make_shared<int>(2);
  dictionary.Add("kept", kept);
  dictionary.Add("dropped", dropped);
  // This was the last owner, so the value dies here while its entry stays in the dictionary.
  dropped.reset();

  std::shared_ptr<int> value;
  EXPECT_FALSE(dictionary.TryGetValue("dropped", value)) << "dead, but still there";
  EXPECT_EQ(value, nullptr);
  EXPECT_EQ(dictionary.Count(), 2);
  EXPECT_EQ(dictionary.Values().size(), 1u);
  EXPECT_THROW(dictionary.Add("dropped", kept), DuplicateKeyError) << "a dead entry still holds its key";
  // The three counted entries are "kept", the dead "dropped" and "other".
  dictionary.Put("other", kept);
  EXPECT_EQ(dictionary.Count(), 3) << "no collection yet: no sweep";

  platform::CollectionEpoch::Collect();
  EXPECT_FALSE(dictionary.Remove("dropped")) << "the sweep before the removal took it";
  EXPECT_EQ(dictionary.Count(), 2);
  EXPECT_TRUE(dictionary.Remove("other"));
  EXPECT_FALSE(dictionary.TryGetValue("other", value));
  EXPECT_EQ(value, nullptr);
}

// Put stores before its sweep, so a dead entry it replaces lives on with the
// new value even when that Put is the one that sweeps.
TEST(StrongToWeakDictionaryTest, PutOverADeadEntryNotYetSweptRevivesIt) {
  for (const bool collectedFirst : {false, true}) {
    SCOPED_TRACE(collectedFirst ? "the Put sweeps" : "no sweep due");
    Dictionary dictionary;
    auto old = std::make_shared<int>(1);
    dictionary.Put("cat", old);
    auto other = std::make_shared<int>(5);
    dictionary.Put("gone", other);
    // Both values die, but just "cat" is stored again below, so "gone" shows whether a sweep took
    // place: the count is 1 with one and 2 without.
    old.reset();
    other.reset();
    if (collectedFirst) platform::CollectionEpoch::Collect();
    auto fresh = std::make_shared<int>(2);
    dictionary.Put("cat", fresh);
    std::shared_ptr<int> value;
    EXPECT_TRUE(dictionary.TryGetValue("cat", value));
    EXPECT_EQ(value, fresh);
    EXPECT_EQ(dictionary.Count(), collectedFirst ? 1 : 2) << "only the other dead entry goes, and only in a sweep";
  }
}

TEST(StrongToWeakDictionaryTest, AStoredNullIsAlwaysAliveAndAnExplicitCullSweepsNow) {
  Dictionary dictionary;
  dictionary.Put("null", nullptr);
  auto gone = std::make_shared<int>(3);
  dictionary.Put("gone", gone);
  gone.reset();
  // Starts out non-null, so the null found afterwards must have been written by TryGetValue.
  std::shared_ptr<int> value = std::make_shared<int>(0);
  EXPECT_TRUE(dictionary.TryGetValue("null", value));
  EXPECT_EQ(value, nullptr);
  ASSERT_EQ(dictionary.Pairs().size(), 1u);
  EXPECT_EQ(dictionary.Pairs()[0].first, "null");

  dictionary.CullDeadEntries();
  EXPECT_EQ(dictionary.Count(), 1);
  platform::CollectionEpoch::Collect();
  // This Put follows a collection and therefore sweeps; "null" and "again" both remain.
  dictionary.Put("again", nullptr);
  EXPECT_EQ(dictionary.Count(), 2) << "no sweep removes a stored null";

  Dictionary empty;
  EXPECT_TRUE(empty.Pairs().empty());
  EXPECT_TRUE(empty.Values().empty());
  // Keys of pointer type make a null key possible. The key is what gets refused, since null values
  // are accepted above.
  StrongToWeakDictionary<std::shared_ptr<int>, int> pointerKeys;
  EXPECT_THROW(pointerKeys.Put(nullptr, nullptr), ArgumentNullError);
}

}  // namespace
}  // namespace corbelin
