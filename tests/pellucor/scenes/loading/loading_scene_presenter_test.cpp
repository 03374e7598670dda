/*
 * Plays the loading scene through to the main scene and checks what it preloads, in which order,
 * and what a failure does. Tests write tables, stored records and asset faults first, then boot,
 * load, and read back the requested keys, the loaded assets and the log. The first screens are
 * asked for at once and not awaited; the locale is chosen when the data are in, and the cat skin
 * and food textures follow. A preload that fails is logged and never keeps the main scene from
 * loading.
 */
#include "pellucor/scenes/loading/loading_scene_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "halvane/scenes/loading/loading_scene.h"
#include "pellucor/support/game_loading_world.h"
#include "pellucor/support/shipped_tables.h"
#include "platform/scene/scene_manager.h"

namespace pellucor {
namespace {

using platform::LogKind;

// Used alone, this makes a level table without rows.
constexpr const char* kFtcHeader = "Id,QuestionType,QuestionId,InitStarveStat,MaxStarveStat,InitDirtyStat,MaxDirtyStat,FoodTex\n";

// "FtcLevelData" with a row per level in `levels`, food "food_row_<level>".
std::string FtcLevels(const std::vector<int>& levels) {
  std::string csv = kFtcHeader;
  // The food is named after its level, so the requested texture tells which row was read.
  for (int level : levels) csv += std::to_string(level) + ",None,,10,50,100,100,food_row_" + std::to_string(level) + "\n";
  return csv;
}

// Both ends are included; Range(1, 10) gives ten levels.
std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

// The shipped item table with no default cat skin, so nothing chooses one.
std::string ItemsWithoutDefaultSkin() {
  std::string csv = testing::ReadShippedCsv("HalvaneItem");
  const std::string from = "Cat Skin,TRUE";
  // Searches from the start again after each replacement. The loop ends because the replaced text
  // no longer matches; the skins stay in the table and just stop being defaults.
  for (auto at = csv.find(from); at != std::string::npos; at = csv.find(from)) csv.replace(at, from.size(), "Cat Skin,FALSE");
  return csv;
}

// Names a parameterised test after its case. GoogleTest needs these names to be unique and free of
// spaces.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

class LoadingScenePresenterTest : public testing::GameLoadingWorld {
 public:
  void ExpectNothingUnseen() { EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty()); }
  // Tells what is loaded at this moment, whereas Requested lists the keys that were asked for.
  bool LoadedForMain(const std::string& key) const { return assets->LoadedAssets().contains(key); }
};

struct FoodCase {
  int level;
  std::string texture;
};

// GoogleTest finds this by argument lookup and prints the level in place of the raw bytes of the
// case.
void PrintTo(const FoodCase& c, std::ostream* os) { *os << "level " << c.level; }

class FoodTextureTest : public LoadingScenePresenterTest, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(FoodTextureTest, TheFoodOfTheNextFeedingLevelIsPreloaded) {
  const FoodCase& c = GetParam();
  WriteTable("FtcLevelData", FtcLevels(Range(1, 10)));
  StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":)" + std::to_string(c.level) + "}");
  Boot();
  ASSERT_TRUE(LoadToMain());
  // The whole list is compared, so a second food texture, such as that of a neighbouring level,
  // would fail too.
  EXPECT_EQ(Requested("food_"), std::vector<std::string>{c.texture});
  EXPECT_TRUE(LoadedForMain(c.texture));
  ExpectNothingUnseen();
}

// An odd level falls back to the even one below it, and 2 is the lowest: 1 gives 2, 3 gives 2, 4
// gives 4. Level 25 leads to 24, which is past the end of this ten-row table, so the last row, 10,
// is used.
INSTANTIATE_TEST_SUITE_P(Levels, FoodTextureTest,
                         ::testing::Values(FoodCase{1, "food_row_2"}, FoodCase{2, "food_row_2"},
                                           FoodCase{3, "food_row_2"}, FoodCase{4, "food_row_4"},
                                           FoodCase{10, "food_row_10"}, FoodCase{25, "food_row_10"}));

struct SkinCase {
  const char* name;
  bool shippedItems;                 // else no cat skin is a default item
  std::optional<std::string> stored;  // the stored chosen skin
  // Without a value, no skin texture may be requested at all.
  std::optional<std::string> preloaded;
  // Without a value, the log must hold no warning that mentions a cat skin.
  std::optional<std::string> warning;
};

void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.name; }

