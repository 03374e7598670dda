// Level 1, played through the real adoption: the cut scenes' ends and the
// adoption screens move it from the out-door intro to the naming, which
// passes the level and hands over to level 2.

#include <gtest/gtest.h>

#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_manager.h"
#include "pellucor/main/gameplay/adopt_cat/states/adopt_cat_states.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/screen/create_character/input_character_popup_presenter.h"
#include "pellucor/main/ui/screen/create_character/select_family_screen_presenter.h"
#include "pellucor/main/ui/screen/create_character/selection_popup_presenter.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/support/story_world.h"

namespace pellucor {
namespace {

class AdoptionFlowTest : public testing::StoryWorld {
 protected:
  void SetUp() override {
    BootGame();
    ASSERT_TRUE(LoadToMain());
  }
  // Plays to the family choice (through the out-door choice popup).
  std::shared_ptr<SelectFamilyScreenPresenter> PlayToFamilies() {
    auto choice = PlayUntilOpen<SelectionPopupPresenter>();
    if (!choice) return nullptr;
    SelectionGridAdapter* grid = choice->View()->selectionViewOption->selectionGridAdapter.Get();
    grid->GetPresenterAtIndex(0)->View()->button->OnPointerClick({});
    return PlayUntilOpen<SelectFamilyScreenPresenter>();
  }
};

TEST_F(AdoptionFlowTest, FromTheOutDoorIntroToTheNamedKittenAndLevelTwo) {
  EXPECT_EQ(MainState(), "CreateCharacterState");
  EXPECT_EQ(AdoptState(), "IntroOutDoorState");
  AdoptCatManager& manager = *InScene<AdoptCatManager>();
  EXPECT_TRUE(manager.introCutscene->IsPlaying());

  // The intro's end opens the out-door choice; its texts come from the table.
  auto choice = PlayUntilOpen<SelectionPopupPresenter>();
  ASSERT_TRUE(choice);
  EXPECT_EQ(AdoptState(), "PlayOutDoorState");
  EXPECT_EQ(choice->View()->selectionViewOption->titleText->GetText(), "Where should we look for the kitten?");
  SelectionGridAdapter* grid = choice->View()->selectionViewOption->selectionGridAdapter.Get();
  ASSERT_EQ(grid->Models().Count(), 3);
  EXPECT_EQ(grid->GetPresenterAtIndex(1)->View()->contentText->GetText(), "Behind the flower pots");
  EXPECT_TRUE(Play([&] { return manager.playOutDoorCutscene->IsPlaying(); }, 1));

  // Any choice ends the out-door part; the in-door intro leads to the families.
  grid->GetPresenterAtIndex(2)->View()->button->OnPointerClick({});
  EXPECT_EQ(AdoptState(), "EndOutDoorState");
  auto families = PlayUntilOpen<SelectFamilyScreenPresenter>();
  ASSERT_TRUE(families);
  EXPECT_EQ(AdoptState(), "SelectFamilyState");
  const std::string family1 = families->Model()->Family1Id;
  EXPECT_EQ(families->View()->family1Button->text->GetText(), family1);

  families->View()->family1Button->button->OnPointerClick({});
  EXPECT_EQ(AdoptState(), "Family1AdoptState");
  ASSERT_TRUE(InScene<RunTimeData>()->FamilyData);
  EXPECT_EQ(*InScene<RunTimeData>()->FamilyData, FamilyData(1, family1));
  EXPECT_TRUE(manager.family1AdoptCutscene->IsPlaying());

  // The family's cut scene ends: two seconds into the naming, the popup.
  ASSERT_TRUE(Play([&] { return AdoptState() == "GiveNameState"; }));
  PlayFor(1.9);
  EXPECT_FALSE(Open<InputCharacterPopupPresenter>()) << "the popup waits two seconds";
  auto name = PlayUntilOpen<InputCharacterPopupPresenter>(1.0);
  ASSERT_TRUE(name);
  const std::string suggested = name->SuggestName();
  EXPECT_FALSE(suggested.empty());

  // Confirming the empty field names the kitten after the suggestion.
  name->View()->confirmButton->OnPointerClick({});
  EXPECT_EQ(AdoptState(), "EndGiveNameState");
  auto cats = Resolve<UserLocalDataController>();
  ASSERT_TRUE(cats->GetCurrentCatData());
  EXPECT_EQ(cats->GetCurrentCatData()->Id, suggested);
  EXPECT_EQ(cats->GetCurrentCatData()->FamilyData, FamilyData(1, family1));
  auto levels = Resolve<halvane::HalvaneLevelDataController>();
  EXPECT_EQ(levels->CurrentLevel(), 2) << "the naming passes level 1";
  EXPECT_EQ(MainState(), "CreateCharacterState") << "until the last cut scene ends";

  // The end of the last cut scene evaluates the next level: feeding the cat.
  ASSERT_TRUE(Play([&] { return MainState() == "FeedTheCatState"; }));
  EXPECT_EQ(platform::LogConsole::Instance().Unhandled(), std::vector<std::string>{});
}

TEST_F(AdoptionFlowTest, TheNamePopupTakesANameAsTypedAndTheSecondFamily) {
  auto families = PlayToFamilies();
  ASSERT_TRUE(families);
  families->View()->family2Button->button->OnPointerClick({});
  EXPECT_EQ(AdoptState(), "Family2AdoptState");
  auto name = PlayUntilOpen<InputCharacterPopupPresenter>();
  ASSERT_TRUE(name);
  platform::InputField& field = *name->View()->characterInputField;
  field.ActivateInputField();
  field.Type("tom o'mal-ley 42!");
  EXPECT_EQ(field.GetText(), "Tom O'mal-Ley ") << "the person-name mode";
  name->View()->confirmButton->OnPointerClick({});
  const auto cat = Resolve<UserLocalDataController>()->GetCurrentCatData();
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->Id, "Tom O'mal-Ley ");
  ASSERT_TRUE(cat->FamilyData);
  EXPECT_EQ(cat->FamilyData->Id, 2);
}

// A director's end event comes only from a timeline that played through:
// stopping the intro early (the adoption left before it ended) moves
// nothing on.
TEST_F(AdoptionFlowTest, AStoppedCutSceneDoesNotMoveTheAdoptionOn) {
  AdoptCatManager& manager = *InScene<AdoptCatManager>();
  PlayFor(0.5);
  manager.StopCutScene(manager.introCutscene.Get());
  PlayFor(30);
  EXPECT_EQ(AdoptState(), "IntroOutDoorState");
  EXPECT_FALSE(Open<SelectionPopupPresenter>());
}

TEST_F(AdoptionFlowTest, TheAdoptionManagerRefusesAStateItDoesNotServe) {
  AdoptCatManager& manager = *InScene<AdoptCatManager>();
  EXPECT_EQ(AdoptState(), "IntroOutDoorState");
  EXPECT_THROW(manager.PlayOutDoorCutScene(), std::out_of_range);
  EXPECT_THROW(manager.PlayInDoorCutScene(), std::out_of_range);
  // A request for the current state changes nothing.
  InScene<platform::SignalBus>()->Fire(ChangeAdoptCatStateSignal{typeid(IntroOutDoorState)});
  EXPECT_TRUE(manager.introCutscene->IsPlaying());
}

}  // namespace
}  // namespace pellucor
