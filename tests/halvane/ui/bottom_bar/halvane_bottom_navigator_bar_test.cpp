// The bottom navigator bar in a scene of the template's own flow: the
// default tab, tab clicks, the tab of a mapped screen that opens, and the
// bar sliding out and in with the screens.

#include "halvane/ui/bottom_bar/halvane_bottom_navigator_bar_view.h"

#include <vector>

#include <gmock/gmock.h>

#include "halvane/scenes/collection/halvane_collection_screen_presenter.h"
#include "halvane/scenes/collection/halvane_new_collection_screen_presenter.h"
#include "halvane/support/template_scene_world.h"
#include "platform/ui/rect_transform.h"

namespace halvane {
namespace {

// Tab 2 belongs to the new collection screen; the bar hides while `hidden`.
class TestBar : public platform::Cloneable<TestBar, HalvaneBottomNavigatorBarView> {
 public:
  // Keyed by the presenter's type, the value being a tab index; 2 is the last of the three tabs
  // the fixture builds. HalvaneCollectionScreenPresenter has no entry, so opening that screen must
  // leave the active tab alone.
  TestBar() { allcurrentScreen[typeid(HalvaneNewCollectionScreenPresenter)] = 2; }
  // Records the index instead of acting on it, so a test can tell a selection that goes through
  // the click handler from the default tab, which becomes active with nothing recorded.
  void OnCLickButton(int index) override { clicked.push_back(index); }
  bool IsShouldShowBar() override { return !hidden; }

  std::vector<int> clicked;
  bool hidden = false;
};

// Builds the bar by hand as BottomBar > Tabs > Tab0 to Tab2, each tab holding its own Icon and
// Name child, inside the booted template scene.
class BottomBarTest : public testing::TemplateSceneWorld {
 protected:
  BottomBarTest() {
    Boot();
    platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("BottomBar");
    // The root stays inactive until the tabs exist and buttonParent is set, so the bar does not
    // wake up with an empty or missing tab row.
    root.SetActive(false);
    platform::GameObject& tabs = platform::GameObject::Create<platform::RectTransform>("Tabs");
    tabs.GetTransform().SetParent(&root.GetTransform(), false);
    for (int i = 0; i < 3; ++i) {
      platform::GameObject& tab = platform::GameObject::Create<platform::RectTransform>("Tab" + std::to_string(i));
      tab.GetTransform().SetParent(&tabs.GetTransform(), false);
      auto& view = tab.AddComponent<BottomBarNavigatorTabButtonView>();
      view.Button = &tab.AddComponent<platform::Button>();
      platform::GameObject& icon = platform::GameObject::Create<platform::RectTransform>("Icon");
      icon.GetTransform().SetParent(&tab.GetTransform(), false);
      view.TabIcon = &icon.AddComponent<platform::Image>();
      platform::GameObject& name = platform::GameObject::Create<platform::RectTransform>("Name");
      name.GetTransform().SetParent(&tab.GetTransform(), false);
      view.TabName = &name.AddComponent<platform::Text>();
    }
    bar = &root.AddComponent<TestBar>();
    bar->buttonParent = &tabs;
    root.SetActive(true);
    // The bar was not created by the container, so its dependencies have to be injected
    // explicitly. Without this it would not be connected to the screens that the tests open.
    scene->Container().Inject(*bar);
  }
  // One flag per entry of Buttons, in tab order, so a comparison with a full vector also proves
  // that no second tab stayed active.
  std::vector<bool> Active() const {
    std::vector<bool> active;
    for (const auto& tab : bar->Buttons) active.push_back(tab->isActive);
    return active;
  }
  // The bar slides by changing the y of its size delta: 350 when shown, -100 when hidden.
  float BarHeight() const {
    return static_cast<const platform::RectTransform&>(bar->GetTransform()).SizeDelta().y;
  }

  TestBar* bar = nullptr;
};

TEST_F(BottomBarTest, DefaultTabIsActiveWithoutAClickAndEveryClickCounts) {
  ASSERT_EQ(bar->Buttons.size(), 3U);
  EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(bar->clicked.empty());
  EXPECT_FLOAT_EQ(BarHeight(), 350.0F);
  // Gives the default tab's icon time to reach its raised position before it is compared exactly.
  Seconds(0.4);
  EXPECT_FLOAT_EQ(static_cast<const platform::RectTransform&>(bar->Buttons[0]->TabIcon->GetTransform())
                      .AnchoredPosition()
                      .y,
                  BottomBarNavigatorTabButtonView::kActiveIconY);
  EXPECT_FLOAT_EQ(bar->Buttons[1]->TabName->GetTransform().LocalScale().x, 0.0F) << "inactive names are hidden";

  // Tab 0 is already active, yet its click must still reach the handler, hence {0, 1} below and
  // not just {1}.
  Click(bar->Buttons[0]->Button);
  Click(bar->Buttons[1]->Button);
  EXPECT_EQ(bar->clicked, (std::vector<int>{0, 1}));
  EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(bar->CurrentActiveIndex, 1);
}

TEST_F(BottomBarTest, OpeningAMappedScreenSelectsItsTab) {
  Open<HalvaneCollectionScreenPresenter>();
  Frames(10);
  EXPECT_TRUE(bar->clicked.empty()) << "a screen of no tab changes nothing";
  EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
  Open<HalvaneNewCollectionScreenPresenter>();
  Frames(10);
  // Exactly one entry: the mapped screen selects its tab through the click handler, and does so
  // once.
  EXPECT_EQ(bar->clicked, std::vector<int>{2});
  EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
  EXPECT_FLOAT_EQ(BarHeight(), 350.0F) << "the bar stays shown";
}

TEST_F(BottomBarTest, BarSlidesOutAndInWithTheScreens) {
  // Changing the flag moves nothing by itself here; the bar asks IsShouldShowBar, so the test
  // opens a screen after each change and then waits 0.6 s for the slide to end.
  bar->hidden = true;
  Open<HalvaneCollectionScreenPresenter>();
  Seconds(0.6);
  EXPECT_FALSE(bar->IsShowingBar);
  EXPECT_FLOAT_EQ(BarHeight(), -100.0F);
  bar->hidden = false;
  Open<HalvaneNewCollectionScreenPresenter>();
  Seconds(0.6);
  EXPECT_TRUE(bar->IsShowingBar);
  EXPECT_FLOAT_EQ(BarHeight(), 350.0F);
}

}  // namespace
}  // namespace halvane
