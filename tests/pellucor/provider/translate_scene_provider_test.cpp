/*
 * Checks that a scene switch runs behind the title curtain, and that the curtain goes away whether
 * the load works or fails. The fixture registers bare builders for both scenes and writes the
 * loading signals and the curtains' log lines into one journal, so their order can be compared as
 * a single list. A failed load still fails for the caller, but the scene that was current is
 * loaded again and a notice is shown.
 */
#include "pellucor/provider/translate_scene_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin/screenflow/scene_director.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/main/ui/transition/text_transition_presenter.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/support/shell_world.h"
#include "platform/scene/scene_manager.h"

namespace pellucor {
namespace {

class TranslateSceneProviderTest : public testing::ShellWorld {
 protected:
  TranslateSceneProviderTest() {
    engine.scenes.RegisterSceneBuilder("2.MirravelScene", [](platform::Scene&) {});
    // Counting the builds tells a main scene that was loaded again from one that was never left.
    engine.scenes.RegisterSceneBuilder("1.MainScene", [this](platform::Scene&) { ++mainSceneBuilds; });
    Boot();
    provider = Resolve<TranslateSceneProvider>();
    transitions = Resolve<TransitionManager>();
    auto bus = Resolve<platform::SignalBus>();
    subscriptions.push_back(bus->Subscribe<corbelin::StartLoadingNewSceneSignal>(
        [this] { journal.push_back("StartLoadingNewSceneSignal"); }));
    subscriptions.push_back(bus->Subscribe<corbelin::FinishLoadingNewSceneSignal>(
        [this] { journal.push_back("FinishLoadingNewSceneSignal"); }));
    // Show and hide lines both contain this text, so the filter keeps both and drops the rest of
    // the log.
    platform::LogConsole::Instance().SetObserver([this](const platform::LogEntry& entry) {
      if (entry.text.find(" Transition: ") != std::string::npos) journal.push_back(entry.text);
    });
  }
  // The console is shared by the whole process and outlives the fixture. An observer left in place
  // would write into a destroyed journal at the next log line.
  ~TranslateSceneProviderTest() override { platform::LogConsole::Instance().SetObserver(nullptr); }

  std::shared_ptr<TranslateSceneProvider> provider;
  std::shared_ptr<TransitionManager> transitions;
  std::vector<std::string> journal;
  // Declared after the journal, so the subscriptions are destroyed before the list their callbacks
  // write to.
  std::vector<platform::SignalSubscription> subscriptions;
  int mainSceneBuilds = 0;
};

TEST_F(TranslateSceneProviderTest, TheSwitchHappensBehindTheTitleCurtain) {
  Await(provider->LoadMirravelScene());
  // Both signals lie between show and hide, so the curtain covers the whole load.
  EXPECT_EQ(journal, (std::vector<std::string>{"Show Transition: pellucor::TitleTransitionPresenter",
                                               "StartLoadingNewSceneSignal", "FinishLoadingNewSceneSignal",
                                               "Hide Transition: pellucor::TitleTransitionPresenter"}));
  EXPECT_EQ(engine.scenes.ActiveScene().Name(), "2.MirravelScene");
  EXPECT_EQ(corbelin::CurrentScene::Name, "2.MirravelScene");
  EXPECT_EQ(transitions->CurrentTransition(), nullptr);

  // And back, with the curtain that survived the first switch.
  journal.clear();
  Await(provider->LoadMainScene());
  EXPECT_EQ(engine.scenes.ActiveScene().Name(), "1.MainScene");
  EXPECT_EQ(journal.front(), "Show Transition: pellucor::TitleTransitionPresenter");
  // Still one load after two switches: the curtain's view is kept and used again.
  EXPECT_EQ(engine.assets.LoadCount("TitleTransitionView"), 1);
  ExpectNothingUnseen();
}

TEST_F(TranslateSceneProviderTest, ACurtainAlreadyUpIsReplacedByTheTitleCurtain) {
  Await(transitions->ShowTransition<TextTransitionPresenter, TextTransitionModel>(TextTransitionModel{"a", "b"}));
  // Drops the text curtain's own show line, so that index 0 is the first thing the switch does.
  journal.clear();
  Await(provider->LoadMirravelScene());
  // Stops the test before the indexing below could read past the end of the journal.
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0], "Hide Transition: pellucor::TextTransitionPresenter");
  EXPECT_EQ(journal[1], "Show Transition: pellucor::TitleTransitionPresenter");
}

TEST_F(TranslateSceneProviderTest, AFailedSwitchStillTakesTheCurtainAwayAndFails) {
  engine.assets.FailKey("2.MirravelScene", "the scene is broken");
  platform::Task<> load = provider->LoadMirravelScene();
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  EXPECT_TRUE(load.IsFaulted());
  EXPECT_EQ(transitions->CurrentTransition(), nullptr);
  // The hide line comes last even when the load fails; a curtain left up would cover the game.
  EXPECT_EQ(journal.back(), "Hide Transition: pellucor::TitleTransitionPresenter");
  bool logged = false;
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
    // The entry must be an error and must name the scene, so that the log tells which load failed.
    if (entry.kind == platform::LogKind::Error && entry.text.find("2.MirravelScene") != std::string::npos) {
      logged = true;
    }
  }
  EXPECT_TRUE(logged);
}

// The failed switch had already cleaned up the main scene's screens: the
// main scene is loaded again behind the curtain, and once the curtain is
// gone the player is told.
TEST_F(TranslateSceneProviderTest, AFailedSwitchGoesBackToTheSceneThatWasCurrentAndShowsANotice) {
  Await(provider->LoadMainScene());
  ASSERT_EQ(mainSceneBuilds, 1);
  engine.assets.FailKey("2.MirravelScene", "the scene is broken");
  journal.clear();
  platform::Task<> load = provider->LoadMirravelScene();
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  EXPECT_TRUE(load.IsFaulted());
  // One build from the first load and one from the return.
  EXPECT_EQ(mainSceneBuilds, 2) << "the main scene again";
  EXPECT_EQ(engine.scenes.ActiveScene().Name(), "1.MainScene");
  EXPECT_EQ(corbelin::CurrentScene::Name, "1.MainScene");
  // The current scene is recorded in the static name and in the director as well as in the engine;
  // after the return all three must agree.
  EXPECT_EQ(Resolve<corbelin::SceneDirector>()->CurrentSceneName, "1.MainScene");
  EXPECT_EQ(transitions->CurrentTransition(), nullptr);
  EXPECT_EQ(journal.back(), "Hide Transition: pellucor::TitleTransitionPresenter");

  // This scene shows no screen of its own: the notice comes after its wait.
  std::shared_ptr<NotificationPopupPresenter> notice;
  ASSERT_TRUE(RunUntil([&] {
    // The cast gives null until a notice is the active screen. The status is checked too, so the
    // texts are read once the notice is fully open.
    notice = std::dynamic_pointer_cast<NotificationPopupPresenter>(Resolve<ScreenProvider>()->CurrentActiveScreen());
    return notice && notice->ScreenStatus() == corbelin::ScreenStatus::Opened;
  }));
  EXPECT_EQ(notice->View()->txtTitle->GetText(), "Oops!");
  EXPECT_EQ(notice->View()->txtContent->GetText(), "That could not be opened right now. Please try again later.");
}

}  // namespace
}  // namespace pellucor
