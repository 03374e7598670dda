// The small shared widgets of the game's screens: the cooking result's
// star, the labelled buttons and image, the click sound of loaded list
// items and the fading panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/ui/items/canvas_group_controller.h"
#include "pellucor/main/ui/items/star_item.h"
#include "pellucor/main/ui/items/text_button.h"
#include "pellucor/main/ui/items/ui_item_presenter.h"
#include "pellucor/support/widget_world.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellucor {
namespace {

// A list item's view of two buttons, the second switched off in the template.
class TwoButtonItemView : public platform::Cloneable<TwoButtonItemView> {};

class TwoButtonItemPresenter : public UIItemPresenter<TwoButtonItemView> {
 public:
  using UIItemPresenter::UIItemPresenter;
};

class SmallWidgetsTest : public testing::WidgetWorld {
 protected:
  SmallWidgetsTest() {
    // The presenter is given no asset name, so its view is loaded by the type name of the view
    // class; the builder has to be registered under exactly that.
    engine.assets.RegisterObjectBuilder(platform::TypeName<TwoButtonItemView>(), []() -> platform::GameObject& {
      platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("TwoButtonItem");
      root.AddComponent<TwoButtonItemView>();
      for (const char* name : {"Shown", "Hidden"}) {
        platform::GameObject& child = platform::GameObject::CreateTemplate<platform::RectTransform>(name);
        child.GetTransform().SetParent(&root.GetTransform(), false);
        child.AddComponent<platform::Image>();
        child.AddComponent<platform::Button>();
      }
      // Switched off in the template itself, so a loaded view already arrives with its second
      // button inactive.
      root.GetTransform().GetChild(1).GetGameObject().SetActive(false);
      return root;
    });
    BootWidgets();
  }
  // A new object, switched on once `settle` has set the widget's fields.
  template <class T, class Settle>
  T& Widget(const std::string& name, Settle settle) {
    platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>(name);
    // Switched off before the component is added, because start-up code that runs on activation
    // would otherwise meet null fields. StarItem, for one, needs its star by then in order to hide
    // it.
    object.SetActive(false);
    T& widget = object.AddComponent<T>();
    settle(widget, object);
    object.SetActive(true);
    return widget;
  }
  // The parent is set with false, so the child keeps its local placement instead of being adjusted
  // to hold its world position.
  static platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
    platform::GameObject& child = platform::GameObject::Create<platform::RectTransform>(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
  }
  // Calls the button's handler directly with empty event data, so no canvas, pointer position or
  // raycast is involved.
  static void Click(platform::Button& button) { button.OnPointerClick({}); }
};

TEST_F(SmallWidgetsTest, AStarStartsHiddenGrowsToFullSizeWhenShownAndHidesAtOnce) {
  platform::GameObject* starObject = nullptr;
  StarItem& star = Widget<StarItem>("Star", [&](StarItem& item, platform::GameObject& self) {
    starObject = &Child(self, "Shape");
    item.star = starObject;
  });
  // Nothing has been called on the star yet: being switched on was enough to hide it and shrink it
  // to zero.
  EXPECT_FALSE(starObject->ActiveSelf());
  EXPECT_EQ(starObject->GetTransform().LocalScale(), glm::vec3(0.0F));

  platform::Task<> shown = star.SetActiveStar(true, 0.5F);
  // The object is switched on before it grows, since an inactive one could not be seen growing.
  EXPECT_TRUE(starObject->ActiveSelf());
  // 15 frames are a quarter of a second, half of the 0.5 asked for, so the task is still running
  // and the scale has left zero.
  Frame(15);
  EXPECT_FALSE(shown.IsDone());
  EXPECT_GT(starObject->GetTransform().LocalScale().x, 0.0F);
  Await(shown);
  EXPECT_EQ(starObject->GetTransform().LocalScale(), glm::vec3(1.0F));

  platform::Task<> hidden = star.SetActiveStar(false, 0.5F);
  // Hiding ignores the duration: the task is already complete when the call returns, with the
  // object off and the scale back at zero for the next showing.
  EXPECT_TRUE(hidden.IsDone());
  EXPECT_FALSE(starObject->ActiveSelf());
  EXPECT_EQ(starObject->GetTransform().LocalScale(), glm::vec3(0.0F));
}

TEST_F(SmallWidgetsTest, ATextButtonRunsItsListenersUntilTheyAreTakenBack) {
  platform::Button* button = nullptr;
  platform::Text* label = nullptr;
  TextButton& family = Widget<TextButton>("Family", [&](TextButton& item, platform::GameObject& self) {
    button = &self.AddComponent<platform::Button>();
    label = &Child(self, "Label").AddComponent<platform::Text>();
    item.button = button;
    item.text = label;
  });
  family.BindData("The Smiths");
  EXPECT_EQ(label->GetText(), "The Smiths");
  std::vector<std::string> runs;
  // Both callbacks are kept in variables because RemoveListener needs the one that was added.
  const UICallback first = MakeUICallback([&] { runs.push_back("first"); });
  const UICallback second = MakeUICallback([&] { runs.push_back("second"); });
  family.AddListener(first);
  family.AddListener(second);
  Click(*button);
  family.RemoveListener(first);
  Click(*button);
  family.RemoveAllListener();
  Click(*button);
  // The first click runs both listeners, the second just the remaining one and the third none,
  // which gives three entries from three clicks.
  EXPECT_EQ(runs, (std::vector<std::string>{"first", "second", "second"}));
  EXPECT_TRUE(family.Callbacks().empty());
}

TEST_F(SmallWidgetsTest, ATextAdsButtonRunsItsCallbacksInOrderOnlyAfterAnEarnedAd) {
  halvane::HalvaneAdsButton* adButton = nullptr;
  platform::Text* label = nullptr;
  TextAdsButton& offer = Widget<TextAdsButton>("Offer", [&](TextAdsButton& item, platform::GameObject& self) {
    adButton = &self.AddComponent<halvane::HalvaneAdsButton>();
    label = &Child(self, "Label").AddComponent<platform::Text>();
    item.adsButton = adButton;
    item.text = label;
  });
  // The button gets its ad service before its placement and text, in the order a screen has to
  // follow as well.
  offer.OnViewReady(Resolve<halvane::HalvaneAdServiceWrapper>());
  offer.BindDataAdsButton("Extra_Reward");
  offer.BindDataText("Watch");
  EXPECT_EQ(label->GetText(), "Watch");
  // The button does not become clickable during the setup calls alone; frames have to run until it
  // has noticed a ready ad, and a click before that could be lost.
  ASSERT_TRUE(RunUntil([&] { return adButton->Interactable(); })) << "enabled once an ad is ready";
  std::vector<int> runs;
  const UICallback dropped = MakeUICallback([&] { runs.push_back(0); });
  offer.AddCallback(MakeUICallback([&] { runs.push_back(1); }));
  offer.AddCallback(dropped);
  offer.AddCallback(MakeUICallback([&] { runs.push_back(2); }));
  offer.RemoveCallback(dropped);

  // The ad is still shown in this case but ends without a reward. That is why the list of shown
  // ads holds two entries in the end while the callbacks ran for one.
  ads->earns = false;
  Click(*adButton);
  EXPECT_TRUE(runs.empty()) << "no reward, no callback";
  ads->earns = true;
  Click(*adButton);
  EXPECT_EQ(runs, (std::vector<int>{1, 2}));
  EXPECT_EQ(ads->shown, (std::vector<std::string>{"Extra_Reward", "Extra_Reward"}));
}

TEST_F(SmallWidgetsTest, ATextImageSetsItsLabelPictureAndTint) {
  platform::Image* image = nullptr;
  platform::Text* label = nullptr;
  TextImage& badge = Widget<TextImage>("Badge", [&](TextImage& item, platform::GameObject& self) {
    image = &self.AddComponent<platform::Image>();
    label = &Child(self, "Label").AddComponent<platform::Text>();
    item.image = image;
    item.text = label;
  });
  auto sprite = std::make_shared<platform::Sprite>("badge", std::make_shared<platform::Texture>("badge", 2, 2));
  badge.SetText("New");
  badge.SetImage(sprite);
  badge.SetColor(platform::Color::Red());
  EXPECT_EQ(label->GetText(), "New");
  // Compares the pointers, so the image must hold the very sprite it was given and not an equal
  // one.
  EXPECT_EQ(image->GetSprite(), sprite);
  EXPECT_EQ(image->GetColor(), platform::Color::Red());
}

// A view loaded for a list item gives its buttons the click sound; a button
// off when it arrived, or a view bound from a given template, gets none.
TEST_F(SmallWidgetsTest, ALoadedItemViewsButtonsClickWithTheSound) {
  platform::GameObject& list = platform::GameObject::Create<platform::RectTransform>("List");
  auto loaded = std::make_shared<TwoButtonItemPresenter>(Resolve<corbelin::IGameAssets>());
  // The view exists once the load has been awaited, and the sound is attached to its active
  // buttons at that moment.
  Await(loaded->SetView(&list.GetTransform()));
  ASSERT_NE(loaded->View(), nullptr);
  platform::GameObject& item = loaded->View()->GetGameObject();
  auto& shown = *item.GetTransform().GetChild(0).GetGameObject().GetComponent<platform::Button>();
  auto& hidden = *item.GetTransform().GetChild(1).GetGameObject().GetComponent<platform::Button>();
  audio->sounds.clear();
  Click(shown);
  EXPECT_EQ(audio->sounds, std::vector<std::string>{"click_button"});
  // Switching the button on later lets it be clicked but does not add the sound, so the count
  // stays at the one from the first button.
  hidden.GetGameObject().SetActive(true);
  Click(hidden);
  EXPECT_EQ(audio->sounds.size(), 1U) << "it was off when the view arrived";

  auto given = std::make_shared<TwoButtonItemPresenter>(Resolve<corbelin::IGameAssets>());
  // The template is the item whose first button already clicks with the sound. That the new view's
  // button stays silent shows that the sound does not come along with it.
  given->SetView(item, &list.GetTransform());
  ASSERT_NE(given->View(), nullptr);
  Click(*given->View()->GetTransform().GetChild(0).GetGameObject().GetComponent<platform::Button>());
  EXPECT_EQ(audio->sounds.size(), 1U) << "a view bound from a given template";
}

// Already at its target, a panel only switches its input; otherwise the
// input switches at once and the alpha follows over the time given.
TEST_F(SmallWidgetsTest, APanelAtItsTargetOnlySwitchesItsInputElseItFadesThere) {
  platform::CanvasGroup* group = nullptr;
  CanvasGroupController& panel =
      Widget<CanvasGroupController>("Panel", [&](CanvasGroupController&, platform::GameObject& self) {
        group = &self.AddComponent<platform::CanvasGroup>();
      });
  // Input is switched off by hand while the alpha stays at 1, which puts the panel at the target
  // of Enable with only its input left to change.
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  panel.Enable(1.0F, false);
  EXPECT_TRUE(group->Interactable());
  EXPECT_TRUE(group->BlocksRaycasts());
  Frame(5);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0F) << "nothing faded";

  panel.Disable(0.5F, false);
  EXPECT_FALSE(group->Interactable()) << "input off before the fade";
  EXPECT_FALSE(group->BlocksRaycasts());
  // Halfway through the half-second fade the alpha must lie strictly between its ends, while the
  // input was off from the first moment.
  Frame(15);
  EXPECT_GT(group->Alpha(), 0.0F);
  EXPECT_LT(group->Alpha(), 1.0F);
  ASSERT_TRUE(RunUntil([&] { return group->Alpha() == 0.0F; }, 30));
  // Asked to hide again when already at 0, the panel has nothing to fade and keeps its alpha.
  panel.Disable(0.5F, false);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0F);
  // The true argument skips the fade: the alpha is 1 on return, without a frame being run, despite
  // the 0.5 seconds given.
  panel.Enable(0.5F, true);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0F) << "immediate";
}

}  // namespace
}  // namespace pellucor
