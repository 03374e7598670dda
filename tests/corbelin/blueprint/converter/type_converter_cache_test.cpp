/*
 * Checks the cell converters by going through the registry. ReadThroughCache and WriteThroughCache
 * ask a new TypeConverterCache for the converter of a type, and a BlueprintError on reading
 * becomes nullopt; ExpectCases runs a table of cells through the reading side. The later tests
 * keep one cache in hand, because they look at its state: converters registered, replaced and
 * removed, and one made converter shared by several threads.
 */
#include "corbelin/blueprint/converter/type_converter_cache.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/json/json_members.h"

namespace test_enums {
enum class Scope { Client = 0, Server = 1, Both = 2, CLI = 3 };
enum class Unlock : unsigned { None = 0, Coin = 1, Ads = 2, Star = 4 };
struct Reward {
  std::string Id;
  int Amount = 0;
};
// at() throws when a member is missing, so {"Id":"a"} fails the cell; ReadIfPresent further down
// lets a missing member keep its default.
inline void from_json(const nlohmann::json& j, Reward& r) {
  j.at("Id").get_to(r.Id);
  j.at("Amount").get_to(r.Amount);
}
// nlohmann::json sorts object keys by default, which is why the written cell starts with "Amount".
inline void to_json(nlohmann::json& j, const Reward& r) { j = nlohmann::json{{"Id", r.Id}, {"Amount", r.Amount}}; }
// Has no JSON functions, so a cell of this type cannot be read until a test registers a converter
// for it.
struct Opaque {
  int x = 0;
};
// ReadThroughCache with the tolerant member reader, as stored records are.
struct Tolerant {
  Scope Where = Scope::Client;
  int Amount = 0;
};
// Absent members keep their defaults, but a member of the wrong JSON type is still refused:
// "Where" takes the number 2 and neither "Both" nor 1.5.
inline void from_json(const nlohmann::json& j, Tolerant& t) {
  platform::ReadIfPresent(j, "Where", t.Where);
  platform::ReadIfPresent(j, "Amount", t.Amount);
}
inline void to_json(nlohmann::json& j, const Tolerant& t) {
  j = nlohmann::json{{"Where", platform::EnumToJson(t.Where)}, {"Amount", t.Amount}};
}
}  // namespace test_enums

// Placed outside the namespaces, hence the qualified enum names. The flags form also reads and
// writes lists such as "Coin, Ads".
CORBELIN_ENUM_NAMES(test_enums::Scope, Client, Server, Both, CLI)
CORBELIN_FLAGS_ENUM_NAMES(test_enums::Unlock, None, Coin, Ads, Star)

