/*
 * Checks how JSON assets are loaded from a resource root: reading of fields, order of hooks,
 * caching, failures, refused paths and search by type. The fixture points Resources at a directory
 * of its own, and the tests write their files there before they load them. Results are read from
 * the returned asset and from two records shared by the whole process: ResourceEvents, which the
 * test types fill from their hooks and readers, and the errors in LogConsole. SetUp therefore
 * clears both records, and TearDown gives up the root.
 */
#include "platform/resources/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log_console.h"
#include "platform/json/json_type_registry.h"
#include "platform/storage/temp_dir.h"

namespace platform {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The hooks run inside Resources::Load and hold no pointer to the fixture, so they report to this
// one list. It outlives a test, which is why SetUp clears it.
std::vector<std::string>& ResourceEvents() {
  static std::vector<std::string> events;
  return events;
}

// A nested serialisable object with an after-read hook, stored as the
// parallel arrays "keys" and "values".
struct IntToBool : SerializationCallbackReceiver {
  std::vector<int> keys;
  std::vector<bool> values;
  std::map<int, bool> live;
  void OnAfterDeserialize() override {
    ResourceEvents().push_back("dictionary after-read");
    // Lists of unequal length leave live empty; without this check a shorter values list would be
    // read past its end.
    if (keys.size() != values.size()) return;
    // A repeated key overwrites the earlier value: keys 1, 2, 1 with true, false, false give {1:
    // false, 2: false}.
    for (std::size_t i = 0; i < keys.size(); ++i) live[keys[i]] = values[i];
  }
};
// Fills the two parallel lists and nothing else; live stays empty until OnAfterDeserialize has
// run.
void from_json(const json& j, IntToBool& d) {
  j.at("keys").get_to(d.keys);
  j.at("values").get_to(d.values);
}

// Typed entries of a configuration asset, as a game configuration holds.
struct IEntry {
  static constexpr bool kJsonPolymorphic = true;
  // The virtual destructor makes the type polymorphic. The dynamic_casts in the tests need that,
  // and so does typeid(*entry) in TestConfig::OnEnable, which would otherwise name IEntry for
  // every entry.
  virtual ~IEntry() = default;
};
struct BlueprintEntry final : IEntry {
  static constexpr std::string_view kTypeName = "Game.BlueprintEntry, Game";
  std::string url;
};
struct AnalyticsEntry final : IEntry {
  static constexpr std::string_view kTypeName = "Game.AnalyticsEntry, Game";
  bool enabled = false;
};
void to_json(json& j, const BlueprintEntry& e) { j = {{"url", e.url}}; }
void from_json(const json& j, BlueprintEntry& e) { j.at("url").get_to(e.url); }
void to_json(json& j, const AnalyticsEntry& e) { j = {{"enabled", e.enabled}}; }
void from_json(const json& j, AnalyticsEntry& e) { j.at("enabled").get_to(e.enabled); }

struct TestConfig : ConfigAsset {
  std::string name;
  IntToBool daily;
  std::vector<std::shared_ptr<IEntry>> entries;
  std::map<std::type_index, std::shared_ptr<IEntry>> byType;  // built at enable

