/*
 * Checks GetOrAdd: a lookup that runs the factory on a miss, stores the result and returns a
 * reference to the stored value. The tests count factory calls to tell a hit from a miss, then
 * cover null results, a throwing factory and a factory that changes the dictionary itself.
 */
#include "corbelin/utilities/extension/dictionary_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace corbelin {
namespace {

TEST(DictionaryExtensionsTest, GetOrAddCallsTheFactoryOnlyForAnAbsentKey) {
  std::unordered_map<std::string, int> dictionary = {{"present", 5}};
  int calls = 0;
  auto factory = [&calls] {
    ++calls;
    return 9;
  };
  EXPECT_EQ(DictionaryExtensions::GetOrAdd(dictionary, "present", factory), 5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(DictionaryExtensions::GetOrAdd(dictionary, "absent", factory), 9);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(DictionaryExtensions::GetOrAdd(dictionary, "absent", factory), 9);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dictionary.size(), 2u);

  // The returned reference is the stored value.
  DictionaryExtensions::GetOrAdd(dictionary, "absent", factory) = 11;
  EXPECT_EQ(dictionary.at("absent"), 11);
}

TEST(DictionaryExtensionsTest, AnEmptyResultIsStoredLikeAnyOther) {
  std::map<int, std::shared_ptr<int>> dictionary;
  EXPECT_EQ(DictionaryExtensions::GetOrAdd(dictionary, 1, [] { return std::shared_ptr<int>(); }), nullptr);
  // The null pointer was stored under key 1, so the next call finds the key and leaves its factory
  // alone. Presence is decided by the key, not by the value.
  ASSERT_EQ(dictionary.count(1), 1u);
  int calls = 0;
  DictionaryExtensions::GetOrAdd(dictionary, 1, [&calls] {
    ++calls;
    return std::make_shared<int>(1);
  });
  EXPECT_EQ(calls, 0) << "a stored null counts as present";
}

TEST(DictionaryExtensionsTest, FailuresOfTheFactoryAndItsOwnAddReachTheCaller) {
  std::unordered_map<int, int> dictionary;
  EXPECT_THROW(DictionaryExtensions::GetOrAdd(dictionary, 1, []() -> int { throw std::runtime_error("no"); }),
               std::runtime_error);
  // The factory runs before anything is inserted, so its failure leaves no half-made entry for key
  // 1.
  EXPECT_TRUE(dictionary.empty());

  try {
    // The lookup misses and the factory then adds key 2 itself, so storing the returned 30 meets
    // an existing key. The add fails rather than overwriting 20.
    DictionaryExtensions::GetOrAdd(dictionary, 2, [&dictionary] {
      dictionary.emplace(2, 20);
      return 30;
    });
    FAIL() << "expected the duplicate-key error";
  } catch (const DuplicateKeyError& e) {
    EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: 2");
  }
  EXPECT_EQ(dictionary.at(2), 20) << "the factory's own entry stays";
}

}  // namespace
}  // namespace corbelin
