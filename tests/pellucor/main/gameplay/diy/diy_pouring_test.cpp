// Pouring, stirring and the bowl in the real main scene, with ingredients
// that pour a quarter per tick: pieces, the liquid's level, the pour
// object following the finger, floating, clearing, and the step marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "pellucor/main/gameplay/diy/buoyancy.h"
#include "pellucor/main/gameplay/diy/diy_view.h"
#include "pellucor/support/diy_world.h"

namespace pellucor::testing {
namespace {

// Sends drags to the cooking screen and reads the effect from the pour controller, the bowl and
// the step marks. The setup replaces the ingredient and step tables, enters the mode and taps
// start, so each test begins at the first ingredient choice. From there a step runs as pick, pour
// until full and wait for the next state, and stirring follows the second pour. Solids leave
// pieces in the bowl, while liquids raise its level and float those pieces. The tables must be
// written before the scene starts.
class DIYPouringTest : public DIYWorld {
 protected:
  void SetUp() override {
    // One Food row makes the first pick certain. Both sauces pour 0.3 a tick, so the liquid's
    // level does not depend on which one is picked. Yogurt is the one row locked behind an ad.
    WriteTable("DIY/DIYIngredientItem",
               "Id,PercentPerFrame,Category,ImageAddressable,ModelAddressable,UnlockType\n"
               "diy_rice,0.25,Food,icon_diy_rice,pour_diy_rice,None\n"
               "diy_gravy,0.3,Sauce,icon_diy_gravy,pour_diy_gravy,None\n"
               "diy_yogurt,0.3,Sauce,icon_diy_yogurt,pour_diy_yogurt,Ads\n"
               "diy_melon,0.25,Fruit,icon_diy_melon,pour_diy_melon,None\n");
    WriteTable("DIY/DIYStepData",
               "Id,StepType,Category\n1,SelectIngredient,Food\n2,SelectIngredient,Sauce\n3,MixIngredient,\n");
    // A fatal failure in the setup keeps the test body from running, so the tests can rely on the
    // state reached here.
    ASSERT_TRUE(StartAtHub());
    std::shared_ptr<DIYOrderAndTotalScreenPresenter> order = OpenOrder();
    ASSERT_NE(order, nullptr);
    // Subscribed before the start button is tapped, so the first progress report cannot be missed.
    // The handle is kept in a member for the length of the test.
    progress = InScene<platform::SignalBus>()->Subscribe<UpdateStateProgressSignal>(
        [this](const UpdateStateProgressSignal& s) { reported.push_back(s.Percent); });
    Tap(*order->View()->StartOrderBtn());
    ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  }
  DIYView& Kitchen() { return *InScene<DIYView>(); }
  LiquidController& Bowl() { return *Kitchen().GetLiquidController(); }
  std::vector<platform::GameObject*> Pieces() {
    std::vector<platform::GameObject*> pieces;
    for (const auto& piece : Pour().SpawnedObjects()) {
      // Pieces that were destroyed or switched off do not count, so this list can be shorter than
      // SpawnedObjects.
      if (piece && piece->ActiveInHierarchy()) pieces.push_back(piece.Get());
    }
    return pieces;
  }
  // Needs the cooking screen to be open, since the presenter is dereferenced without a check.
  platform::EventTrigger& PourArea() { return *Open<DIYScreenPresenter>()->View()->PourEventTrigger(); }