  void OnAfterDeserialize() override { ResourceEvents().push_back("asset after-read " + name); }
  void OnEnable() override {
    ResourceEvents().push_back("enable");
    // typeid looks at the object behind the pointer, so the key is the derived type. emplace keeps
    // the first entry of a type and ignores later ones.
    for (const auto& entry : entries) byType.emplace(typeid(*entry), entry);
  }
};
// Because at() throws on a missing key, an incomplete file fails the load. The name has to be read
// here, since the asset's after-read hook puts it into its event.
void from_json(const json& j, TestConfig& c) {
  j.at("name").get_to(c.name);
  // get_to would call from_json alone; ReadSerialized also runs the hook of the nested object.
  // That is why the dictionary's event comes before "fields read".
  ReadSerialized(j.at("daily"), c.daily);
  j.at("entries").get_to(c.entries);
  ResourceEvents().push_back("fields read");
}

// Another asset type, to show the cache keys on the type as well.
struct OtherConfig : ConfigAsset {
  std::string name;
};
void from_json(const json& j, OtherConfig& c) { j.at("name").get_to(c.name); }

// The enabled flag records whether OnEnable was still called after the earlier hook threw.
struct ThrowingConfig : ConfigAsset {
  bool enabled = false;
  void OnAfterDeserialize() override { throw std::runtime_error("duplicate key"); }
  void OnEnable() override { enabled = true; }
};
void from_json(const json&, ThrowingConfig&) {}

constexpr const char* kConfigText = R"({
  "name": "main",
  "daily": {"keys": [1, 2, 1], "values": [true, false, false]},
  "entries": [
    {"$type": "Game.BlueprintEntry, Game", "url": "https://example.invalid/bp"},
    {"$type": "Game.AnalyticsEntry, Game", "enabled": true}
  ]
})";

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The "$type" text of an entry is looked up among these registered types, and a name that is
    // not there fails the whole load.
    JsonTypeRegistry<IEntry>::Instance().Register<BlueprintEntry>();
    JsonTypeRegistry<IEntry>::Instance().Register<AnalyticsEntry>();
    // This creates the root too. With GameConfigs on disk, a path such as
    // GameConfigs/../../outside leads to a real place in the refusal test.
    std::filesystem::create_directories(root_ / "GameConfigs");
    Resources::SetRoot(root_);
    LogConsole::Instance().Clear();
    ResourceEvents().clear();
  }
  void TearDown() override { Resources::ResetRoot(); }

  // Replaces a file that is already there. The stream is a temporary that closes at the end of its
  // statement, so the text is on disk before the test loads it.
  void Write(const std::filesystem::path& relative, std::string_view text) {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << text;
  }

  static std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& entry : LogConsole::Instance().Entries()) {
      if (entry.kind == LogKind::Error) errors.push_back(entry.text);
    }
    return errors;
  }

  // dir_ must be declared before root_, whose initial value uses it. The root lies one level
  // below, which leaves room inside the temporary directory for files that are outside the root.
  TempDir dir_{"resources-test"};
  std::filesystem::path root_ = dir_.Path() / "resources";
};

TEST_F(ResourcesTest, LoadReadsFieldsThenRunsTheHooksInOrder) {
  Write("GameConfigs/TestConfig.json", kConfigText);
  auto config = Resources::Load<TestConfig>("GameConfigs/TestConfig");
  // Stops the test here on failure, since the lines below dereference config; the logged errors
  // then tell why the load failed.
  ASSERT_NE(config, nullptr) << ::testing::PrintToString(Errors());
  EXPECT_THAT(ResourceEvents(), ElementsAre("dictionary after-read", "fields read",
                                    "asset after-read main", "enable"));
  EXPECT_EQ(config->daily.live, (std::map<int, bool>{{1, false}, {2, false}}));
  ASSERT_EQ(config->byType.size(), 2u);
  const auto& blueprint = dynamic_cast<const BlueprintEntry&>(*config->byType.at(typeid(BlueprintEntry)));
  EXPECT_EQ(blueprint.url, "https://example.invalid/bp");
  EXPECT_TRUE(dynamic_cast<const AnalyticsEntry&>(*config->byType.at(typeid(AnalyticsEntry))).enabled);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ResourcesTest, LoadIsCachedByPathAndType) {
  Write("GameConfigs/TestConfig.json", kConfigText);
  auto first = Resources::Load<TestConfig>("GameConfigs/TestConfig");
  ASSERT_NE(first, nullptr);
  ResourceEvents().clear();
  EXPECT_EQ(Resources::Load<TestConfig>("GameConfigs/TestConfig"), first);
  // A different spelling of the same path must find the same cache entry, so the path is
  // normalised before the lookup.
  EXPECT_EQ(Resources::Load<TestConfig>("./GameConfigs//TestConfig"), first);
  EXPECT_TRUE(ResourceEvents().empty()) << "hooks ran again for a cached asset";

  auto other = Resources::Load<OtherConfig>("GameConfigs/TestConfig");
  ASSERT_NE(other, nullptr);
  // The pointers have unrelated types, so they are compared as plain addresses.
  EXPECT_NE(static_cast<void*>(other.get()), static_cast<void*>(first.get()));

  Resources::ClearCache();
  // first still owns the old asset, so its address cannot be reused and a fresh load must give a
  // different pointer.
  EXPECT_NE(Resources::Load<TestConfig>("GameConfigs/TestConfig"), first);
}