namespace corbelin::blueprint {
namespace {

using test_enums::Scope;
using test_enums::Unlock;

// Reads `text` with the registry's converter of T; nullopt when it fails with
// a blueprint error.
template <class T>
std::optional<T> ReadThroughCache(std::string_view text) {
  TypeConverterCache cache;
  try {
    return cache.GetConverter<T>()->ConvertFromString(text);
  } catch (const BlueprintError&) {
    return std::nullopt;
  }
}

template <class T>
std::string WriteThroughCache(const T& value) {
  TypeConverterCache cache;
  return cache.GetConverter<T>()->ConvertToString(value);
}

// One row of a case table: the cell, and the expected value or nullopt for a failure.
template <class T>
struct Case {
  std::string text;
  // When T is itself an optional the levels differ: std::nullopt expects a failure,
  // Opt(std::nullopt) expects a cell that was read and held nothing.
  std::optional<T> expected;
};

template <class T>
void ExpectCases(const std::vector<Case<T>>& cases) {
  for (const auto& c : cases) EXPECT_EQ(ReadThroughCache<T>(c.text), c.expected) << "cell '" << c.text << "'";
}

TEST(CellConverterTest, Integers) {
  // The whole trimmed text must be an integer in range: 2147483648 is one past the largest int,
  // while -2147483648 is the smallest and is read.
  ExpectCases<int>({{"42", 42},
                    {" -7 ", -7},
                    {"+5", 5},
                    {"\t12\r\n", 12},
                    {"", std::nullopt},
                    {"  ", std::nullopt},
                    {"1.5", std::nullopt},
                    {"1e3", std::nullopt},
                    {"12abc", std::nullopt},
                    {"+-1", std::nullopt},
                    {"2147483648", std::nullopt},
                    {"-2147483648", -2147483648}});
  // Out-of-range values fail and do not wrap: 256 is not 0, and -1 is not 255.
  ExpectCases<unsigned char>({{"255", 255}, {"256", std::nullopt}, {"-1", std::nullopt}});
  ExpectCases<long long>({{"9223372036854775807", 9223372036854775807LL}});
  EXPECT_EQ(WriteThroughCache(-12), "-12");
}

TEST(CellConverterTest, FloatsUseTheInvariantSyntaxWhateverTheLocale) {
  // A locale with "," as decimal point must not change anything.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, since the next setlocale call may overwrite the returned string. The locale
  // belongs to the whole process, so it is set back at the end for the tests that follow.
  std::string saved = previous ? previous : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  ExpectCases<float>({{"1.5", 1.5f}, {" -2 ", -2.0f}, {"+0.25", 0.25f}, {"1e2", 100.0f}, {"1,5", std::nullopt},
                      {"", std::nullopt}, {"abc", std::nullopt}});
  ExpectCases<double>({{"0.1", 0.1}, {"-3.25", -3.25}});
  EXPECT_EQ(WriteThroughCache(0.1), "0.1");
  EXPECT_EQ(WriteThroughCache(1.5f), "1.5");
  EXPECT_EQ(ReadThroughCache<double>(WriteThroughCache(1.0 / 3.0)), 1.0 / 3.0);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(CellConverterTest, Booleans) {
  ExpectCases<bool>({{"TRUE", true}, {"false", false}, {" True ", true}, {"1", true}, {"0", false},
                     {"", std::nullopt}, {"2", std::nullopt}, {"yes", std::nullopt}});
  EXPECT_EQ(WriteThroughCache(true), "true");
}

TEST(CellConverterTest, StringsAreKeptAsTheyAre) {
  ExpectCases<std::string>({{"", ""}, {" a b ", " a b "}, {"x,y", "x,y"}});
  // Reading keeps blanks, but a string of nothing except blanks is written as an empty cell;
  // blanks around other text stay.
  EXPECT_EQ(WriteThroughCache(std::string("  ")), "");
  EXPECT_EQ(WriteThroughCache(std::string(" a ")), " a ");
}

TEST(CellConverterTest, EnumsByExactNameOrValue) {
  ExpectCases<Scope>({{"Both", Scope::Both}, {" CLI ", Scope::CLI}, {"1", Scope::Server},
                      {"both", std::nullopt}, {"", std::nullopt}, {"Nope", std::nullopt}});
  EXPECT_EQ(WriteThroughCache(Scope::Both), "Both");
  // The names of a flags cell are combined bit by bit: "Ads,Star" is 2 | 4 = 6. One unknown name
  // fails the whole cell.
  ExpectCases<Unlock>({{"Coin", Unlock::Coin}, {"Coin, Ads", static_cast<Unlock>(3)},
                       {"Ads,Star", static_cast<Unlock>(6)}, {"Coin, Nope", std::nullopt}});
  EXPECT_EQ(WriteThroughCache(static_cast<Unlock>(3)), "Coin, Ads");
  EXPECT_EQ(WriteThroughCache(Unlock::None), "None");
}

TEST(CellConverterTest, ListsAndArrays) {
  using Ints = std::vector<int>;
  ExpectCases<Ints>({{"1,2,3", Ints{1, 2, 3}}, {"", Ints{}}, {"4,5", Ints{4, 5}}, {"1,,3", std::nullopt},
                     {"1, 2", Ints{1, 2}}, {"x", std::nullopt}});
  using Strings = std::vector<std::string>;
  // An empty item is a valid string, so "a,,b" has three items, whereas the same gap fails a list
  // of ints.
  ExpectCases<Strings>({{"a,,b", Strings{"a", "", "b"}}, {"a", Strings{"a"}}});
  EXPECT_EQ(WriteThroughCache(Ints{4, 5}), "4,5");
  EXPECT_EQ(ReadThroughCache<Ints>(WriteThroughCache(Ints{4, 5})), (Ints{4, 5}));
  EXPECT_EQ(WriteThroughCache(std::vector<bool>{true, false}), "true,false");
}

TEST(CellConverterTest, Dictionaries) {
  using Map = std::map<std::string, int>;
  // A repeated key is an error and not an overwrite, wherever the repeat stands. Parts after the
  // value are dropped, so "a:1:9" reads as a = 1; an item without a colon fails.
  ExpectCases<Map>({{"a:1,b:2", Map{{"a", 1}, {"b", 2}}}, {"", Map{}}, {"a:1,a:2", std::nullopt},
                    {"a", std::nullopt}, {"a:x", std::nullopt}, {"a:1:9", Map{{"a", 1}}},
                    // keys out of order, and a repeat that is not the last key
                    {"c:3,a:1,b:2", Map{{"a", 1}, {"b", 2}, {"c", 3}}}, {"b:1,c:2,b:3", std::nullopt}});
  EXPECT_EQ(WriteThroughCache(Map{{"a", 1}, {"b", 2}}), "a:1,b:2");
  using IntMap = std::unordered_map<int, bool>;
  EXPECT_EQ(ReadThroughCache<IntMap>("3:true"), (IntMap{{3, true}}));
}

TEST(CellConverterTest, PairsAndTriples) {
  using Pair = std::pair<std::string, int>;
  ExpectCases<Pair>({{"gold:5", Pair{"gold", 5}}, {"gold", std::nullopt}, {"", Pair{}}, {"gold:x", std::nullopt}});
  EXPECT_EQ(WriteThroughCache(Pair{"gold", 5}), "gold:5");
  using Triple = std::tuple<int, std::string, float>;
  ExpectCases<Triple>({{"1:a:2.5", Triple{1, "a", 2.5f}}, {"1:a", std::nullopt}});
  EXPECT_EQ(WriteThroughCache(Triple{1, "a", 2.5f}), "1:a:2.5");
  using Pairs = std::vector<std::pair<std::string, int>>;
  // The comma splits the list first, then the colon splits each item, so the two separators can be
  // nested.
  EXPECT_EQ(ReadThroughCache<Pairs>("a:1,b:2"), (Pairs{{"a", 1}, {"b", 2}}));
}

TEST(CellConverterTest, Vectors) {
  ExpectCases<glm::vec2>({{"1.5|-2", glm::vec2(1.5f, -2.0f)}, {"", glm::vec2(0.0f)}, {"1", std::nullopt},
                          {"1|x", std::nullopt}, {" 3 | 4 ", glm::vec2(3.0f, 4.0f)}});
  ExpectCases<glm::vec3>({{"1|2|3", glm::vec3(1, 2, 3)}, {"1|2", std::nullopt}});
  // Empty cells part ways here: a plain vec2 reads as zero, an optional one as no value.
  ExpectCases<std::optional<glm::vec2>>({{"", std::optional<glm::vec2>(std::nullopt)},
                                         {"0.5|1", glm::vec2(0.5f, 1.0f)}});
  EXPECT_EQ(WriteThroughCache(glm::vec2(1.5f, -2.0f)), "1.5|-2");
  EXPECT_EQ(ReadThroughCache<glm::vec3>(WriteThroughCache(glm::vec3(0.1f, 2.0f, -3.5f))), glm::vec3(0.1f, 2.0f, -3.5f));
}

TEST(CellConverterTest, OptionalValues) {
  using Opt = std::optional<int>;
  // Only the truly empty cell means no value; a lone blank fails, as it does for a plain int.
  ExpectCases<Opt>({{"", Opt(std::nullopt)}, {"3", Opt(3)}, {" ", std::nullopt}});
  EXPECT_EQ(WriteThroughCache(Opt()), "");
  EXPECT_EQ(WriteThroughCache(Opt(3)), "3");
}

TEST(CellConverterTest, JsonCellsRefuseTypeNames) {
  using test_enums::Reward;
  TypeConverterCache cache;
  auto converter = cache.GetConverter<Reward>();
  Reward reward = converter->ConvertFromString(R"({"Id":"Coin","Amount":5})");
  EXPECT_EQ(reward.Id, "Coin");
  EXPECT_EQ(reward.Amount, 5);
  EXPECT_EQ(converter->ConvertToString(reward), R"({"Amount":5,"Id":"Coin"})");
  // "$type" is refused at the top and nested alike; a missing member and broken JSON fail with the
  // same error type.
  for (std::string_view bad : {R"({"$type":"Evil","Id":"a","Amount":1})", R"({"Id":"a","Amount":1,"x":[{"$type":1}]})",
                               "", "not json", R"({"Id":"a"})", "[1,2"}) {
    EXPECT_THROW(converter->ConvertFromString(bad), ConversionError) << bad;
  }
  try {
    converter->ConvertFromString(R"({"$type":"Evil"})");
  } catch (const ConversionError& error) {
    EXPECT_NE(std::string(error.what()).find("\"$type\" is not accepted"), std::string::npos);
  }
}

// A member the record's own reader refuses fails the cell like any bad JSON.
TEST(CellConverterTest, JsonCellsOfTolerantRecordsFailAsConversionErrors) {
  TypeConverterCache cache;
  auto converter = cache.GetConverter<test_enums::Tolerant>();
  EXPECT_EQ(converter->ConvertFromString(R"({"Where":2})").Where, test_enums::Scope::Both);
  EXPECT_EQ(converter->ConvertFromString("{}").Amount, 0);
  for (std::string_view bad : {R"({"Where":"Both"})", R"({"Where":1.5})", R"({"Amount":"five"})"}) {
    EXPECT_THROW(converter->ConvertFromString(bad), ConversionError) << bad;
  }
}

TEST(CellConverterTest, ConversionErrorNamesTextAndMemberType) {
  TypeConverterCache cache;
  try {
    cache.GetConverter<int>()->ConvertFromString("abc");
    FAIL();
  } catch (const ConversionError& error) {
    // The whole message is compared, so its layout and the printed name of the type cannot change
    // unnoticed.
    EXPECT_EQ(std::string(error.what()), "The conversion cannot be performed.\n    Text: 'abc'\n    MemberType: int\n");
  }
}

TEST(CellConverterTest, SetsAndTypesWithoutConverterFail) {
  TypeConverterCache cache;
  EXPECT_THROW(cache.GetConverter<std::set<std::string>>()->ConvertFromString("a"), ConversionError);
  try {
    cache.GetConverter<std::set<int>>()->ConvertToString({});
  } catch (const ConversionError& error) {
    EXPECT_NE(std::string(error.what()).find("Converting IEnumerable types is not supported"), std::string::npos);
  }
  EXPECT_THROW(cache.GetConverter<test_enums::Opaque>()->ConvertFromString("{}"), ConversionError);
}

// A converter a subsystem registers for its own type (the colour converter, say).
class OpaqueConverter final : public TypeConverter<test_enums::Opaque> {
 public:
  explicit OpaqueConverter(int offset) : offset_(offset) {}
  test_enums::Opaque ConvertFromString(std::string_view text) const override {
    // The text's length plus the offset shows which instance answered: "abc" gives 3 with offset 0
    // and 103 with offset 100.
    return {static_cast<int>(text.size()) + offset_};
  }
  std::string ConvertToString(const test_enums::Opaque& value) const override { return std::to_string(value.x); }

 private:
  int offset_;
};

TEST(TypeConverterCacheTest, AddConverterReplacesAndReachesCompositesMadeLater) {
  using test_enums::Opaque;
  TypeConverterCache cache;
  // A list made before the registration uses the fallback...
  EXPECT_THROW(cache.GetConverter<std::vector<Opaque>>()->ConvertFromString("ab"), ConversionError);
  // After this call a request for the list must no longer give the converter made above, which
  // still holds the fallback.
  cache.AddConverter<Opaque>(std::make_shared<OpaqueConverter>(0));
  EXPECT_EQ(cache.GetConverter<Opaque>()->ConvertFromString("abc").x, 3);
  // ...and the one made after it uses the new converter.
  EXPECT_EQ(cache.GetConverter<std::vector<Opaque>>()->ConvertFromString("ab,c")[1].x, 1);
  cache.AddConverter<Opaque>(std::make_shared<OpaqueConverter>(100));
  EXPECT_EQ(cache.GetConverter<Opaque>()->ConvertFromString("abc").x, 103);
  EXPECT_EQ(cache.GetConverter<std::vector<Opaque>>()->ConvertFromString("ab")[0].x, 102);
  cache.RemoveConverter(typeid(Opaque));
  cache.RemoveConverter(typeid(Opaque));
  EXPECT_THROW(cache.GetConverter<Opaque>()->ConvertFromString("a"), ConversionError);
  // An int converter can be replaced too.
  cache.AddConverter<int>(std::make_shared<IntegerConverter<int>>());
  EXPECT_EQ(cache.GetConverter<int>()->ConvertFromString("9"), 9);
}

TEST(TypeConverterCacheTest, RefusesNullOrMismatchedConverters) {
  TypeConverterCache cache;
  // This overload takes the type as a run-time value, so the compiler cannot catch a float
  // converter registered for int; the check is made in the call.
  EXPECT_THROW(cache.AddConverter(typeid(int), nullptr), std::invalid_argument);
  EXPECT_THROW(cache.AddConverter(typeid(int), std::make_shared<FloatConverter<float>>()), std::invalid_argument);
}

TEST(TypeConverterCacheTest, MadeConvertersAreKeptAndSharedAcrossThreads) {
  TypeConverterCache cache;
  using Map = std::map<std::string, std::vector<int>>;
  // One slot for each thread, sized in advance, so the threads write without a lock; the slots are
  // read after the joins.
  std::vector<ConverterPtr<Map>> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&, i] {
      for (int n = 0; n < 200; ++n) seen[i] = cache.GetConverter<Map>();
    });
  for (auto& t : threads) t.join();
  // Pointers are compared: 1600 requests raced for one map type, and the last result of each
  // thread must be the same object.
  for (const auto& converter : seen) EXPECT_EQ(converter, seen[0]);
  EXPECT_EQ(cache.Find(typeid(Map)), seen[0]);
}

}  // namespace
}  // namespace corbelin::blueprint
