// The tutorial installed into a template scene: the listener triggers the
// tap-to-play home's step when that home shows, the overlay built from the
// shipped template highlights the button, and the click finishes the step in
// the player's tutorial record. The families list every condition and
// listener class.

#include "halvane/ftue/halvane_ftue_installer.h"

#include <memory>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "halvane/ftue/ftue_families.h"
#include "halvane/ftue/halvane_ftue_control_element.h"
#include "halvane/ftue/halvane_ftue_data_controller.h"
#include "halvane/ftue/halvane_ftue_system.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/support/template_scene_world.h"
#include "support/family_scan.h"

namespace halvane {
namespace {

// One step, "tap", in the blueprint's CSV form. The condition cell is wrapped in quotes, so each
// quote inside it is doubled, and ConditionDetail is itself JSON held in a JSON string, which adds
// a backslash. Once unwrapped the cell reads
// [{"RequireId":"passed_level","ConditionDetail":"{\"Level\":1}"}].
const char* const kInstallerSteps =
    "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,RequireTriggerComplete,RequireCondition,HighLightPath,"
    "ButtonCanClick,Radius,HandAnchor,HandRotation,HandSizeDelta\n"
    "tap,TRUE,,,HalvaneHomeTapToPlayScreenPresenter,,"
    "\"[{\"\"RequireId\"\":\"\"passed_level\"\",\"\"ConditionDetail\"\":\"\"{\\\"\"Level\\\"\":1}\"\"}]\","
    "TapToPlayButton,TRUE,40,Top,0|0|0,60|60\n";

// Keeps the tutorial in a child container of the project's, so it finds the signals declared there
// while its own bindings stay apart.
class FtueInstallerTest : public testing::TemplateSceneWorld {
 protected:
  // The order matters: the signals are declared and the overlay is loaded before the installer
  // runs, because the installer takes the loaded overlay as its argument.
  FtueInstallerTest() {
    Boot({{"HalvaneFTUE", kInstallerSteps}});
    platform::DiContainer& app = project->Container();
    platform::DeclareSignal<FTUETriggerSignal>(app);
    platform::DeclareSignal<FTUEButtonClickSignal>(app);
    platform::DeclareSignal<FTUEDoActionSignal>(app);
    platform::Task<platform::GameObject*> loading =
        engine.assets.LoadAssetAsync<platform::GameObject>(HalvaneFTUEInstaller::kOverlayKey).ToTask();
    platform::GameObject* overlay = Await(loading);
    tutorial = std::make_shared<platform::DiContainer>(app.shared_from_this());
    tutorial->Install<HalvaneFTUEInstaller>(platform::ObjectRef<platform::GameObject>(overlay));
    tutorial->FinishInstall();
  }
  // Runs before the base fixture is torn down, so the tutorial is disposed while the project
  // container and engine still exist.
  ~FtueInstallerTest() override { tutorial->Dispose(); }

  std::shared_ptr<platform::DiContainer> tutorial;
};

TEST_F(FtueInstallerTest, TheStepOfAShownScreenIsHighlightedAndFinishedByItsButton) {
  auto system = tutorial->Resolve<HalvaneFTUESystem>();
  for (const char* id : {"passed_level", "lose_count", "enough_currency"}) {
    EXPECT_TRUE(system->IDToFtueConditions().Contains(id)) << id;
  }
  EXPECT_EQ(tutorial->TryResolve<IFtueCondition>(), nullptr) << "the conditions are the system's alone";

  // Showing the home is the only trigger here; the test fires no signal itself.
  auto home = Open<HalvaneHomeTapToPlayScreenPresenter>();
  auto overlay = tutorial->Resolve<HalvaneFTUEController>();
  EXPECT_EQ(overlay->CurrentActiveStepId(), "tap");
  platform::Button* button = home->View()->TaptoplayButton.Get();
  // Fatal on failure, as the next check goes through this button.
  ASSERT_EQ(overlay->HighLightButton(), button);
  EXPECT_TRUE(button->GetGameObject().GetComponent<HalvaneFTUEControlElement>()->IsLifting());
  EXPECT_EQ(overlay->GetTransform().Parent(), overlay->OriginPath()) << "no scene load has placed it yet";

  Click(home->View()->TaptoplayButton);
  EXPECT_TRUE(Resolve<HalvaneFTUEDataController>()->IsFinishedStep("tap"));
  EXPECT_FALSE(overlay->ThereIsFTUEActive());
  // Lets later frames run, so that an error logged after the click is still caught by the check
  // below.
  Frames(30);
  EXPECT_THAT(platform::LogConsole::Instance().Unhandled(), ::testing::IsEmpty());
}

TEST(FtueFamiliesTest, EveryConditionAndListenerIsListed) {
  std::set<std::string> conditions;
  // A template lambda is called once per listed class. A class that derives from the base but is
  // not listed makes the two sets differ.
  FtueConditions::ForEach([&]<class T>() { conditions.insert(platform::ShortTypeName(typeid(T))); });
  std::set<std::string> declared = test_support::ClassesDerivingFrom("halvane", "FtueCondition<[A-Za-z]+>");
  EXPECT_EQ(conditions, declared);
  // A set swallows repeats, so the number of entries is checked on its own.
  EXPECT_EQ(FtueConditions::kCount, 3U);

  std::set<std::string> listeners;
  FtueListeners::ForEach([&]<class T>() { listeners.insert(platform::ShortTypeName(typeid(T))); });
  EXPECT_EQ(listeners, test_support::ClassesDerivingFrom("halvane", "FTUEBaseListen"));
}

}  // namespace
}  // namespace halvane