TEST_F(ResourcesTest, FailedLoadsGiveNullAndNameThePathAndTheReason) {
  struct Case {
    const char* path;
    const char* text;  // null: no file
    const char* reason;
  };
  const Case cases[] = {
      {"GameConfigs/Missing", nullptr, "no asset file"},
      {"GameConfigs/Broken", R"({"name": "x",)", "parse error"},
      {"GameConfigs/WrongShape", R"({"name": 5, "daily": {}, "entries": []})", "type must be string"},
      {"GameConfigs/UnknownEntry",
       R"({"name": "x", "daily": {"keys": [], "values": []}, "entries": [{"$type": "System.IO.File, mscorlib"}]})",
       R"(unknown "$type" "System.IO.File, mscorlib")"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the count of one error below belongs to this load alone.
    LogConsole::Instance().Clear();
    if (c.text != nullptr) Write(std::string(c.path) + ".json", c.text);
    EXPECT_EQ(Resources::Load<TestConfig>(c.path), nullptr) << c.path;
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u) << c.path;
    EXPECT_THAT(errors[0], HasSubstr(std::string("\"") + c.path + "\"")) << c.path;
    EXPECT_THAT(errors[0], HasSubstr(c.reason)) << c.path;
  }
  // The events are not cleared between the cases, so this covers all of them. Some after-read
  // events may be present: UnknownEntry reads its "daily" part before its entries fail.
  EXPECT_THAT(ResourceEvents(), ::testing::Not(::testing::Contains("enable")));

  // Failures are not cached: a repaired file loads.
  Write("GameConfigs/Broken.json", kConfigText);
  EXPECT_NE(Resources::Load<TestConfig>("GameConfigs/Broken"), nullptr);
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
  // Files a guard-less loader would reach.
  std::ofstream(dir_.Path() / "outside.json") << R"({"name": "outside"})";
  std::ofstream(dir_.Path() / "outside.txt") << "secret";
  // Has no extension because Load adds ".json" itself, while the file cases append ".txt". Both
  // files exist, so a refusal cannot be mistaken for a missing file.
  const std::string outsideAbsolute = (dir_.Path() / "outside").string();

  struct Case {
    std::string asset;  // for Load
    std::string file;   // for ReadText and Exists
  };
  // The strings with a zero byte are given explicit lengths, 13 and 12, because building them from
  // the literal alone would stop at that byte.
  const Case cases[] = {
      {"../outside", "../outside.txt"},
      {"GameConfigs/../../outside", "GameConfigs/../../outside.txt"},
      {"..", ".."},
      {outsideAbsolute, outsideAbsolute + ".txt"},
      {std::string("GameConfigs\0x", 13), std::string("outside.txt\0", 12)},
      {"", ""},
  };
  for (const Case& c : cases) {
    LogConsole::Instance().Clear();
    EXPECT_EQ(Resources::Load<OtherConfig>(c.asset), nullptr) << c.asset;
    EXPECT_FALSE(Resources::ReadText(c.file).has_value()) << c.file;
    EXPECT_FALSE(Resources::Exists(c.file)) << c.file;
    const auto errors = Errors();
    // Exists answers false without logging, so it adds nothing to the count.
    ASSERT_EQ(errors.size(), 2u) << c.asset;  // the load and the read
    EXPECT_THAT(errors, ::testing::Each(HasSubstr("refused path"))) << c.asset;
  }
  // A dotted name that is not a ".." segment is an ordinary path.
  Write("a..b/c.txt", "fine");
  EXPECT_EQ(Resources::ReadText("a..b/c.txt"), "fine");
}