  std::vector<float> reported;
  platform::SignalSubscription progress;
};

TEST_F(DIYPouringTest, ASolidAtAQuarterPerTickTakesFourPiecesAndStopsPouringAtFull) {
  ASSERT_NE(PickAny(), nullptr);
  ASSERT_EQ(Pour().CurrentIngredient()->Id, "diy_rice");
  ASSERT_TRUE(PourUntilFull());
  EXPECT_EQ(Pour().SpawnedObjects().size(), 4u);
  // Quarters have exact float values, so plain equality holds. The list also shows one report for
  // each piece and none after full.
  EXPECT_EQ(reported, (std::vector<float>{0.25F, 0.5F, 0.75F, 1.0F}));
  EXPECT_FALSE(Pour().CanPour());
  // More drags while the view slides back pour nothing.
  for (int i = 0; i < 20; ++i) DragOn(PourArea());
  // Twenty drags after full leave the count at four: a finished step stays closed even while its
  // pour object is still on screen.
  EXPECT_EQ(Pour().SpawnedObjects().size(), 4u);
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  EXPECT_EQ(Pour().CurrentView(), nullptr);
  // The pour object is no longer the current one but still counts among the views; leaving the
  // mode is what brings that count to 0.
  EXPECT_EQ(Pour().ViewCount(), 1u);
}

TEST_F(DIYPouringTest, TheFingerMovesThePourObjectSidewaysOnlyAndNotPastTheLimits) {
  ASSERT_NE(PickAny(), nullptr);
  platform::Transform& view = Pour().CurrentView()->ViewTransform();
  const float right = Kitchen().RightPosition()->Position().x;
  const float left = Kitchen().LeftPosition()->Position().x;
  // The pour object starts at the right limit, so the first sideways drag has to go left.
  EXPECT_NEAR(view.Position().x, right, 1e-4);
  platform::EventTrigger& area = PourArea();
  DragOn(area, {0.0F, 40.0F});  // straight up: pours, does not move
  EXPECT_NEAR(view.Position().x, right, 1e-4);
  EXPECT_EQ(Pour().Progress(), 0.0F);  // the first piece is not due yet
  DragOn(area, {-30.0F, 0.0F});
  // One drag event moves the object 1/60 of a unit, which is the step used in all the sums below.
  EXPECT_NEAR(view.Position().x, right - 1.0F / 60.0F, 1e-4);
  // Tested before each move: at most one step past the left limit.
  view.SetPosition({left + 0.005F, view.Position().y, view.Position().z});
  DragOn(area, {-30.0F, 0.0F});
  // Starting 0.005 inside the limit, the move is allowed and ends at 0.005 - 0.0167, about 0.012
  // past it.
  EXPECT_NEAR(view.Position().x, left + 0.005F - 1.0F / 60.0F, 1e-4);
  DragOn(area, {-30.0F, 0.0F});
  // Now past the limit, a further drag to the left is refused and the position stays as it was.
  EXPECT_NEAR(view.Position().x, left + 0.005F - 1.0F / 60.0F, 1e-4);
  DragOn(area, {30.0F, 0.0F});
  // The limit blocks outward moves alone, so the object can come back from beyond it and does not
  // get stuck.
  EXPECT_NEAR(view.Position().x, left + 0.005F, 1e-4);
}

TEST_F(DIYPouringTest, APourObjectDestroyedUnderTheControllerIsForgottenAndADragPoursNothing) {
  ASSERT_NE(PickAny(), nullptr);
  ASSERT_NE(Pour().CurrentView(), nullptr);
  // Destroys the object without telling the controller, as a scene change might. The controller
  // must then report no current view instead of handing out a dead one.
  platform::DestroyImmediate(Pour().CurrentView()->ViewTransform().GetGameObject());
  EXPECT_EQ(Pour().CurrentView(), nullptr);
  EXPECT_FALSE(Pour().CheckValid());
  for (int i = 0; i < 4; ++i) DragOn(PourArea());
  EXPECT_TRUE(Pour().SpawnedObjects().empty());
}

TEST_F(DIYPouringTest, PiecesRestOnTheBowlFloorUntilTheLiquidFloatsThemAndTheLevelFollowsEachLiquidStep) {
  ASSERT_NE(PickAny(), nullptr);
  ASSERT_TRUE(PourUntilFull());
  // Gives the pieces two seconds to fall and settle before their resting height is taken.
  Frame(120);
  std::vector<platform::GameObject*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 4u);
  const float rest = pieces[0]->GetTransform().Position().y;
  Frame(30);
  EXPECT_FLOAT_EQ(pieces[0]->GetTransform().Position().y, rest);  // resting, not falling
  // The solid step reached full progress and the bowl is still empty, because solids do not raise
  // the level.
  EXPECT_EQ(Bowl().FillAmount(), 0.0F);
  EXPECT_EQ(Bowl().Liquid()->Opacity(), 0.0F);

  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  ASSERT_NE(PickAny(), nullptr);
  platform::EventTrigger& area = PourArea();
  // A single drag is enough for a liquid to count, whereas a solid's first piece is not due on the
  // first drag.
  DragOn(area);
  EXPECT_FLOAT_EQ(Bowl().FillAmount(), 0.3F);  // the level is the step's progress
  EXPECT_EQ(Bowl().Liquid()->Opacity(), 1.0F);
  ASSERT_TRUE(PourUntilFull());
  // Steps of 0.3 would pass 1 on the fourth tick (1.2), so the level is held at 1.
  EXPECT_FLOAT_EQ(Bowl().FillAmount(), 1.0F);
  Frame(120);
  const float surface = Bowl().Liquid()->SurfaceHeight();
  for (platform::GameObject* piece : pieces) {
    EXPECT_NEAR(piece->GetTransform().Position().y, surface, 1e-3);
    // Gravity is off for a floating piece; left on, it would keep pulling the piece below the
    // surface.
    EXPECT_FALSE(piece->GetComponent<Buoyancy>()->rgBody->UseGravity());
  }
  // Makes sure the pieces really rose: were the surface at their resting height, the checks above
  // would pass without any floating.
  EXPECT_GT(surface, rest);
}

TEST_F(DIYPouringTest, TheCatsMealClearsThePiecesOneByOneAndDrainsTheBowl) {
  ASSERT_NE(PickAny(), nullptr);
  ASSERT_TRUE(PourUntilFull());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  ASSERT_NE(PickAny(), nullptr);
  ASSERT_TRUE(PourUntilFull());
  ASSERT_TRUE(RunUntilDIY("MixIngredientState"));
  // The spoon is still hidden when the mixing state begins; it comes once stirring becomes active.
  EXPECT_FALSE(Kitchen().GetSpoonView()->GetGameObject().ActiveSelf());
  ASSERT_TRUE(StirUntilDone());
  EXPECT_FALSE(Mix().IsActive());
  std::shared_ptr<DIYCatEatScreenPresenter> eat = WaitOpen<DIYCatEatScreenPresenter>();
  ASSERT_NE(eat, nullptr);
  // The sauce added no pieces, so the four from the solid step are all that the meal has to clear.
  ASSERT_EQ(Pieces().size(), 4u);
  Tap(*eat->View()->CatEatBtn());
  // Four pieces over 3 s: one every 0.75 s.
  Frame(40);
  // At 60 frames a second the first piece goes at frame 45, so all four are still there at frame
  // 40.
  EXPECT_EQ(Pieces().size(), 4u);
  Frame(10);
  EXPECT_EQ(Pieces().size(), 3u);
  // This reaches frame 95, just past the second removal at frame 90. The counts are taken between
  // removals, so a frame more or less does not matter.
  Frame(45);
  EXPECT_EQ(Pieces().size(), 2u);
  // The bowl drains during the meal and is not emptied at its start.
  EXPECT_GT(Bowl().FillAmount(), 0.0F);
  ASSERT_TRUE(RunUntilDIY("TotalState"));
  EXPECT_TRUE(Pieces().empty());
  EXPECT_TRUE(Pour().SpawnedObjects().empty());
  EXPECT_EQ(Bowl().FillAmount(), 0.0F);
}

TEST_F(DIYPouringTest, StirringTurnsTheSpoonAndItsSoundLastsOneGesture) {
  for (int step = 0; step < 2; ++step) {
    ASSERT_NE(PickAny(), nullptr);
    ASSERT_TRUE(PourUntilFull());
    // The first pass returns to choosing and the second goes on to mixing, so the wait accepts
    // either state.
    ASSERT_TRUE(RunUntil([this] { return DIYState() == "SelectIngredientState" || DIYState() == "MixIngredientState"; }));
  }
  // The mixing state begins before the spoon can be used, and the drags below need stirring to be
  // active.
  ASSERT_TRUE(RunUntil([this] { return Mix().IsActive(); }));
  SpoonView& spoon = *Kitchen().GetSpoonView();
  EXPECT_TRUE(spoon.GetGameObject().ActiveSelf());
  platform::EventTrigger& area = *Open<DIYScreenPresenter>()->View()->MixEventTrigger();
  DragOn(area);
  DragOn(area);
  EXPECT_TRUE(Mix().IsActiveSound());
  // Each drag adds 0.02, so two make 0.04.
  EXPECT_FLOAT_EQ(Mix().Progress(), 0.04F);
  EXPECT_GT(spoon.Range(), 0.0F);
  LiftFrom(area);
  // Lifting the finger ends the sound although the stirring is not finished, and the next drag
  // starts it again.
  EXPECT_FALSE(Mix().IsActiveSound());
  DragOn(area);
  EXPECT_TRUE(Mix().IsActiveSound());
}

TEST_F(DIYPouringTest, TheStepMarksLightAsTheStepsBegin) {
  std::shared_ptr<DIYScreenPresenter> screen = Open<DIYScreenPresenter>();
  ASSERT_NE(screen, nullptr);
  StepProgressAdapter& marks = *screen->View()->GetStepProgressAdapter();
  const auto lit = [&] {
    std::vector<bool> out;
    for (const auto& view : marks.Views()) out.push_back(view->IsLit());
    return out;
  };
  // The shipped tuning has four marks.
  ASSERT_TRUE(RunUntil([&] { return lit() == std::vector<bool>{true, false, false, false}; }));
  ASSERT_NE(PickAny(), nullptr);
  ASSERT_TRUE(PourUntilFull());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  // The marks change some frames after the state does, so they are waited for. A completed step
  // stays lit, which makes both of the first two lit; the models below tell them apart.
  ASSERT_TRUE(RunUntil([&] { return lit() == std::vector<bool>{true, true, false, false}; }));
  EXPECT_EQ(screen->StepProgressItemModels()[0].StepProgressType, StepProgressType::Completed);
  EXPECT_EQ(screen->StepProgressItemModels()[1].StepProgressType, StepProgressType::Doing);
}

// Regression: a list that shrinks and grows again binds fresh items, not
// the ones it gave back.
TEST_F(DIYPouringTest, AStepListThatShrinksAndGrowsMakesFreshItems) {
  std::shared_ptr<DIYScreenPresenter> screen = Open<DIYScreenPresenter>();
  ASSERT_NE(screen, nullptr);
  StepProgressAdapter& marks = *screen->View()->GetStepProgressAdapter();
  ASSERT_EQ(marks.Presenters().size(), 4u);
  // Holding the dropped presenter keeps its memory in use, so a new presenter cannot get the same
  // address and make the comparison below meaningless.
  const std::shared_ptr<StepProgressItemPresenter> dropped = marks.Presenters()[3];
  platform::ObjectRef<StepProgressItemView> droppedView = marks.Views()[3];
  const std::vector<StepProgressItemModel> two(2, StepProgressItemModel(StepProgressType::Completed));
  // The update is started without being awaited, and the frame after it lets it finish before the
  // lists are read.
  marks.UpdateAdapter(two).Forget();
  Frame();
  EXPECT_EQ(marks.Presenters().size(), 2u);
  EXPECT_EQ(marks.Views().size(), 2u);
  EXPECT_FALSE(droppedView->GetGameObject().ActiveSelf());  // back in its pool

  const std::vector<StepProgressItemModel> five(5, StepProgressItemModel(StepProgressType::Doing));
  marks.UpdateAdapter(five).Forget();
  Frame();
  ASSERT_EQ(marks.Presenters().size(), 5u);
  ASSERT_EQ(marks.Views().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // Presenter and view at the same index must belong together, even where a view came back from
    // the pool.
    EXPECT_EQ(marks.Presenters()[i]->View(), marks.Views()[i].Get()) << i;
    EXPECT_TRUE(marks.Views()[i]->GetGameObject().ActiveSelf()) << i;
    EXPECT_TRUE(marks.Views()[i]->IsLit()) << i;
  }
  // Views may be reused from the pool, but the presenter at this place must be a new one.
  EXPECT_NE(marks.Presenters()[3], dropped);
  // The surplus presenter of the shrink is bound to nothing new.
  const std::set<StepProgressItemView*> shown = [&] {
    std::set<StepProgressItemView*> views;
    for (const auto& view : marks.Views()) views.insert(view.Get());
    return views;
  }();
  // A set drops repeats, so five entries prove that no view was handed out twice.
  EXPECT_EQ(shown.size(), 5u);
}

TEST_F(DIYPouringTest, TheOrderedIngredientsLeadTheListWithTheirMarkerAndAnAdLockedOneAsksForAnAdEachTime) {
  ASSERT_NE(PickAny(), nullptr);
  ASSERT_TRUE(PourUntilFull());
  ASSERT_TRUE(RunUntilDIY("SelectIngredientState"));
  // The list fills some frames after the state begins, and the two items are the two Sauce rows.
  ASSERT_TRUE(RunUntil([this] { return IngredientItems().size() == 2; }));
  const std::vector<DIYItemView*> items = IngredientItems();
  // The order is drawn at random and may hold gravy, yogurt or no sauce at all, so the expected
  // list is worked out from the recipe.
  const bool gravyOrdered = std::any_of(Data().CurrentRecipe().begin(), Data().CurrentRecipe().end(),
                                        [](const DIYIngredientItemRecord* row) { return row->Id == "diy_gravy"; });
  const bool yogurtOrdered = std::any_of(Data().CurrentRecipe().begin(), Data().CurrentRecipe().end(),
                                         [](const DIYIngredientItemRecord* row) { return row->Id == "diy_yogurt"; });
  // The list's order: the ordered rows first, each group in table order.
  std::shared_ptr<DIYScreenPresenter> screen = Open<DIYScreenPresenter>();
  const std::vector<DIYItemModel>& models = screen->View()->GetDIYItemAdapter()->Models().List();
  ASSERT_EQ(models.size(), 2u);
  // An order has at most one sauce, so yogurt leads only when it is the ordered one. With no sauce
  // ordered, the table order puts gravy first and neither item is marked.
  const bool yogurtFirst = yogurtOrdered && !gravyOrdered;
  EXPECT_EQ(models[0].DIYIngredientItem->Id, yogurtFirst ? "diy_yogurt" : "diy_gravy");
  EXPECT_EQ(models[0].RightItem, yogurtFirst ? yogurtOrdered : gravyOrdered);
  EXPECT_EQ(models[1].RightItem, yogurtFirst ? gravyOrdered : yogurtOrdered);
  for (DIYItemView* item : items) {
    // Yogurt is the one sauce locked behind an ad, so its ad icon is enough to identify the item.
    const bool isYogurt = item->AdsIcon()->ActiveSelf();
    EXPECT_EQ(item->RightItem()->ActiveSelf(), isYogurt ? yogurtOrdered : gravyOrdered);
  }
  // Without a ready ad the ad-locked one does nothing.
  DIYItemView* yogurt = *std::find_if(items.begin(), items.end(), [](DIYItemView* i) { return i->AdsIcon()->ActiveSelf(); });
  Tap(*yogurt->Button());
  // A few frames give a wrongly accepted tap time to change the state before it is checked.
  Frame(5);
  EXPECT_EQ(DIYState(), "SelectIngredientState");
  ads->rewardedReady = true;
  Tap(*yogurt->Button());
  ASSERT_TRUE(RunUntilDIY("PourIngredientState"));
  // One entry after two taps: the tap made without a ready ad was not recorded as a shown ad.
  EXPECT_EQ(ads->rewarded, (std::vector<std::string>{"SelectDIYItem"}));
}

}  // namespace
}  // namespace pellucor::testing
