// The template's small utilities: roulettes and weighted picks, the effect
// tweens, reward counters on labels, item icons, device grades and the
// projectile velocity.

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "corbelin/asset_library/game_assets.h"
#include "halvane/extension/game_asset_util.h"
#include "halvane/extension/halvane_extension.h"
#include "halvane/extension/localization_helper.h"
#include "halvane/extension/performance_util.h"
#include "halvane/extension/string_to_text_dictionary.h"
#include "halvane/extension/ui_fx_tween.h"
#include "platform/core/device.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"
#include "platform/localization/localization.h"
#include "support/log_services.h"

namespace halvane {
namespace {

// Gives each test a fresh engine driven by a manual clock, so time moves only when Step is called.
// The device values and the log console are shared between tests and are therefore reset here, the
// device once more on the way out.
class TemplateUtilitiesTest : public ::testing::Test {
 protected:
  TemplateUtilitiesTest() {
    platform::Device::Reset();
    platform::LogConsole::Instance().Clear();
    engine.loop.SetFixedDeltaTime(0);
  }
  ~TemplateUtilitiesTest() override { platform::Device::Reset(); }
  // Advances frames * dt seconds; the default frame is a tenth of a second.
  void Step(int frames, double dt = 0.1) { engine.loop.StepFrames(frames, dt); }
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

TEST_F(TemplateUtilitiesTest, ARouletteTicksUntilItsCooldownIsUsedUp) {
  std::vector<int> highlighted;
  std::vector<int> finals;
  platform::Subscription timer;
  HalvaneExtension::GachaItemWithTimer<int>(
      {10, 20, 30}, timer, [&](const int& item) { finals.push_back(item); },
      [&](const int& item) { highlighted.push_back(item); }, 1.0F, 0.5F, 2);
  EXPECT_EQ(highlighted.size(), 1u) << "the first tick comes at once";
  // 20 frames of 0.05 make one second, which uses up the cooldown of 1.0. Two more ticks join the
  // one made inside the call, and the final callback gets the item at index 2, which is 30,
  // exactly once.
  Step(20, 0.05);
  EXPECT_EQ(highlighted.size(), 3u);
  EXPECT_THAT(finals, ::testing::ElementsAre(30));
  Step(30, 0.05);
  EXPECT_EQ(highlighted.size(), 3u) << "stopped";

  // A zero cooldown ticks once; -1 picks the final item at random.
  std::vector<int> once;
  platform::Subscription single;
  // With a single item the random pick can only be 7. The highlight callback is left empty and
  // must be tolerated, and the result arrives inside the call, before any frame is stepped.
  HalvaneExtension::GachaItemWithTimer<int>({7}, single, [&](const int& item) { once.push_back(item); }, {}, 0.0F,
                                            0.5F, -1);
  EXPECT_THAT(once, ::testing::ElementsAre(7));
  // Disposing the timer stops a roulette.
  int ticks = 0;
  platform::Subscription stopped;
  HalvaneExtension::GachaItemWithTimer<int>({1, 2}, stopped, {}, [&](const int&) { ++ticks; }, 5.0F, 0.5F, 0);
  stopped.Dispose();
  // Two seconds pass out of a cooldown of five, so a live roulette would have ticked again; the
  // one tick counted is the one made inside the call.
  Step(20);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TemplateUtilitiesTest, WeightedPicksFollowTheirWeights) {
  // The fixed seed makes the measured shares the same on each run.
  platform::Random::Global().Seed(42);
  std::map<std::string, int> counts;
  const std::vector<std::string> elements{"a", "b", "c"};
  // The weights add up to 4, so c is due 2 / 4 = 0.5 of the picks and a 1 / 4 = 0.25. At 20000
  // draws the random spread is well under the 0.02 allowed.
  for (int i = 0; i < 20000; ++i) ++counts[HalvaneExtension::RandomGachaWithWeight(elements, {1, 1, 2}, 0)];
  EXPECT_NEAR(counts["c"] / 20000.0, 0.5, 0.02);
  EXPECT_NEAR(counts["a"] / 20000.0, 0.25, 0.02);
  // When the weights add up to zero there is nothing to draw from, and the last argument serves as
  // the index of the fallback element: 1 gives b.
  EXPECT_EQ(HalvaneExtension::RandomGachaWithWeight(elements, {0, 0, 0}, 1), "b");
  try {
    // Two elements against three weights: differing lengths are refused, not cut to the shorter
    // list.
    HalvaneExtension::RandomGachaWithWeight<std::string>({"a", "b"}, {1, 2, 3}, 0);
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Invalid input");
  }
  EXPECT_THROW(HalvaneExtension::RandomGachaWithWeight<std::string>({}, {}, 0), std::invalid_argument);
  // Picks differ from call to call (a shared, seeded source).
  std::set<std::string> seen;
  // With equal weights, the chance that 50 draws miss a given element is (2/3)^50, about two in a
  // billion.
  for (int i = 0; i < 50; ++i) seen.insert(HalvaneExtension::RandomGachaWithWeight(elements, {1, 1, 1}, 0));
  EXPECT_EQ(seen.size(), 3u);
  // The map forms, integer and float weights.
  EXPECT_EQ(HalvaneExtension::RandomGachaWithWeight(std::map<std::string, int>{{"x", 0}, {"y", 3}}, 0), "y");
  EXPECT_EQ(HalvaneExtension::RandomGachaWithWeight(std::map<int, float>{{4, 2.5F}}, 0), 4);
}

TEST_F(TemplateUtilitiesTest, EffectTweensAnimateTheSwitchedOnPropertiesOnRealTime) {
  auto& object = platform::GameObject::Create("Fx");
  // The object stays inactive while its components are added and configured, so the tweens start
  // with the flags and options already in place when it is switched on.
  object.SetActive(false);
  auto& effect = object.AddComponent<platform::UIEffect>();
  effect.effectMode = platform::EffectMode::Grayscale;
  auto& hsv = object.AddComponent<platform::UIHsvModifier>();
  auto& fx = object.AddComponent<UiFxTween>();
  fx.effectFactorShift = true;
  fx.blurFactorShift = true;  // blur mode none: not animated
  fx.hueShift = true;
  fx.hueOption = UiFxTween::Option(-0.5F, 0.5F);
  fx.hueOption.LoopTimes = 1;
  object.SetActive(true);
  EXPECT_TRUE(fx.HasUiFxComponent());
  EXPECT_TRUE(fx.HasHsvComponent());
  // Scaled time stands still from here on, so whatever moves below runs on unscaled time.
  engine.loop.SetTimeScale(0);
  effect.blurFactor = 0.7F;
  // After 0.6 seconds both tweens are about halfway: the factor near 0.5, the hue near 0 on its
  // way from -0.5 to 0.5. The tolerance of 0.11 leaves room for one frame's progress.
  Step(6, 0.1);
  EXPECT_NEAR(effect.effectFactor, 0.5F, 0.11F);
  EXPECT_NEAR(hsv.hue, 0.0F, 0.11F);
  EXPECT_EQ(effect.blurFactor, 0.7F);
  Step(10, 0.1);
  EXPECT_FLOAT_EQ(hsv.hue, 0.5F) << "one loop, ended";
  EXPECT_LT(effect.effectFactor, 1.0F) << "endless: restarted";
  // The tweens end with their object.
  platform::DestroyImmediate(object);
  // The endless effect tween was still running when the object was destroyed; these frames would
  // expose one that kept writing to the dead component.
  Step(2);
}

TEST_F(TemplateUtilitiesTest, RewardCountersCountOnFromTheLastValueShown) {
  auto& label = platform::GameObject::Create("Coins").AddComponent<platform::Text>();
  StringToTextDictionary texts;
  texts.emplace("Coin", &label);
  auto content = [](int value) { return std::to_string(value) + " coins"; };
  texts.SetReward({{"Coin", 100}}, content, 1.0F);
  // 1.1 seconds, slightly more than the count's duration, so the end value has been written.
  Step(11);
  EXPECT_EQ(label.GetText(), "100 coins");
  texts.SetReward({{"Coin", 150}}, content, 1.0F);
  Step(1, 0.01);
  Step(5);
  // stoi stops at the first character that isn't a digit, so the " coins" suffix does no harm.
  // About half a second into the count, the label must lie strictly between the old and the new
  // amount.
  const int midway = std::stoi(label.GetText());
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 150);
  Step(6);
  EXPECT_EQ(label.GetText(), "150 coins");
  texts.Reset();
  texts.SetReward({{"Coin", 10}}, content, 1.0F);
  Step(1, 0.01);
  // Without the Reset, the count would start from the remembered 150 and still be far above 1
  // after a hundredth of a second.
  EXPECT_LE(std::stoi(label.GetText()), 1) << "after Reset it counts from 0";
}

// The texts belong to a view that may close while its counters still run.
TEST_F(TemplateUtilitiesTest, ARewardCounterOutlivesItsTexts) {
  auto& label = platform::GameObject::Create("Coins").AddComponent<platform::Text>();
  auto texts = std::make_unique<StringToTextDictionary>();
  texts->emplace("Coin", &label);
  texts->SetReward({{"Coin", 40}}, [](int value) { return std::to_string(value); }, 1.0F);
  // The dictionary dies before a single frame has run, so the running count can't depend on it;
  // the label itself stays alive.
  texts.reset();
  Step(11);
  EXPECT_EQ(label.GetText(), "40") << "the count goes on into the label it started on";
}

TEST_F(TemplateUtilitiesTest, DeviceGrades) {
  struct Case {
    int cores, memory;
    Quality grade;
  };
  // Cores and memory have to qualify together: 4 cores with 3584 MB and 3 cores with 8192 MB both
  // stop at Medium.
  for (const Case& c : {Case{2, 3072, Quality::Medium}, Case{4, 4096, Quality::High}, Case{4, 3584, Quality::Medium},
                        Case{2, 2048, Quality::Low}, Case{3, 8192, Quality::Medium}}) {
    platform::Device::SetHardware(c.cores, c.memory, 1024);
    EXPECT_EQ(PerformanceUtil::CheckDevicePerformance(), c.grade) << c.cores << " cores, " << c.memory << " MB";
  }
  struct VramCase {
    int vram;
    Quality grade;
  };
  for (const VramCase& c : {VramCase{511, Quality::Low}, VramCase{512, Quality::Medium}, VramCase{2048, Quality::High}}) {
    // Cores and memory are held at values that would earn High in the other check, so the grade
    // can come only from the video memory.
    platform::Device::SetHardware(8, 8192, c.vram);
    EXPECT_EQ(PerformanceUtil::CheckDevicePerformanceByVram(), c.grade) << c.vram;
  }
  bool logged = false;
  for (const auto& entry : platform::LogConsole::Instance().Entries()) logged |= entry.text == "Device VRAM: 2048 MB";
  EXPECT_TRUE(logged);
}

TEST_F(TemplateUtilitiesTest, AProjectileRisesToTheTopAndLandsOnTheTarget) {
  const glm::vec2 gravity{0.0F, -9.81F};
  const glm::vec2 source{0, 0};
  const glm::vec2 top{5, 10};
  // The second target lies on the other side of the source from the top point, so the horizontal
  // speed has to turn negative. Only the height of the top matters: the flight to (8, 2) peaks at
  // x of about 4.2, not 5.
  for (const glm::vec2 target : {glm::vec2(8, 2), glm::vec2(-6, 0)}) {
    const glm::vec2 v = MotionProjectilesUtil::CalculateProjectileVelocityVector2D(top, source, target, gravity);
    // Fly it: the apex height and the landing point.
    const float g = 9.81F;
    EXPECT_NEAR(v.y * v.y / (2 * g), top.y, 1e-3);
    // For the target (8, 2): v.y is about 14.01, the rise takes 1.43 s and the fall from 10 to 2
    // takes 1.28 s, so v.x is 8 / 2.70, about 2.96.
    const float fall = std::sqrt(2 * (top.y - target.y) / g);
    const float time = v.y / g + fall;
    EXPECT_NEAR(source.x + v.x * time, target.x, 1e-3);
  }
  // A top below the source would need the root of a negative height. The result is NaN and not an
  // exception, so callers have to check for it.
  const glm::vec2 none = MotionProjectilesUtil::CalculateProjectileVelocityVector2D({0, -1}, {0, 0}, {3, 0}, gravity);
  EXPECT_TRUE(std::isnan(none.x) || std::isnan(none.y));
}

TEST_F(TemplateUtilitiesTest, ItemIconsAndLocalizedStrings) {
  auto assets = std::make_shared<corbelin::GameAssets>(engine.assets);
  engine.assets.RegisterAsset("CoinIcon", std::make_shared<platform::Sprite>("CoinIcon", nullptr));
  GameAssetUtil util(assets);
  EXPECT_EQ(GameAssetUtil::GetItemIconName("Coin"), "CoinIcon");
  auto icon = util.GetItemIconSprite("Coin");
  Step(2);
  ASSERT_TRUE(icon.IsCompletedSuccessfully());
  EXPECT_EQ(icon.Result()->Name(), "CoinIcon");
  auto missing = util.GetItemIconSprite("Nope");
  Step(2);
  // An unknown icon shows up as a faulted task once the load has run, not as an exception from the
  // call itself.
  EXPECT_TRUE(missing.IsFaulted());

  platform::Localization::Reset();
  // A key without a translation comes back as its own text.
  EXPECT_EQ(LocalizationHelper::GetLocalizationString("Data", "no_such_key").Result(), "no_such_key");
}

}  // namespace
}  // namespace halvane
