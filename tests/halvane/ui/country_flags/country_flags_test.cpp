// The flag catalogue: lookups with the "us" fallback, the weighted pick of
// simulated players' countries, the 4:3 flag image and bad catalogues.

#include "halvane/ui/country_flags/country_flags.h"

#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/assets/texture.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/ui/rect_transform.h"

namespace halvane {
namespace {

// The sprite carries the country code as its name, which is how the tests recognise the flag they
// got back. The 4 by 3 texture gives it the proportions that the image test relies on.
CountryFlags::SpritePtr Flag(const std::string& code) {
  return std::make_shared<platform::Sprite>(code, std::make_shared<platform::Texture>(code, 4, 3));
}

class CountryFlagsTest : public ::testing::Test {
 protected:
  // A catalogue woken with a flag per code.
  CountryFlags& Catalogue(const std::vector<std::string>& codes) {
    platform::GameObject& object = platform::GameObject::Create("CountryFlags");
    // Kept inactive while the list is filled: the catalogue derives its codes and dictionary from
    // listFlagSpite when it wakes, so flags added after activation would come too late.
    object.SetActive(false);
    auto& flags = object.AddComponent<CountryFlags>();
    for (const std::string& code : codes) flags.listFlagSpite.push_back(Flag(code));
    object.SetActive(true);
    return flags;
  }

  platform::Engine engine{std::make_shared<platform::ManualClock>(), "Flags"};
};

TEST_F(CountryFlagsTest, CodesWithoutAFlagGetTheUsFlag) {
  CountryFlags& flags = Catalogue({"de", "us", "kr"});
  EXPECT_EQ(flags.listCountryCode, (std::vector<std::string>{"de", "us", "kr"}));
  struct Case {
    std::string code;
    std::string flag;
  };
  // Besides an unknown and an empty code, "KR" is tried next to "kr": lookups are case-sensitive,
  // and a code in the wrong case falls back to "us".
  for (const Case& c : {Case{"kr", "kr"}, {"de", "de"}, {"zz", "us"}, {"", "us"}, {"KR", "us"}}) {
    ASSERT_NE(flags.GetFlag(c.code), nullptr) << c.code;
    EXPECT_EQ(flags.GetFlag(c.code)->Name(), c.flag) << "code \"" << c.code << "\"";
  }
}

TEST_F(CountryFlagsTest, WeightedPickFavoursThePreferredCountries) {
  // Two preferred codes among twenty: a uniform pick would give them 10 %.
  std::vector<std::string> codes = {"us", "kr"};
  // Adds "xa" to "xr", 18 made-up codes that bring the catalogue to 20. They keep the two-letter
  // form that the size check at the end of the test expects.
  for (char c = 'a'; c < 'a' + 18; ++c) codes.push_back(std::string("x") + c);
  CountryFlags& flags = Catalogue(codes);
  // The picks draw from the global generator, so a fixed seed makes the counted share the same on
  // each run.
  platform::Random::Global().Seed(7);
  const std::set<std::string> preferred(CountryFlags::ListPreferCountry.begin(), CountryFlags::ListPreferCountry.end());
  // With 10000 picks the share's standard deviation is about sqrt(0.865 x 0.135 / 10000) = 0.0034,
  // so the tolerance of 0.02 is nearly six deviations wide, yet far too narrow to let a uniform
  // pick's 0.10 pass.
  constexpr int kPicks = 10000;
  int fromPreferred = 0;
  for (int i = 0; i < kPicks; ++i) {
    std::string code;
    // The chosen code comes back through the argument and the flag as the result. The two can
    // differ: a preferred code that this small catalogue lacks is still reported as itself while
    // the flag is the "us" one.
    CountryFlags::SpritePtr flag = flags.GetRandomFlag(code);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->Name(), flags.dictFlags.count(code) ? code : "us") << "a preferred code without a flag shows us";
    fromPreferred += preferred.count(code) > 0 ? 1 : 0;
  }
  // 85 % preferred, plus the 2 in 20 of the other 15 % drawn from all codes.
  EXPECT_NEAR(static_cast<double>(fromPreferred) / kPicks, 0.865, 0.02);
  EXPECT_EQ(flags.RandomCountryCode().size(), 2U);
}

TEST_F(CountryFlagsTest, FlagImageKeepsItsWidthAtFourByThree) {
  CountryFlags& flags = Catalogue({"us", "jp"});
  platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("Flag");
  auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
  // The height of 40 is deliberately not 4:3. Applying the flag keeps the width and derives the
  // height from it: 200 x 3 / 4 = 150.
  rect.SetSizeDelta({200.0F, 40.0F});
  auto& image = object.AddComponent<platform::Image>();
  CountryFlags::ApplyFlagToImage(image, flags.GetFlag("jp"));
  EXPECT_EQ(image.GetSprite()->Name(), "jp");
  EXPECT_FLOAT_EQ(rect.GetRect().width, 200.0F);
  EXPECT_FLOAT_EQ(rect.GetRect().height, 150.0F);
}

TEST_F(CountryFlagsTest, CatalogueNeedsOneFlagPerCodeAndTheUsFlag) {
  // The first list repeats "us", the second has no "us" to fall back on; each alone must be
  // refused.
  for (const std::vector<std::string>& codes : {std::vector<std::string>{"us", "kr", "us"}, {"kr", "jp"}}) {
    auto& flags = platform::GameObject::CreateTemplate("Flags").AddComponent<CountryFlags>();
    for (const std::string& code : codes) flags.listFlagSpite.push_back(Flag(code));
    // InitialResources is called directly, not through activation, so that the exception itself
    // reaches EXPECT_THROW.
    EXPECT_THROW(flags.InitialResources(), std::invalid_argument) << ::testing::PrintToString(codes);
  }
}

}  // namespace
}  // namespace halvane
