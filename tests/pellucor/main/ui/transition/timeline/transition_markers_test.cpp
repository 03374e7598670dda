// Timelines that show and hide the text curtain themselves: markers on a
// transition track, played by a director, reach the receiver bound to the
// track, which asks the app's transition manager.

#include "pellucor/main/ui/transition/timeline/transition_markers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pellucor/main/ui/transition/text_transition_presenter.h"
#include "pellucor/main/ui/transition/text_transition_view.h"
#include "pellucor/main/ui/transition/timeline/transition_receiver.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/support/shell_world.h"
#include "platform/timeline/playable_director.h"

namespace pellucor {
namespace {

// The four texts are compared whole with captured log lines, so the wording, the spacing and the
// namespace-qualified class name must match what a transition logs. Renaming a presenter or moving
// it to another namespace means changing them here too.
constexpr const char* kMarkerTextShown = "Show Transition: pellucor::TextTransitionPresenter";
constexpr const char* kMarkerTextHidden = "Hide Transition: pellucor::TextTransitionPresenter";
constexpr const char* kMarkerTitleShown = "Show Transition: pellucor::TitleTransitionPresenter";
constexpr const char* kMarkerTitleHidden = "Hide Transition: pellucor::TitleTransitionPresenter";

// A notification of another kind on the same track.
class SoundCueMarker : public platform::Marker, public platform::INotification {
 public:
  using Marker::Marker;
  const std::string& NotificationId() const override { return id_; }

 private:
  // Returned by reference from NotificationId, so the text has to be a member rather than a local
  // of that method.
  std::string id_ = "sound";
};

// Boots the app and journals the transition lines of the log. Tests wait on the journal and then
// compare it whole, so an extra or missing show or hide fails them even when the final curtain is
// right.
class TransitionMarkersTest : public testing::ShellWorld {
 protected:
  TransitionMarkersTest() {
    Boot();
    manager = Resolve<TransitionManager>();
    // Set after Boot, so whatever the start of the app logs stays out of the journal.
    platform::LogConsole::Instance().SetObserver([this](const platform::LogEntry& entry) {
      if (entry.text.find(" Transition: ") != std::string::npos) journal.push_back(entry.text);
    });
  }
  // The console is a shared instance that outlives the fixture. Its callback holds `this`, so
  // leaving it set would make a later log line write to a destroyed journal.
  ~TransitionMarkersTest() override { platform::LogConsole::Instance().SetObserver(nullptr); }

  // A story object whose timeline's transition track holds `markers` and is
  // bound to a receiver; played at once.
  void Play(std::vector<std::shared_ptr<platform::Marker>> markers, double duration) {
    auto timeline = std::make_shared<platform::TimelineAsset>();
    timeline->name = "Story";
    timeline->duration = duration;
    auto& track = timeline->AddTrack(std::make_shared<TransitionTracker>("Transitions"));
    for (auto& marker : markers) track.AddMarker(std::move(marker));
    platform::GameObject& receiver = platform::GameObject::Create("Curtains");
    receiver.AddComponent<TransitionReceiver>();
    platform::GameObject& story = platform::GameObject::Create("Story");
    auto& director = story.AddComponent<platform::PlayableDirector>(timeline);
    // The track itself is the key of the binding. It is set before Play, so the receiver is
    // already known when the first marker comes due.
    director.SetGenericBinding(&track, &receiver);
    director.Play();
  }
  // Null both when no curtain is up and when the current one is of another class, which is why
  // callers assert the result before using it.
  std::shared_ptr<TextTransitionPresenter> TextCurtain() {
    return std::dynamic_pointer_cast<TextTransitionPresenter>(manager->CurrentTransition());
  }
  static std::shared_ptr<platform::Marker> Show(double at, std::string title, std::string content) {
    return std::make_shared<TransitionMarker>(at, TextTransitionModel{std::move(title), std::move(content)});
  }

  std::shared_ptr<TransitionManager> manager;
  std::vector<std::string> journal;
};

TEST_F(TransitionMarkersTest, AShowMarkerReplacesTheTitleCurtainWithTheMarkersTexts) {
  Await(manager->ShowTransition<TitleTransitionPresenter>());
  // Drops the title curtain's own show line, leaving what the marker causes.
  journal.clear();
  Play({Show(0.1, "Chapter 1", "The garden")}, 1.0);
  // Looks at the last entry, not just for an entry: the title's hide line arrives first, when the
  // text curtain is not up yet.
  ASSERT_TRUE(RunUntil([&] { return !journal.empty() && journal.back() == kMarkerTextShown; }));
  EXPECT_EQ(journal, (std::vector<std::string>{kMarkerTitleHidden, kMarkerTextShown}));
  const auto curtain = TextCurtain();
  ASSERT_TRUE(curtain);
  const TextTransitionView& view = *curtain->View();
  EXPECT_EQ(view.Title()->GetText(), "Chapter 1");
  EXPECT_EQ(view.Content()->GetText(), "The garden");
}

TEST_F(TransitionMarkersTest, ASecondShowMarkerPlaysTheCurtainOutAndInWithItsOwnTexts) {
  Play({Show(0.1, "Chapter 1", "The garden"), Show(1.5, "Chapter 2", "The attic")}, 3.0);
  // One show line for the marker at 0.1, then a hide and a show for the one at 1.5, since a
  // curtain of the same class is also taken down first.
  ASSERT_TRUE(RunUntil([&] { return journal.size() == 3; }));
  EXPECT_EQ(journal, (std::vector<std::string>{kMarkerTextShown, kMarkerTextHidden, kMarkerTextShown}));
  const auto curtain = TextCurtain();
  ASSERT_TRUE(curtain);
  EXPECT_EQ(curtain->View()->Title()->GetText(), "Chapter 2");
  EXPECT_EQ(curtain->View()->Content()->GetText(), "The attic");
}

TEST_F(TransitionMarkersTest, AHideMarkerHidesTheCurtainAndDoesNothingWithoutOne) {
  // The markers at 0.1 and 0.2 come before a curtain exists. Had the early hide logged a line, the
  // journal would reach two entries as hide, show and the comparison below would fail.
  Play({std::make_shared<HideTransitionMaker>(0.1), std::make_shared<SoundCueMarker>(0.2),
        Show(0.5, "Chapter 1", "The garden"), std::make_shared<HideTransitionMaker>(2.0)},
       3.0);
  ASSERT_TRUE(RunUntil([&] { return journal.size() == 2; }));
  EXPECT_EQ(journal, (std::vector<std::string>{kMarkerTextShown, kMarkerTextHidden}))
      << "the first hide and the other kind of marker did nothing";
  EXPECT_EQ(manager->CurrentTransition(), nullptr);
  ExpectNothingUnseen();
}

}  // namespace
}  // namespace pellucor
