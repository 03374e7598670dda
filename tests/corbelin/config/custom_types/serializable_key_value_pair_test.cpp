/*
 * Covers a key and value pair with its own JSON form, and the helpers that convert single pairs
 * and whole sequences to and from std::pair. The sequence helpers are lazy: they read nothing when
 * called and open their source again for each pass. When given a pointer they return an optional,
 * which is empty if the pointer is null.
 */
#include "corbelin/config/custom_types/serializable_key_value_pair.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace corbelin {
namespace {

using nlohmann::json;
using Ext = SerializableKeyValuePairExtension;

TEST(SerializableKeyValuePairTest, ConvertsToAndFromStandardPairs) {
  const auto pair = Ext::ToSerializableKeyValuePair(std::pair<std::string, int>{"gold", 3});
  EXPECT_EQ(pair.Key(), "gold");
  EXPECT_EQ(pair.Value(), 3);
  EXPECT_EQ(pair.ToKeyValuePair(), (std::pair<std::string, int>{"gold", 3}));

  SerializableKeyValuePair<std::string, int> edited("a", 1);
  edited.SetKey("b");
  edited.SetValue(2);
  EXPECT_EQ(edited.ToKeyValuePair(), (std::pair<std::string, int>{"b", 2}));
}

TEST(SerializableKeyValuePairTest, StoresKeyAndValueFields) {
  const StringStringKeyValuePair pair("lang", "en");
  EXPECT_EQ(json(pair), json::parse(R"({"key": "lang", "value": "en"})"));
  const auto back = json::parse(R"({"key": "lang", "value": "fr"})").get<StringStringKeyValuePair>();
  EXPECT_EQ(back.ToKeyValuePair(), (std::pair<std::string, std::string>{"lang", "fr"}));
  const auto partial = json::parse(R"({"value": 4})").get<SerializableKeyValuePair<std::string, int>>();
  EXPECT_EQ(partial.ToKeyValuePair(), (std::pair<std::string, int>{"", 4})) << "a missing field keeps its default";
  EXPECT_ANY_THROW(json::parse(R"([1, 2])").get<StringStringKeyValuePair>());
}

TEST(SerializableKeyValuePairTest, SequenceConversionsAreLazyAndKeepOrder) {
  int made = 0;
  // The opener counts how often the source is opened. The inner sequence is a temporary, so the
  // enumerator it returns has to remain usable after that sequence is gone.
  const Seq<std::pair<std::string, int>> source(typename Seq<std::pair<std::string, int>>::Opener([&made] {
    ++made;
    return Seq<std::pair<std::string, int>>({{"b", 2}, {"a", 1}, {"b", 3}}).GetEnumerator();
  }));
  const auto pairs = Ext::ToSerializableKeyValuePairs(source);
  EXPECT_EQ(made, 0) << "nothing is read at call time";

  // The key "b" appears twice in the result: these are sequences, so repeated keys are neither
  // merged nor sorted.
  EXPECT_EQ(Ext::Keys(pairs).ToList(), (std::vector<std::string>{"b", "a", "b"}));
  EXPECT_EQ(Ext::Values(pairs).ToList(), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(Ext::ToKeyValuePairs(pairs).ToList(), source.ToList());
  // The four openings are Keys, Values, ToKeyValuePairs, and the direct source.ToList() on the
  // expected side.
  EXPECT_EQ(made, 4) << "each pass reads its input anew";

  const Seq<StringStringKeyValuePair> derived({StringStringKeyValuePair("k", "v")});
  EXPECT_EQ(Ext::Keys(derived).ToList(), std::vector<std::string>{"k"});
}

TEST(SerializableKeyValuePairTest, NullInputsGiveNoSequence) {
  // The null pointer needs a full type, because the helpers could not deduce key and value types
  // from a bare nullptr.
  const Seq<SerializableKeyValuePair<std::string, int>>* none = nullptr;
  EXPECT_FALSE(Ext::Keys(none).has_value());
  EXPECT_FALSE(Ext::Values(none).has_value());
  EXPECT_FALSE(Ext::ToKeyValuePairs(none).has_value());
  const Seq<std::pair<std::string, int>>* noPairs = nullptr;
  EXPECT_FALSE(Ext::ToSerializableKeyValuePairs(noPairs).has_value());

  const Seq<SerializableKeyValuePair<std::string, int>> empty;
  // An empty sequence is not a null one: the optional holds a value, and its list has no items.
  const auto keys = Ext::Keys(&empty);
  ASSERT_TRUE(keys.has_value());
  EXPECT_TRUE(keys->ToList().empty());
}

}  // namespace
}  // namespace corbelin
