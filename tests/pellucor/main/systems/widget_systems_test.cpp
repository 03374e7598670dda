// The main scene's shared systems: feature unlock by level with its one
// announcement, hand hints queued one at a time, and speech bubbles from
// one pool on the overlay.

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "pellucor/main/systems/bubble_chat/bubble_chat_system.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_system.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_view.h"
#include "pellucor/main/systems/tutorial/click_tutorial_item.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "pellucor/main/ui/popups/new_mode_unlock_popup_presenter.h"
#include "pellucor/support/widget_world.h"
#include "platform/di/di_container.h"

namespace pellucor {
namespace {

class WidgetSystemsTest : public testing::WidgetWorld {
 protected:
  WidgetSystemsTest() { BootWidgets(); }

  // Null when the active screen is not this popup, since the dynamic cast then fails; callers use
  // it as a plain yes or no.
  std::shared_ptr<NewModeUnlockPopupPresenter> OpenUnlockPopup() const {
    return std::dynamic_pointer_cast<NewModeUnlockPopupPresenter>(
        project->Container().Resolve<corbelin::IScreenManager>()->CurrentActiveScreen().Value());
  }
  // New objects start at the origin, so a hand still at (0, 0, 0) has not been moved by a hint
  // that starts elsewhere.
  static platform::Transform& VirtualHand(const char* name) {
    return platform::GameObject::Create(name).GetTransform();
  }
};

TEST_F(WidgetSystemsTest, AFeatureOpensFromItsLevelAndIsAnnouncedOnceOnThatLevelOnly) {
  auto levels = Resolve<halvane::HalvaneLevelDataController>();
  auto features = Resolve<FeatureUnlockSystem>();
  // The levels chosen below depend on this 5: level 4 is just under it and level 5 is the one that
  // announces.
  ASSERT_EQ(features->GetFeatureUnlockRecord(FeatureType::SkinShop).LevelUnlock, 5);
  platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("SkinShopButton");
  object.AddComponent<platform::Button>();
  auto& view = object.AddComponent<FeatureUnlockView>();
  view.featureType = FeatureType::SkinShop;
  view.button = object.GetComponent<platform::Button>();
  view.OnViewReady(features);
  int played = 0;

  levels->SelectLevel(4);
  view.BindData([&] { ++played; }, nullptr);
  EXPECT_FALSE(object.ActiveSelf()) << "hidden below its level";
  // Gives a wrongly requested popup time to open before the check that there is none.
  Frame(30);
  EXPECT_FALSE(OpenUnlockPopup());

  levels->SelectLevel(5);
  // The level changed after the last binding, so the view is bound again to show the new state.
  view.BindData([&] { ++played; }, nullptr);
  EXPECT_TRUE(object.ActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return OpenUnlockPopup() != nullptr; })) << "announced on its level";
  auto popup = OpenUnlockPopup();
  EXPECT_EQ(popup->Model()->FeatureType, FeatureType::SkinShop);
  // Closed before the next binding, so a popup found open after it would be a second announcement.
  Await(popup->CloseViewAsync());

  view.BindData([&] { ++played; }, nullptr);
  EXPECT_TRUE(object.ActiveSelf());
  Frame(30);
  // The closed popup may still be reported as the active screen, so only one whose status is
  // Opened counts.
  EXPECT_FALSE(OpenUnlockPopup() && OpenUnlockPopup()->ScreenStatus() == corbelin::ScreenStatus::Opened)
      << "a recorded unlock is not announced again";
  view.button->OnPointerClick({});
  // The view has been bound three times, yet one click plays once: a new binding replaces the
  // click action and does not add another.
  EXPECT_EQ(played, 1);

  // Found on a later level than its own: unlocked silently, and it stays
  // unlocked below its level.
  levels->SelectLevel(8);
  EXPECT_TRUE(features->IsUnlockFeature(FeatureType::DIY, nullptr));
  Frame(30);
  EXPECT_FALSE(OpenUnlockPopup() && OpenUnlockPopup()->ScreenStatus() == corbelin::ScreenStatus::Opened);
  levels->SelectLevel(1);
  EXPECT_TRUE(features->IsUnlockFeature(FeatureType::DIY, nullptr));
  // Visiting level 8 does not unlock everything: only the feature that was asked about there stays
  // open at level 1.
  EXPECT_FALSE(features->IsUnlockFeature(FeatureType::Mirravel, nullptr));
}

