// Game views show their delayed-appear parts after opening and hide them
// after closing; the wait is real time, the fade game time.

#include "pellucor/main/ui/base/ui_base_view.h"

#include <gtest/gtest.h>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "pellucor/support/shell_world.h"
#include "platform/ui/canvas_group.h"

namespace pellucor {
namespace {

class DelayedPartsView : public platform::Cloneable<DelayedPartsView, UIBaseView> {};

class DelayedPartsPresenter : public corbelin::BaseScreenPresenter<DelayedPartsView> {
 public:
  static constexpr corbelin::ScreenInfo<DelayedPartsPresenter> kScreenInfo{"DelayedPartsView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseScreenPresenter::BaseScreenPresenter;
  // There is nothing to bind, so whatever happens to the parts comes from the base view and not
  // from this presenter.
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

// Intro length in seconds, handed to ViewRoot when the view is built.
constexpr double kIntro = 0.25;

class UIBaseViewTest : public testing::ShellWorld {
 protected:
  UIBaseViewTest() {
    engine.assets.RegisterObjectBuilder("DelayedPartsView", []() -> platform::GameObject& {
      platform::GameObject& root = corbelin::view_template::ViewRoot("DelayedPartsView", kIntro, false);
      root.AddComponent<DelayedPartsView>();
      for (const char* name : {"PartA", "PartB", "PartC"}) {
        corbelin::view_template::Area(root, name, {0, 0}, {1, 1}).AddComponent<UIDelayAppear>();
      }
      // An inactive part is not collected.
      platform::GameObject& hidden = corbelin::view_template::Area(root, "Inactive", {0, 0}, {1, 1});
      // The component is added before the object is switched off, so the part is left out because
      // it is inactive and not because it lacks a UIDelayAppear.
      hidden.AddComponent<UIDelayAppear>();
      hidden.SetActive(false);
      return root;
    });
    Boot();
  }

  std::vector<platform::CanvasGroup*> Parts(const DelayedPartsPresenter& screen) const {
    std::vector<platform::CanvasGroup*> groups;
    for (const auto& part : screen.View()->uiDelayAppears) groups.push_back(part->canvasGroup.Get());
    return groups;
  }
  // Alpha and raycast blocking are checked together because a part must not catch input while it
  // is still invisible or fading. The 0.02 margin allows for a fade that ends a frame off.
  void ExpectParts(const DelayedPartsPresenter& screen, float alpha, bool blocks, const char* when) {
    for (platform::CanvasGroup* group : Parts(screen)) {
      EXPECT_NEAR(group->Alpha(), alpha, 0.02F) << when;
      EXPECT_EQ(group->BlocksRaycasts(), blocks) << when;
    }
  }
  // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 2.9 gives
  // 174 even if the product lands slightly below it.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(UIBaseViewTest, PartsWaitThreeSecondsOfRealTimeThenFadeInAndFadeOutAfterTheOutro) {
  auto screen = Await(Resolve<ScreenProvider>()->ShowScreen<DelayedPartsPresenter>());
  ASSERT_EQ(screen->View()->uiDelayAppears.size(), 3U) << "the three active parts, in order";
  ExpectParts(*screen, 0, false, "right after the intro");
  Seconds(2.9);
  ExpectParts(*screen, 0, false, "still waiting");
  // Brings the total to about 3.52 seconds: three of waiting, then roughly half of the one-second
  // fade, which is why the alpha is expected strictly between the two ends.
  Seconds(0.1 + 0.5 + 1.0 / 60);
  for (platform::CanvasGroup* group : Parts(*screen)) {
    EXPECT_GT(group->Alpha(), 0.1F);
    EXPECT_LT(group->Alpha(), 0.95F);
    EXPECT_FALSE(group->BlocksRaycasts()) << "not before the fade ends";
  }
  Seconds(0.6);
  ExpectParts(*screen, 1, true, "faded in");

  // The outro runs first; the parts stay as they were until it has ended.
  Await(screen->CloseViewAsync());
  ExpectParts(*screen, 1, true, "the fade-out starts from full alpha after the outro");
  // The outro is over when the close has been awaited, so 1.1 seconds cover the full one-second
  // fade-out.
  Seconds(1.1);
  ExpectParts(*screen, 0, false, "faded out");
}

TEST_F(UIBaseViewTest, WithTimeStoppedTheWaitRunsOutButTheFadeWaits) {
  auto screen = Await(Resolve<ScreenProvider>()->ShowScreen<DelayedPartsPresenter>());
  engine.loop.SetTimeScale(0);
  // 4.5 seconds exceed the three-second wait plus a one-second fade. A fade running on real time
  // would be finished by now; at time scale 0 it stays at alpha 0.
  Seconds(4.5);
  ExpectParts(*screen, 0, false, "the fade has not advanced");
  engine.loop.SetTimeScale(1);
  // No second wait is needed: the three seconds ran out while time stood still, so 1.1 seconds of
  // game time are enough for the fade alone.
  Seconds(1.1);
  ExpectParts(*screen, 1, true, "the fade ran once time moved");
}

}  // namespace
}  // namespace pellucor