class CatSkinTest : public LoadingScenePresenterTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(CatSkinTest, TheChosenSkinIsPreloadedAndAMissingOneNeverHoldsTheLoading) {
  const SkinCase& c = GetParam();
  if (!c.shippedItems) WriteTable("HalvaneItem", ItemsWithoutDefaultSkin());
  if (c.stored) StoreRecord("HalvaneInventoryData", R"({"CategoryToChosenItem":{"Cat Skin":")" + *c.stored + R"("}})");
  Boot();
  ASSERT_TRUE(LoadToMain());
  // Compares the full list, so a skin that has left the item table must not even be tried before
  // the default.
  EXPECT_EQ(Requested("skin_"), c.preloaded ? std::vector<std::string>{*c.preloaded} : std::vector<std::string>{});
  if (c.preloaded) {
    EXPECT_TRUE(LoadedForMain(*c.preloaded));
  }
  if (c.warning) {
    EXPECT_TRUE(Logged(LogKind::Warning, *c.warning));
  } else {
    EXPECT_FALSE(Logged(LogKind::Warning, "cat skin"));
  }
  // The food texture still follows.
  EXPECT_EQ(Requested("food_"), std::vector<std::string>{"food_tex_fish"});
  // A missing skin is handled with a warning; an error here would mean the preload step itself had
  // failed.
  EXPECT_FALSE(Logged(LogKind::Error, "[Loading]"));
  ExpectNothingUnseen();
}

INSTANTIATE_TEST_SUITE_P(
    Choices, CatSkinTest,
    ::testing::Values(
        SkinCase{"FirstRunGetsTheDefaultSkin", true, std::nullopt, "skin_default", std::nullopt},
        SkinCase{"StoredSkin", true, "skin_tabby", "skin_tabby", std::nullopt},
        // The default is shown in its place; the stored choice is kept.
        SkinCase{"RemovedSkinShowsTheDefault", true, "skin_gone", "skin_default",
                 "The chosen Cat Skin item skin_gone is not in the item table any more; the choice is kept and "
                 "skin_default is shown in its place"},
        SkinCase{"NoSkinSelected", false, std::nullopt, std::nullopt, std::nullopt},
        SkinCase{"RemovedSkinWithoutADefault", false, "skin_gone", std::nullopt,
                 "The selected cat skin skin_gone cannot be preloaded"}),
    CaseName<SkinCase>);

struct FaultCase {
  const char* name;
  // Runs before the boot, so the broken table, record or asset is in place when the game first
  // reads it.
  std::function<void(LoadingScenePresenterTest&)> arrange;
  LogKind kind;
  std::string logged;
  // Textures that other steps must still ask for, which shows that one failed step does not stop
  // the rest.
  std::vector<std::string> texturesStillRequested;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LoadingFaultTest : public LoadingScenePresenterTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LoadingFaultTest, AFailedPreloadIsLoggedAndTheMainSceneStillLoads) {
  const FaultCase& c = GetParam();
  c.arrange(*this);
  Boot();
  ASSERT_TRUE(LoadToMain());
  EXPECT_TRUE(Logged(c.kind, c.logged));
  for (const std::string& key : c.texturesStillRequested) EXPECT_TRUE(assets->WasRequested(key)) << key;
  EXPECT_EQ(corbelin::CurrentScene::Name, "1.MainScene");
  ExpectNothingUnseen();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LoadingFaultTest,
    ::testing::Values(
        FaultCase{"SkinTextureDoesNotLoad",
                  [](LoadingScenePresenterTest& world) { world.engine.assets.FailKey("skin_default", "broken file"); },
                  LogKind::Error, "[Loading] PreloadCatSkin failed: ", {"food_tex_fish"}},
        FaultCase{"FoodTextureDoesNotLoad",
                  [](LoadingScenePresenterTest& world) { world.engine.assets.FailKey("food_tex_fish", "broken file"); },
                  LogKind::Error, "[Loading] PreloadFoodTexture failed: ", {"skin_default"}},
        FaultCase{"EmptyLevelTable",
                  [](LoadingScenePresenterTest& world) { world.WriteTable("FtcLevelData", kFtcHeader); },
                  LogKind::Warning, "FtcLevelData has no rows", {"skin_default"}},
        FaultCase{"LevelRowMissingBelowTheLast",
                  [](LoadingScenePresenterTest& world) {
                    // Level 4 asks for row 4, but the table has only 2 and 6. Since 4 lies below
                    // the last row this is a gap, and it is reported as an error; the last row
                    // steps in only for levels past the end.
                    world.WriteTable("FtcLevelData", FtcLevels({2, 6}));
                    world.StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":4})");
                  },
                  LogKind::Error, "doesn't contain Id 4", {"skin_default"}},
        FaultCase{"FirstScreenViewDoesNotLoad",
                  [](LoadingScenePresenterTest& world) { world.engine.assets.FailKey("FtcShopScreenView", "no view"); },
                  LogKind::Error, "[Loading] preload of the first screens failed: ", {"skin_default", "food_tex_fish"}}),
    CaseName<FaultCase>);

