// The screens with the shared header and the cat's life-stat header: the
// age and its flying icon after a level, the heaven and hell bars after a
// story ending, the claim-ending button of a full bar, the portrait, the
// language switch, the settings button and the live coin counter.

#include "pellucor/main/ui/base/tovrelle_stat_screen_presenter.h"

#include <gtest/gtest.h>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/ui/base/header_view_templates.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "pellucor/support/widget_world.h"

namespace pellucor {
namespace {

class StatScreenView : public platform::Cloneable<StatScreenView, TovrelleStatScreenView> {};

class StatScreenPresenter : public TovrelleStatScreenPresenter<StatScreenView> {
 public:
  // The fixture registers its object builder under this same name, and the name also turns up as
  // the last part of screen_name in the tracked button click. Changing it here means changing it
  // in those places too.
  static constexpr corbelin::ScreenInfo<StatScreenPresenter> kScreenInfo{"StatScreenView"};
  using TovrelleStatScreenPresenter::TovrelleStatScreenPresenter;
};

// Boots the widget world with one extra screen. The builder is registered before BootWidgets, and
// the three services are resolved after it. The tests set flags on the same handler that the
// presenter reads when the screen opens.
class StatScreenTest : public testing::WidgetWorld {
 protected:
  StatScreenTest() {
    // The view is assembled in code: AddLifeStatHeader gets the root and the freshly added view
    // component together, so that the header's parts can be wired into the view. The intro is kept
    // to 0.1 so that opening costs few frames.
    engine.assets.RegisterObjectBuilder("StatScreenView", []() -> platform::GameObject& {
      platform::GameObject& root = corbelin::view_template::ViewRoot("StatScreenView", 0.1, false);
      AddLifeStatHeader(root, root.AddComponent<StatScreenView>());
      return root;
    });
    BootWidgets();
    provider = Resolve<ScreenProvider>();
    handler = Resolve<UpdateCatStatHandler>();
    misc = Resolve<GameplayMiscParamBlueprint>();
  }

  std::shared_ptr<StatScreenPresenter> OpenStatScreen() {
    auto screen = Await(provider->ShowScreen<StatScreenPresenter>());
    EXPECT_TRUE(screen);
    return screen;
  }
  // The expected text comes from the same conversion the game uses, run in whatever language is
  // current at the time of the call. The tests therefore compare ages without spelling out any
  // localized wording.
  std::string Age(int months) { return Await(ExtensionMethods::MonthToAge(months)); }
  static std::string AgeText(const StatScreenPresenter& screen) { return screen.View()->AgeText()->GetText(); }
  static platform::Slider& Bar(TovrellePointItemView* item) { return *item->lifePointSlider; }

  std::shared_ptr<ScreenProvider> provider;
  std::shared_ptr<UpdateCatStatHandler> handler;
  std::shared_ptr<GameplayMiscParamBlueprint> misc;
};

TEST_F(StatScreenTest, AfterALevelTheOldAgeShowsTheIconFliesThenTheNewAgeShowsOnlyOnce) {
  // The first number is the cat's age in months; the next two are its heaven and hell points.
  AdoptCat(15, 0, 0);
  handler->SetCanUpdateCatAge(true);
  auto screen = OpenStatScreen();
  // The cat already has its 15 months, so the old age has to be worked out by taking the level's
  // MonthToAdd off again.
  EXPECT_EQ(AgeText(*screen), Age(15 - misc->MonthToAdd)) << "the age before this level's months";
  // The flag is used up by the time the screen is open, before the icon has landed. That is what
  // keeps the second open below from playing the animation again.
  EXPECT_FALSE(handler->CanUpdateCatAge());
  ASSERT_TRUE(RunUntil([&] { return AgeText(*screen) == Age(15); }));
  EXPECT_EQ(engine.assets.LoadCount("AgeTextItemVfx"), 1) << "one age icon flew";

  Await(screen->CloseViewAsync());
  screen = OpenStatScreen();
  EXPECT_EQ(AgeText(*screen), Age(15)) << "a second open shows the age at once";
  // 120 frames are two seconds at 60 frames a second, enough for a wrongly started icon to be
  // loaded and counted.
  Frame(120);
  EXPECT_EQ(engine.assets.LoadCount("AgeTextItemVfx"), 1) << "and flies nothing";
  ExpectNothingUnseen();
}

// One story ending and which of the two bars gets flying icons from it. A bar marked false is
// expected to move straight away.
struct EndingCase {
  CutSceneOption option;
  bool heavenFlies;
  bool hellFlies;
};

class StatScreenEndingTest : public StatScreenTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(StatScreenEndingTest, TheEndingFliesItsIconsOnceAndEachBarMovesAfterItsOwnIcons) {
  const EndingCase c = GetParam();
  // A bar is full at 20 points here: 10 heaven points fill it to 10 / 20 = 0.5 and 5 hell points
  // to 5 / 20 = 0.25, the two end values awaited below.
  AdoptCat(0, 10, 5);
  handler->SetLastCutSceneOption(c.option);
  // Both the option and this flag must be set before the screen opens, because the opening reads
  // them and clears the flag.
  handler->SetCanUpdateTovrelleStat(true);
  auto screen = OpenStatScreen();
  EXPECT_FALSE(handler->canUpdateTovrelleStat) << "cleared right after both started";
  platform::Slider& heaven = Bar(screen->View()->HeavenLifePointItem());
  platform::Slider& hell = Bar(screen->View()->HellLifePointItem());
  // A bar whose icons fly waits for them (still at 0); the other has moved.
  EXPECT_EQ(heaven.Value() > 0, !c.heavenFlies);
  EXPECT_EQ(hell.Value() > 0, !c.hellFlies);
  // Comparing floats exactly works because 0.5 and 0.25 have exact binary forms and a bar finishes
  // on its target value, not near it.
  ASSERT_TRUE(RunUntil([&] { return heaven.Value() == 0.5F && hell.Value() == 0.25F; }));
  EXPECT_EQ(engine.assets.LoadCount("HeavenLifeStatItemVfx"), c.heavenFlies ? 1 : 0);
  EXPECT_EQ(engine.assets.LoadCount("HellLifeStatItemVfx"), c.hellFlies ? 1 : 0);