TEST_F(ResourcesTest, ReadTextAndExistsSeeFilesOnly) {
  Write("Tables/levels.csv", "id,name\n1,first\n");
  EXPECT_EQ(Resources::ReadText("Tables/levels.csv"), "id,name\n1,first\n");
  EXPECT_TRUE(Resources::Exists("Tables/levels.csv"));
  EXPECT_FALSE(Resources::ReadText("Tables/missing.csv").has_value());
  EXPECT_FALSE(Resources::Exists("Tables/missing.csv"));
  EXPECT_FALSE(Resources::Exists("Tables"));
  EXPECT_FALSE(Resources::ReadText("Tables").has_value());
  // For ReadText and Exists a missing file or a directory is an ordinary answer and logs nothing,
  // unlike a missing asset in Load or a refused path.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ResourcesTest, AThrowingHookIsLoggedAndTheAssetStillLoads) {
  Write("GameConfigs/Throwing.json", "{}");
  auto config = Resources::Load<ThrowingConfig>("GameConfigs/Throwing");
  ASSERT_NE(config, nullptr);
  // The exception ends one hook, not the load: OnEnable still runs afterwards.
  EXPECT_TRUE(config->enabled);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr(
                            R"(OnAfterDeserialize of "GameConfigs/Throwing" failed: duplicate key)")));
}

// Uses no fixture, because ResourcesTest sets a root of its own and Root() would then not consult
// the environment.
TEST(ResourcesRootTest, RootComesFromTheEnvironmentElseTheBuild) {
  Resources::ResetRoot();
  const char* saved = std::getenv("ZEPHLY_RESOURCES");
  // Copied at once, because the setenv calls below may invalidate the text that getenv points to.
  // After this line saved is used for nothing but the null test.
  const std::string previous = saved == nullptr ? "" : saved;
  setenv("ZEPHLY_RESOURCES", "/somewhere/else", 1);
  EXPECT_EQ(Resources::Root(), std::filesystem::path("/somewhere/else"));
  setenv("ZEPHLY_RESOURCES", "", 1);
  EXPECT_EQ(Resources::Root(), std::filesystem::path(ZEPHLY_RESOURCES_DIR));
  Resources::SetRoot("/for/tests");
  EXPECT_EQ(Resources::Root(), std::filesystem::path("/for/tests"));
  Resources::ResetRoot();
  if (saved == nullptr) {
    unsetenv("ZEPHLY_RESOURCES");
  } else {
    setenv("ZEPHLY_RESOURCES", previous.c_str(), 1);
  }
}

// [SECTION] Assets found by type

struct TaggedConfig : ConfigAsset {
  // LoadAll<TaggedConfig>() takes no name, so the type itself carries the text that must match
  // "$asset" in a file.
  static constexpr std::string_view kAssetType = "TaggedConfig";
  std::string name;
};
void from_json(const json& j, TaggedConfig& c) { j.at("name").get_to(c.name); }

TEST_F(ResourcesTest, LoadAllFindsTheFilesTaggedWithTheTypeInPathOrder) {
  Write("b/second.json", R"({"$asset": "TaggedConfig", "name": "b"})");
  Write("a/first.json", R"({"$asset": "TaggedConfig", "name": "a"})");
  Write("a/other.json", R"({"$asset": "SomethingElse", "name": "x"})");
  Write("a/untagged.json", R"({"name": "y"})");
  Write("a/broken.json", R"({"$asset": "TaggedConfig", )");
  Write("a/notes.txt", R"({"$asset": "TaggedConfig", "name": "txt"})");
  // The files were written in the opposite order, so the result is sorted. Paths come without
  // ".json" and can be passed to Load as they are. The broken file is left out although its text
  // contains the tag.
  EXPECT_THAT(Resources::PathsOfAssetType("TaggedConfig"), ElementsAre("a/first", "b/second"));

  const auto all = Resources::LoadAll<TaggedConfig>();
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[0]->name, "a");
  EXPECT_EQ(all[1]->name, "b");
  // Loaded as Load would: the same cached instances.
  EXPECT_EQ(Resources::Load<TaggedConfig>("a/first"), all[0]);
}

TEST_F(ResourcesTest, LoadAllSkipsATaggedFileThatDoesNotReadAndSaysWhy) {
  Write("good.json", R"({"$asset": "TaggedConfig", "name": "ok"})");
  // Valid JSON with the right tag, so the search finds it; it fails later, when from_json asks for
  // the absent "name".
  Write("bad.json", R"({"$asset": "TaggedConfig", "nom": "missing name"})");
  const auto all = Resources::LoadAll<TaggedConfig>();
  ASSERT_EQ(all.size(), 1U);
  EXPECT_EQ(all[0]->name, "ok");
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("bad")));
}

}  // namespace
}  // namespace platform