TEST_F(WidgetSystemsTest, HandHintsRunOneAtATimeInOrderAndHideAllDropsTheQueue) {
  auto hints = Resolve<TutorialSystem>();
  platform::Transform& tap = VirtualHand("TapHand");
  platform::Transform& drag = VirtualHand("DragHand");
  platform::Transform& later = VirtualHand("LaterHand");
  // The same point as the start of its hint, so the hand gives no sign of movement until that hint
  // really plays.
  drag.SetPosition({1, 1, 0});
  hints->ShowClickTutorialFromWorld(&tap, {0, 0, 0}, {2, 0, 0}, 0.5F, platform::Ease::Linear);
  hints->ShowDragTutorialFromWorld(&drag, {1, 1, 0}, {3, 1, 0}, 0.5F, platform::Ease::Linear);
  hints->ShowDragTutorialFromUI(&later, {100, 100, 0}, {300, 100, 0}, 0.5F, platform::Ease::Linear);
  // The count includes the hint being shown, not just those behind it: it drops to 2 only when the
  // tap hint is hidden below.
  EXPECT_EQ(hints->QueuedCount(), 3);
  ASSERT_TRUE(RunUntil([&] { return hints->HandUIView() && hints->HandUIView()->ActiveSelf(); }));
  Frame(10);
  EXPECT_GT(tap.Position().x, 0.0F) << "the first hint plays";
  EXPECT_EQ(drag.Position(), glm::vec3(1, 1, 0)) << "the second waits";
  EXPECT_EQ(hints->HandUIView()->GetTransform().Parent(), Resolve<RootUIOverlayEffect>()->ShowVfx());

  // The drag hint is still waiting, so hiding it by its hand changes nothing and it keeps its
  // place in the queue.
  hints->HideTutorial(&drag);
  EXPECT_EQ(hints->QueuedCount(), 3) << "only the owner of the shown hint hides it";
  hints->HideTutorial(&tap);
  EXPECT_EQ(hints->QueuedCount(), 2);
  // Hiding leaves the hand where it stopped, and this position is the reference for showing that
  // it no longer moves.
  const glm::vec3 tapStopped = tap.Position();
  Frame(10);
  EXPECT_EQ(tap.Position(), tapStopped);
  EXPECT_GT(drag.Position().x, 1.0F) << "the next hint starts";
  EXPECT_TRUE(hints->HandUIView()->ActiveSelf());

  hints->HideAllTutorial();
  EXPECT_EQ(hints->QueuedCount(), 0);
  EXPECT_FALSE(hints->HandUIView()->ActiveSelf());
  const glm::vec3 dragStopped = drag.Position();
  Frame(30);
  EXPECT_EQ(drag.Position(), dragStopped);
  EXPECT_EQ(later.Position(), glm::vec3(0, 0, 0)) << "a dropped hint never starts";
}

// A scene object's own tap hint swings its hand back and forth between its
// two marks; a drag hint runs from its start to its end again and again.
TEST_F(WidgetSystemsTest, ATapHintSwingsBackAndForthAndADragHintRestartsFromItsStart) {
  auto hints = Resolve<TutorialSystem>();
  ASSERT_TRUE(RunUntil([&] { return hints->HandUIView() != nullptr; }));
  platform::GameObject& dirt = platform::GameObject::Create("Dirt");
  // Switched off while the fields are filled in, so the component becomes active with its hand and
  // both marks already set.
  dirt.SetActive(false);
  auto& item = dirt.AddComponent<ClickTutorialItem>();
  item.virtualHand = &VirtualHand("DirtHand");
  platform::Transform& start = VirtualHand("From");
  platform::Transform& end = VirtualHand("To");
  end.SetPosition({2, 0, 0});
  item.startTransform = &start;
  item.endTransform = &end;
  dirt.SetActive(true);
  // The item needs its injected services before ShowTutorial is called on it.
  ASSERT_TRUE(RunUntil([&] { return item.IsInjected(); }));

  // Positions of `hand` over 1.2 s (more than two strokes of 0.5 s).
  const auto strokes = [&](platform::Transform& hand) {
    std::vector<float> xs;
    for (int i = 0; i < 72; ++i) {
      Frame();
      xs.push_back(hand.Position().x);
    }
    return xs;
  };
  // Recognises a restart. The way is 2 units long and takes 0.5 s, so a linear stroke moves about
  // 0.07 a frame, while a return from the end to the start drops by nearly 2 at once.
  const auto jumpsBack = [](const std::vector<float>& xs) {
    for (std::size_t i = 1; i < xs.size(); ++i) {
      if (xs[i - 1] - xs[i] > 1.0F) return true;  // more than half the way in one frame
    }
    return false;
  };
  // Recognises a gradual return. Steps of about 0.07 lie between the two limits: 1e-4 leaves out
  // rounding noise, and 0.2 leaves out the jump of a restart.
  const auto turnsBack = [](const std::vector<float>& xs) {
    for (std::size_t i = 1; i < xs.size(); ++i) {
      if (xs[i] < xs[i - 1] - 1e-4F && xs[i - 1] - xs[i] < 0.2F) return true;
    }
    return false;
  };

  item.ShowTutorial();
  const std::vector<float> tap = strokes(*item.virtualHand);
  EXPECT_TRUE(hints->HandUIView()->ActiveSelf());
  // Samples are taken once a frame and can miss the turning point at 2, so 1.9 is near enough.
  EXPECT_GT(*std::max_element(tap.begin(), tap.end()), 1.9F);
  EXPECT_TRUE(turnsBack(tap)) << "back towards the start";
  EXPECT_FALSE(jumpsBack(tap));
  item.HideTutorial();
  // Waits for the queue to empty, so that the drag hint below is the only one and starts without
  // delay.
  ASSERT_TRUE(RunUntil([&] { return hints->QueuedCount() == 0; }));
  EXPECT_FALSE(hints->HandUIView()->ActiveSelf());

  platform::Transform& drag = VirtualHand("DragHand");
  hints->ShowDragTutorialFromWorld(&drag, {0, 0, 0}, {2, 0, 0}, 0.5F, platform::Ease::Linear);
  // The same sampling must now give the opposite answers: a jump, and no gradual return.
  const std::vector<float> dragged = strokes(drag);
  EXPECT_TRUE(jumpsBack(dragged)) << "from the end straight to the start";
  EXPECT_FALSE(turnsBack(dragged));
  hints->HideTutorial(&drag);
}

