/*
 * Shows and hides curtains in a booted shell and checks what the manager caches, loads and leaves
 * on the overlay. A show or hide is a task: tests either await it or run frames until some state
 * part-way is reached. The order of events is read from one journal, which the view's intro and
 * outro directors write to and, on request, the log console as well. Animations can be watched
 * only once a view exists, so tests first bring a curtain up and then attach the watches.
 */
#include "pellucor/main/ui/transition/transition_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "pellucor/main/ui/transition/text_transition_presenter.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/support/shell_world.h"
#include "platform/scene/scene_manager.h"

namespace pellucor {
namespace {

// A presenter class that names no view key.
class KeylessTransitionPresenter : public BaseTransitionPresenter<TitleTransitionView> {
 public:
  // Binding ends at once and touches nothing, so a failed show of this class comes from the
  // missing key and not from its data.
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

// A presenter whose key names a view of another class.
class MismatchedTransitionPresenter : public BaseTransitionPresenter<TextTransitionView> {
 public:
  // The asset exists and loads, but it carries a title view while the base class expects a text
  // view, so the failure comes at the cast, after loading.
  static constexpr AddressableId<MismatchedTransitionPresenter> kAddressableId{"TitleTransitionView"};
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

constexpr const char* kTitle = "Show Transition: pellucor::TitleTransitionPresenter";
constexpr const char* kTitleHidden = "Hide Transition: pellucor::TitleTransitionPresenter";

class TransitionManagerTest : public testing::ShellWorld {
 protected:
  TransitionManagerTest() {
    Boot();
    manager = Resolve<TransitionManager>();
    overlay = Resolve<RootUIOverlayEffect>().get();
  }

  // Reads the cache, not the current transition, so a hidden curtain is found as well. Null when
  // no presenter of exactly this class is cached.
  template <class TPresenter>
  std::shared_ptr<TPresenter> Cached() const {
    return std::dynamic_pointer_cast<TPresenter>(manager->CachedPresenter(typeid(TPresenter)));
  }
  // Notes "intro" and "outro" each time the view's animations start.
  void Watch(BaseTransitionView& view) {
    corbelin::UIScreenTransition* transition = view.transition.Get();
    // The callback writes to the fixture's journal. Only plays that start after this call are
    // noted, so an intro already running leaves no entry.
    watches.push_back(transition->IntroAnimation()->Played().Subscribe(
        [this](platform::PlayableDirector* const&) { journal.push_back("intro"); }));
    watches.push_back(transition->OutroAnimation()->Played().Subscribe(
        [this](platform::PlayableDirector* const&) { journal.push_back("outro"); }));
  }
  // Journals the log lines of the transitions too, in order with the animations.
  void JournalLog() {
    platform::LogConsole::Instance().SetObserver([this](const platform::LogEntry& entry) {
      if (entry.text.find(" Transition: ") != std::string::npos) journal.push_back(entry.text);
    });
  }
  // Runs for tests that never set an observer too. The callback holds `this` and the console
  // outlives the fixture, so it must not stay set.
  ~TransitionManagerTest() override { platform::LogConsole::Instance().SetObserver(nullptr); }