TEST_F(LoadingScenePresenterTest, TheFirstScreensAreRequestedAtOnceButNotAwaited) {
  Boot();
  const std::vector<std::string> views{"HomeScreenView", "FtcInventoryScreenView", "FtcShopScreenView"};
  // A delay far longer than the loading itself: if the presenter awaited these views, the main
  // scene would not be reached below.
  for (const std::string& view : views) engine.assets.DelayKey(view, 1'000'000);
  engine.scenes.LoadScene("0.LoadingScene");
  ASSERT_TRUE(RunUntil([this] { return MainLoaded(); }));
  EXPECT_FALSE(IsLoaded("0.LoadingScene"));
  for (const std::string& view : views) EXPECT_FALSE(LoadedForMain(view)) << view;

  // Asked at once, in order: before the data were in, which is when the skin
  // is asked for.
  std::vector<std::string> requestedViews;
  // The size of the list stands for "no skin seen yet". Once a skin key is met its index is
  // stored, so a view requested later fails the check: with the skin at 4, a view at 5 is not less
  // than 4.
  std::size_t firstSkin = assets->requested.size();
  for (std::size_t i = 0; i < assets->requested.size(); ++i) {
    const std::string& key = assets->requested[i];
    if (key.starts_with("skin_") && firstSkin == assets->requested.size()) firstSkin = i;
    // The loading scene's own view matches the same text but is not one of the preloaded screens.
    if (key.find("ScreenView") == std::string::npos || key == "LoadingScreenView") continue;
    requestedViews.push_back(key);
    EXPECT_LT(i, firstSkin) << key;
  }
  EXPECT_EQ(requestedViews, views);
  // Fails if no skin was requested, in which case the order checks above would have proved
  // nothing.
  EXPECT_LT(firstSkin, assets->requested.size()) << "the skin was preloaded";

  // The views arrive after the loading presenter is gone.
  for (const std::string& view : views) {
    auto it = assets->GetLoadingAssets().find(view);
    ASSERT_NE(it, assets->GetLoadingAssets().end()) << view;
    // Copied out of the map, so the handle stays usable if completing the load removes its entry.
    platform::AsyncOperationHandle<> handle = it->second;
    handle.WaitForCompletion();
  }
  // Runs frames until the finished views are also listed as loaded, which must still work without
  // the presenter that asked for them.
  ASSERT_TRUE(RunUntil([&] {
    return std::all_of(views.begin(), views.end(), [&](const std::string& view) { return LoadedForMain(view); });
  }));
  ExpectNothingUnseen();
}

struct LocaleCase {
  const char* name;
  std::string stored;
  std::string culture;
  std::string chosen;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LoadingLocaleTest : public LoadingScenePresenterTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LoadingLocaleTest, TheLocaleIsChosenOnceTheDataAreInAndBeforeTheTexturesLoad) {
  const LocaleCase& c = GetParam();
  // Offers both the stored and the device's locale, so the result depends on which is preferred
  // and not on which exists.
  WriteResource("Localization/Locales.json",
                R"({"locales":[{"code":"en-EN","name":"English"},{"code":"fr-FR","name":"French"},)"
                R"({"code":"vi-VN","name":"Vietnamese"}]})");
  platform::Device::SetCultureName(c.culture);
  if (!c.stored.empty()) StoreRecord("LocalizationLocalData", R"({"CurrentLocale":")" + c.stored + R"("})");
  Boot();
  auto locale = Resolve<LocalizationSystem>();
  std::vector<std::string> seen;  // key=locale at each request
  // Notes the locale at the moment of each request, since after the loading only the final one
  // could be seen. A request made before a locale is chosen is noted as "none".
  assets->onRequest = [&](const std::string& key) {
    seen.push_back(key + "=" + (locale->CurrentLocale() ? locale->CurrentLocale()->Code : std::string("none")));
  };
  ASSERT_TRUE(LoadToMain());
  // Gives the locale noted at the first request for the key. Matching the key together with "="
  // keeps a longer key with the same beginning from being taken for it; "skin_default=vi-VN"
  // yields "vi-VN".
  auto seenFor = [&](const std::string& key) {
    for (const std::string& entry : seen) {
      if (entry.rfind(key + "=", 0) == 0) return entry.substr(key.size() + 1);
    }
    return std::string("not requested");
  };
  // The views are asked for before the data are in, so no locale is set yet; the two textures come
  // after the choice.
  EXPECT_EQ(seenFor("HomeScreenView"), "none");
  EXPECT_EQ(seenFor("skin_default"), c.chosen);
  EXPECT_EQ(seenFor("food_tex_fish"), c.chosen);
  // The choice is also written to the player's data, on a first run as well.
  EXPECT_EQ(Resolve<LocalizationLocalData>()->CurrentLocale, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Choices, LoadingLocaleTest,
                         ::testing::Values(LocaleCase{"StoredCodeWins", "vi-VN", "fr-FR", "vi-VN"},
                                           LocaleCase{"FirstRunTakesTheDeviceCulture", "", "fr-FR", "fr-FR"}),
                         CaseName<LocaleCase>);

// The rule on its own, without a table: levels below 2, negative ones included, give 2, and others
// round down to an even number, so 5 gives 4 and 25 gives 24. Falling back to the last row of a
// shorter table is not part of this function.
TEST(LoadingScenePresenterFoodKey, FollowsTheFeedingLevelMetNext) {
  const std::vector<std::pair<int, int>> cases{{-3, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {24, 24}, {25, 24}};
  for (const auto& [level, key] : cases) EXPECT_EQ(LoadingScenePresenter::FoodLevelKey(level), key) << level;
}

}  // namespace
}  // namespace pellucor