TEST_F(WidgetSystemsTest, AHintHiddenBeforeTheHandHasArrivedNeverStarts) {
  // A fresh system, whose hand is still loading.
  auto hints = project->Container().Instantiate<TutorialSystem>();
  platform::Transform& tap = VirtualHand("TapHand");
  hints->ShowClickTutorialFromWorld(&tap, {5, 0, 0}, {6, 0, 0}, 0.5F, platform::Ease::Linear);
  EXPECT_FALSE(hints->HandUIView());
  // Called while the hint is first in the queue but has nothing to show yet; it has to be removed
  // from there, not just stopped.
  hints->HideTutorial(&tap);
  ASSERT_TRUE(RunUntil([&] { return hints->HandUIView() != nullptr; }));
  // The hand has arrived, so a hint left in the queue would start within these frames.
  Frame(30);
  EXPECT_EQ(tap.Position(), glm::vec3(0, 0, 0)) << "a started tap hint would have put its hand at (5, 0, 0)";
}

TEST_F(WidgetSystemsTest, BubblesComeFromOnePoolOnTheDialogLayer) {
  auto bubbles = Resolve<BubbleChatSystem>();
  // Asked for before the template is in: shown once it is.
  bubbles->ShowBubbleChat({0, 0, 0}, "question_mark");
  bubbles->ShowBubbleChat({1, 0, 0}, "question_mark");
  platform::Transform* dialog = Resolve<RootUIOverlayEffect>()->ShowDialog();
  // Collects the visible bubbles only. Hidden ones may stay under the dialog layer as inactive
  // children, so counting children alone would not do.
  auto shown = [&] {
    std::vector<BubbleChatItem*> items;
    for (int i = 0; i < dialog->ChildCount(); ++i) {
      platform::GameObject& child = dialog->GetChild(i).GetGameObject();
      if (child.ActiveSelf()) {
        if (auto* item = child.GetComponent<BubbleChatItem>()) items.push_back(item);
      }
    }
    return items;
  };
  ASSERT_TRUE(RunUntil([&] { return shown().size() == 2; }));
  const std::vector<BubbleChatItem*> firstShown = shown();
  // Kept as a set because the reused bubbles may come back in a different order.
  const std::set<BubbleChatItem*> first(firstShown.begin(), firstShown.end());
  // A bubble can be visible before its sprite has loaded, so the image is awaited separately.
  ASSERT_TRUE(RunUntil([&] { return shown()[0]->image->GetSprite() != nullptr; }));
  EXPECT_EQ(shown()[0]->image->GetSprite()->Name(), "question_mark");

  bubbles->HideAllBubble();
  // No frame is run in between: the bubbles have to be gone as soon as the call returns.
  EXPECT_TRUE(shown().empty());
  bubbles->ShowBubbleChat({2, 0, 0}, "question_mark");
  // Two again, as many as before, so the pool can serve both without making a new one.
  bubbles->ShowBubbleChat({3, 0, 0}, "question_mark");
  ASSERT_TRUE(RunUntil([&] { return shown().size() == 2; }));
  for (BubbleChatItem* item : shown()) EXPECT_TRUE(first.count(item)) << "the pooled bubbles are reused";
}

}  // namespace
}  // namespace pellucor