  // Later opens fly nothing: both bars move at once.
  Await(screen->CloseViewAsync());
  // More points than before, 16 / 20 = 0.8 and 8 / 20 = 0.4, so a value above the old 0.5 and 0.25
  // proves that the bar has moved. The slider references taken before the close are read again
  // after the reopen, which relies on the view object being kept.
  AdoptCat(0, 16, 8);
  screen = OpenStatScreen();
  EXPECT_GT(heaven.Value(), 0.5F);
  EXPECT_GT(hell.Value(), 0.25F);
  ExpectNothingUnseen();
}

// Good sends icons to heaven, Bad to hell and Hybrid to both, so each bar is seen both waiting and
// moving at once.
INSTANTIATE_TEST_SUITE_P(Endings, StatScreenEndingTest,
                         ::testing::Values(EndingCase{CutSceneOption::Good, true, false},
                                           EndingCase{CutSceneOption::Bad, false, true},
                                           EndingCase{CutSceneOption::Hybrid, true, true}));

TEST_F(StatScreenTest, ABarMovesLinearlyOverHalfASecondFromZeroOnAFirstOpen) {
  AdoptCat(0, 10, 0);
  auto screen = OpenStatScreen();
  platform::Slider& heaven = Bar(screen->View()->HeavenLifePointItem());
  // Under way during the intro; from here a steady 1 per second.
  const float early = heaven.Value();
  EXPECT_GT(early, 0.0F);
  // The upper limit leaves room for the next step: six frames add 0.1, and from below 0.4 that
  // stays short of the 0.5 target, where the bar would stop and spoil the measured speed.
  EXPECT_LT(early, 0.4F);
  Frame(6);
  EXPECT_NEAR(heaven.Value() - early, 0.1F, 0.001F);
  // With the six frames before, this makes 36 frames or 0.6 seconds, longer than the whole
  // half-second move, so the bar must be resting on its target.
  Frame(30);
  EXPECT_FLOAT_EQ(heaven.Value(), 0.5F);
}

TEST_F(StatScreenTest, AFullBarShowsTheClaimButtonWhichOnlyClicksAndTracks) {
  // Heaven is filled to whatever maximum the blueprint holds, while a single hell point leaves the
  // other item in its ordinary bar state for comparison.
  AdoptCat(0, misc->MaxTovrelleStat, 1);
  auto screen = OpenStatScreen();
  TovrellePointItemView* heaven = screen->View()->HeavenLifePointItem();
  TovrellePointItemView* hell = screen->View()->HellLifePointItem();
  // The swap from bar to button is checked after 40 frames, since the bar needs 30 to fill.
  Frame(40);
  EXPECT_FALSE(heaven->lifePointSlider->GetGameObject().ActiveSelf());
  // A visible button needs its parents switched on as well, hence ActiveInHierarchy; for the
  // hidden one below its own switch being off is enough.
  ASSERT_TRUE(heaven->ClaimEndingButton()->GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(hell->lifePointSlider->GetGameObject().ActiveSelf());
  EXPECT_FALSE(hell->ClaimEndingButton()->GetGameObject().ActiveSelf());

  // Opening the screen may have left sounds and events behind, so both records are emptied to hold
  // just what the click causes.
  audio->sounds.clear();
  analytics->events.clear();
  heaven->ClaimEndingButton()->OnPointerClick({});
  EXPECT_EQ(audio->sounds, std::vector<std::string>{"click_button"});
  EXPECT_EQ(analytics->events, std::vector<std::string>{
                                   R"(ButtonClick {"screen_name":"1.MainScene/StatScreenView","name":"ClaimEndingButton"})"});
  EXPECT_EQ(provider->CurrentActiveScreen(), screen) << "nothing else happens";
}

TEST_F(StatScreenTest, ALanguageChangeRewritesTheAgeAtOnceWithoutAnIcon) {
  AdoptCat(25, 0, 0);
  auto screen = OpenStatScreen();
  // A marker text no age can produce: if the label shows an age afterwards, the language change
  // must have written it.
  screen->View()->AgeText()->SetText("stale");
  // Raised on purpose. Had the language change gone through the same steps as an opening, the flag
  // would have been cleared and the old age shown first.
  handler->SetCanUpdateCatAge(true);
  Resolve<LocalizationSystem>()->SetCurrentLocale(platform::Locale{"fr-FR", "Francais"});
  // Age runs after the locale has changed, so the expected text is already in the new language.
  EXPECT_EQ(AgeText(*screen), Age(25));
  EXPECT_TRUE(handler->CanUpdateCatAge()) << "no age animation played";

  // Closed, the screen no longer listens.
  Await(screen->CloseViewAsync());
  screen->View()->AgeText()->SetText("closed");
  Resolve<LocalizationSystem>()->SetCurrentLocale(platform::Locale{"en-EN", "English"});
  EXPECT_EQ(AgeText(*screen), "closed");
}

TEST_F(StatScreenTest, ThePortraitShowsTheSkinTheCatWears) {
  auto inventory = Resolve<halvane::HalvaneInventoryDataController>();
  const std::optional<std::string> skin = inventory->GetCurrentItemSelected(std::string(ShopCategoryId::CatSkin));
  ASSERT_TRUE(skin) << "the shipped items give the cat a default skin";
  // The portrait is looked up as "portrait_" plus the skin's id, so the sprite must be registered
  // under that name before the screen opens.
  engine.assets.RegisterAsset("portrait_" + *skin, std::make_shared<platform::Sprite>(
                                                       "portrait", std::make_shared<platform::Texture>("p", 1, 1)));
  AdoptCat(0, 0, 0);
  auto screen = OpenStatScreen();
  ASSERT_TRUE(RunUntil([&] { return screen->View()->CatPortraitImage()->avatarImage->GetSprite() != nullptr; }));
  EXPECT_EQ(screen->View()->CatPortraitImage()->avatarImage->GetSprite()->Name(), "portrait");
}

TEST_F(StatScreenTest, TheSettingsButtonOpensTheSettingsPopupOverTheScreenAndTheCoinCounterIsLive) {
  AdoptCat(0, 0, 0);
  auto screen = OpenStatScreen();
  halvane::HalvaneCurrencyView* coins = screen->View()->CurrencyView();
  ASSERT_TRUE(coins->IsInjected());
  auto inventory = Resolve<halvane::HalvaneInventoryDataController>();
  EXPECT_EQ(coins->currencyValueText->GetText(), std::to_string(inventory->GetCurrencyValue()));

  screen->View()->SettingButton()->OnPointerClick({});
  ASSERT_TRUE(RunUntil([&] {
    // The popup is recognised by its type: the cast gives null as long as another presenter is the
    // active screen.
    return std::dynamic_pointer_cast<SettingPopupPresenter>(provider->CurrentActiveScreen()) != nullptr;
  }));
  EXPECT_EQ(screen->ScreenStatus(), corbelin::ScreenStatus::Opened) << "a popup leaves the screen open";
  EXPECT_EQ(ads->mrecShows, 1) << "the settings popup asks for its medium rectangle";
}

}  // namespace
}  // namespace pellucor