  std::shared_ptr<TransitionManager> manager;
  // Not owned: the pointer it was taken from is a temporary, so the effect must be kept alive by
  // the shell while the test runs.
  RootUIOverlayEffect* overlay = nullptr;
  std::vector<std::string> journal;
  // Declared after `journal` and therefore destroyed before it, so the subscriptions go before the
  // vector their callbacks write to.
  std::vector<platform::Subscription> watches;
};

TEST_F(TransitionManagerTest, HidingWithNothingShownDoesNothing) {
  platform::Task<> hide = manager->HideTransition();
  // The task is complete on return, without a frame being run.
  EXPECT_TRUE(hide.IsCompletedSuccessfully());
  EXPECT_TRUE(InfoLines("Hide Transition").empty());
}

TEST_F(TransitionManagerTest, AFirstShowLoadsAndPlacesTheViewOnceThenShowingItAgainPlaysItOutAndIn) {
  platform::Task<> show = manager->ShowTransition<TitleTransitionPresenter>();
  EXPECT_FALSE(show.IsDone());
  Await(show);
  auto title = Cached<TitleTransitionPresenter>();
  ASSERT_TRUE(title);
  EXPECT_EQ(manager->CurrentTransition(), title);
  TitleTransitionView* view = title->View();
  ASSERT_NE(view, nullptr);
  // The view hangs under the overlay's rectangle with no offset of its own, so it sits wherever
  // that rectangle does.
  EXPECT_EQ(view->GetTransform().Parent(), overlay->TransitionRect());
  EXPECT_EQ(view->GetTransform().LocalPosition(), glm::vec3(0.0F));
  EXPECT_EQ(InfoLines("Show Transition"), std::vector<std::string>{kTitle});
  EXPECT_EQ(engine.assets.LoadCount("TitleTransitionView"), 1);

  // The same class again: the current one goes out after its hide delay,
  // then the same view comes in again; nothing is loaded.
  Watch(*view);
  JournalLog();
  Await(manager->ShowTransition<TitleTransitionPresenter>());
  // The log lines mark the end of a step, not the request: the hide is logged after the outro has
  // started, and the show after the intro has.
  EXPECT_EQ(journal, (std::vector<std::string>{"outro", kTitleHidden, "intro", kTitle}));
  // Pointers are compared here, so an equal but newly made presenter or view would fail.
  EXPECT_EQ(Cached<TitleTransitionPresenter>(), title);
  EXPECT_EQ(title->View(), view);
  EXPECT_EQ(engine.assets.LoadCount("TitleTransitionView"), 1);
  ExpectNothingUnseen();
}

TEST_F(TransitionManagerTest, ShowingAnotherClassFirstHidesTheCurrentOneFully) {
  Await(manager->ShowTransition<TitleTransitionPresenter>());
  Watch(*Cached<TitleTransitionPresenter>()->View());
  JournalLog();
  platform::Task<> text = manager->ShowTransition<TextTransitionPresenter, TextTransitionModel>(
      TextTransitionModel{"Chapter 2", "The garden"});
  Await(text);
  // Only the title view is watched, so the text curtain's intro leaves no entry; its log line
  // alone shows that it came in, after the title had gone.
  EXPECT_EQ(journal, (std::vector<std::string>{"outro", kTitleHidden,
                                               "Show Transition: pellucor::TextTransitionPresenter"}));
  auto textPresenter = Cached<TextTransitionPresenter>();
  ASSERT_TRUE(textPresenter);
  EXPECT_EQ(manager->CurrentTransition(), textPresenter);
  EXPECT_EQ(textPresenter->View()->Title()->GetText(), "Chapter 2");
  EXPECT_EQ(textPresenter->View()->Content()->GetText(), "The garden");

  // Opened again without a model, the curtain shows the texts it had.
  Await(manager->ShowTransition<TextTransitionPresenter>());
  // Read through the presenter kept from before, whose view was hidden and shown again in between;
  // the texts were not reset on the way.
  EXPECT_EQ(textPresenter->View()->Title()->GetText(), "Chapter 2");
  ExpectNothingUnseen();
}

TEST_F(TransitionManagerTest, TheShowAndHideWaitsRunInRealTime) {
  Await(manager->ShowTransition<TitleTransitionPresenter>());
  // With the scale at zero, scaled time stands still. A wait that counted it would never end, so
  // the hide finishing at all is the proof.
  engine.loop.SetTimeScale(0);
  platform::Task<> hide = manager->HideTransition();
  // Hide delay and outro, 0.25 s + 0.3 s of real time.
  EXPECT_TRUE(RunUntil([&] { return hide.IsDone(); }, 60));
  EXPECT_EQ(manager->CurrentTransition(), nullptr);
  EXPECT_EQ(InfoLines("Hide Transition"), std::vector<std::string>{kTitleHidden});
}

TEST_F(TransitionManagerTest, OverlappingFirstShowsOfOneClassMakeOnePresenterAndOneView) {
  platform::Task<> first = manager->ShowTransition<TitleTransitionPresenter>();
  // Asked for with no frame in between, while the first load is still pending. If the manager
  // noted a presenter only after its load, this call would start a second one and both counts
  // below would be 2.
  platform::Task<> second = manager->ShowTransition<TitleTransitionPresenter>();
  Await(first);
  Await(second);
  EXPECT_EQ(engine.assets.LoadCount("TitleTransitionView"), 1);
  EXPECT_EQ(overlay->TransitionRect()->ChildCount(), 1);
  EXPECT_EQ(manager->CurrentTransition(), Cached<TitleTransitionPresenter>());
  ExpectNothingUnseen();
}

TEST_F(TransitionManagerTest, AHideDuringTheIntroEndsWithoutAnOutro) {
  platform::Task<> show = manager->ShowTransition<TitleTransitionPresenter>();
  // The manager names the current transition before the show has ended, which is what leaves room
  // to hide it during the intro.
  ASSERT_TRUE(RunUntil([&] { return manager->CurrentTransition() != nullptr; }));
  TitleTransitionView& view = *Cached<TitleTransitionPresenter>()->View();
  // Shortened so that the hide's wait runs out while the intro is still playing. With a longer
  // delay the intro could finish first, and the hide would then play an outro.
  view.delayHideTransition = 0.05F;
  Watch(view);
  Frame(2);  // the intro is playing
  platform::Task<> hide = manager->HideTransition();
  Await(hide);
  EXPECT_EQ(manager->CurrentTransition(), nullptr);
  // No "intro" either: it had started before Watch subscribed.
  EXPECT_TRUE(journal.empty()) << "no outro was played";
  // The interrupted show must end as well rather than wait for an intro that was cut short.
  Await(show);
}

TEST_F(TransitionManagerTest, AShowThatCannotMakeItsPresenterFailsCachesNothingAndHasHiddenTheCurrentOne) {
  // The presenter class is a template argument, so a row holds its show as a callable. `arrange`
  // prepares the failure and `error` is a part of the expected message, not the whole of it.
  struct Case {
    const char* name;
    std::function<platform::Task<>(TransitionManager&)> show;
    std::function<void(platform::AssetSystem&)> arrange;
    std::string error;
    std::function<bool(TransitionManager&)> cached;
  };
  const std::vector<Case> cases = {
      {"NoAddressableId", [](TransitionManager& m) { return m.ShowTransition<KeylessTransitionPresenter>(); },
       [](platform::AssetSystem&) {},
       "Object: pellucor::(anonymous namespace)::KeylessTransitionPresenter can't contained AddressableIdAttribute",
       [](TransitionManager& m) { return m.CachedPresenter(typeid(KeylessTransitionPresenter)) != nullptr; }},
      {"ViewThatDoesNotLoad", [](TransitionManager& m) { return m.ShowTransition<TitleTransitionPresenter>(); },
       [](platform::AssetSystem& assets) { assets.FailKey("TitleTransitionView", "no such asset"); }, "no such asset",
       [](TransitionManager& m) { return m.CachedPresenter(typeid(TitleTransitionPresenter)) != nullptr; }},
      {"ViewOfAnotherClass", [](TransitionManager& m) { return m.ShowTransition<MismatchedTransitionPresenter>(); },
       [](platform::AssetSystem&) {}, "Unable to cast object of type 'TitleTransitionView' to type 'TextTransitionView'.",
       [](TransitionManager& m) { return m.CachedPresenter(typeid(MismatchedTransitionPresenter)) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A curtain is up before the failing show.
    Await(manager->ShowTransition<TextTransitionPresenter, TextTransitionModel>(TextTransitionModel{"a", "b"}));
    c.arrange(engine.assets);
    // Counted with the text curtain's view already in place. That view stays when its curtain is
    // hidden, so the number must be the same after the failed show.
    const int childrenBefore = overlay->TransitionRect()->ChildCount();
    // Matters most for the view of another class: there a title view is really loaded before the
    // cast fails, and the count would rise by one if that object were left behind.
    const std::size_t titleViewsBefore = engine.scenes.FindObjectsOfType<TitleTransitionView>(true).size();
    platform::Task<> show = c.show(*manager);
    // Polled rather than awaited, so the exception stays in the task and can be examined below.
    ASSERT_TRUE(RunUntil([&] { return show.IsDone(); }));
    ASSERT_TRUE(show.IsFaulted());
    try {
      std::rethrow_exception(show.Exception());
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_FALSE(c.cached(*manager));
    // The old curtain is taken down before the new presenter is made, so a failed show leaves no
    // curtain up; the old one is not brought back.
    EXPECT_EQ(manager->CurrentTransition(), nullptr) << "the text curtain was hidden first";
    EXPECT_EQ(overlay->TransitionRect()->ChildCount(), childrenBefore);
    EXPECT_EQ(engine.scenes.FindObjectsOfType<TitleTransitionView>(true).size(), titleViewsBefore)
        << "no stray view is left";
    // The next case needs this asset to load. With the failure still set, the mismatched presenter
    // would report "no such asset" instead of the cast error.
    engine.assets.ClearFailure("TitleTransitionView");
  }
  // A later show of a class whose load had failed makes it afresh.
  Await(manager->ShowTransition<TitleTransitionPresenter>());
  EXPECT_TRUE(Cached<TitleTransitionPresenter>());
}

TEST_F(TransitionManagerTest, TheCurtainOutlivesTheSceneItWasFirstLoadedIn) {
  Await(manager->ShowTransition<TitleTransitionPresenter>());
  auto title = Cached<TitleTransitionPresenter>();
  // The new scene is empty, so a curtain found after the change can only be the one from before.
  engine.scenes.RegisterSceneBuilder("Elsewhere", [](platform::Scene&) {});
  engine.scenes.LoadScene("Elsewhere");
  Frame(2);
  // Checked before hiding: the presenter is kept by the cache, but its view is a scene object and
  // would be lost if it belonged to the scene that was left.
  ASSERT_NE(title->View(), nullptr);
  Await(manager->HideTransition());
  Await(manager->ShowTransition<TitleTransitionPresenter>());
  // The same presenter serves the new scene, so the change of scene did not empty the cache.
  EXPECT_EQ(Cached<TitleTransitionPresenter>(), title);
  ExpectNothingUnseen();
}

}  // namespace
}  // namespace pellucor
