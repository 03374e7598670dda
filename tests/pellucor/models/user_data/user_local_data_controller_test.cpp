/*
 * Runs the controller on in-memory data: looking a cat up, selecting one, and adding months or
 * life points to the current one. The fixture keeps the cat store it gave the controller, so a
 * test can inspect or reset it from outside. Looking a cat up creates it as owned, but it has to
 * be selected before it counts as current.
 */
#include "pellucor/models/user_data/user_local_data_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pellucor {
namespace {

class UserLocalDataControllerTest : public ::testing::Test {
 protected:
  // Declared before controller_, because members are initialised in declaration order and
  // controller_ copies this pointer.
  std::shared_ptr<CatLocalData> cats_ = std::make_shared<CatLocalData>();
  UserLocalDataController controller_{cats_, std::make_shared<CatFoodLocalData>(),
                                      std::make_shared<PiggyBankLocalData>()};
};

TEST_F(UserLocalDataControllerTest, BeforeAdoptionThereIsNoCurrentCatAndNothingToGrow) {
  EXPECT_EQ(controller_.GetCurrentCatData(), nullptr);
  EXPECT_THROW(controller_.AddMonthToCurrentCat(3), std::logic_error);
  EXPECT_THROW(controller_.AddLifeStatToCurrentCat(1.0F, CutSceneOption::Good), std::logic_error);
  // The refused calls must not leave a half-made cat in the store.
  EXPECT_TRUE(cats_->CharacterIdToCatData.Empty());
}

TEST_F(UserLocalDataControllerTest, AskingForACatCreatesAnOwnedOne) {
  auto cat = controller_.GetCatDataById("Pumpkin");
  EXPECT_EQ(cat->Id, "Pumpkin");
  EXPECT_EQ(cat->CatState, CatState::Owned);
  EXPECT_EQ(cat->CatStat, CatStat{});
  EXPECT_EQ(controller_.GetCatDataById("Pumpkin"), cat);
  EXPECT_EQ(controller_.GetCurrentCatData(), nullptr);
}

TEST_F(UserLocalDataControllerTest, TheCurrentCatIsTheFirstSelectedInTheOrderAdded) {
  controller_.GetCatDataById("Zorro");  // owned, added first
  auto pumpkin = controller_.SelectCat("Pumpkin");
  auto apricot = controller_.SelectCat("Apricot");
  EXPECT_EQ(pumpkin->CatState, CatState::Select);
  EXPECT_EQ(apricot->CatState, CatState::Select);  // selecting another cat deselects nobody
  // Zorro came first but is merely owned, so it is passed over; Pumpkin wins because it was added
  // before Apricot.
  EXPECT_EQ(controller_.GetCurrentCatData(), pumpkin);

  controller_.AddMonthToCurrentCat(3);
  controller_.AddMonthToCurrentCat(3);
  EXPECT_EQ(pumpkin->CatStat.Months, 6);
  EXPECT_EQ(apricot->CatStat.Months, 0);
}

TEST_F(UserLocalDataControllerTest, StoryEndingsAddLifePoints) {
  struct Case {
    CutSceneOption option;
    float heaven;
    float hell;
  };
  const Case cases[] = {
      {CutSceneOption::Good, 2.0F, 0.0F},
      {CutSceneOption::Bad, 0.0F, 2.0F},
      {CutSceneOption::Hybrid, 2.0F, 2.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.option));
    // Assigning an empty store through the shared pointer clears it under the controller. Without
    // this, the 2 heaven points of the Good case would still be there in the Bad case, which
    // expects 0.
    CatLocalData fresh;
    *cats_ = fresh;
    auto cat = controller_.SelectCat("Pumpkin");
    controller_.AddLifeStatToCurrentCat(2.0F, c.option);
    EXPECT_EQ(cat->CatStat.HeavenPoint, c.heaven);
    EXPECT_EQ(cat->CatStat.HellPoint, c.hell);
  }
}

TEST_F(UserLocalDataControllerTest, AnUnknownEndingThrowsNamingTheOptionAndChangesNothing) {
  auto cat = controller_.SelectCat("Pumpkin");
  try {
    // The controller has no case for this value, and must throw before it adds any points.
    controller_.AddLifeStatToCurrentCat(1.0F, static_cast<CutSceneOption>(3));
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("option"), std::string::npos);
  }
  EXPECT_EQ(cat->CatStat, CatStat{});
}

}  // namespace
}  // namespace pellucor
