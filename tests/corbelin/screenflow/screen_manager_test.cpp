// Scenario tests of the screen manager with real presenters, views, assets
// and signals on a stepped engine.

#include <gmock/gmock.h>

#include <functional>

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "platform/di/di_container.h"
#include "platform/di/scene_context.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/cancellation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screen_flow_fixture.h"

namespace corbelin::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Converts presenters of different types to the interface pointer, so a list compares directly
// with ActiveScreens, bottom first. The call's parentheses also keep the commas in the braces from
// splitting the arguments of a test macro.
std::vector<std::shared_ptr<IScreenPresenter>> Stack(std::initializer_list<std::shared_ptr<IScreenPresenter>> items) {
  return items;
}

// Walks the stack up and down again: home, then home and shop, then home, shop and reward, then
// home and shop, and finally home alone. It shows the difference between a screen covered by
// another screen, which is hidden and disposed, and one covered by a popup, which stays open.
TEST_F(ScreenFlowTest, ScreenOverScreenOverPopupAndBack) {
  auto home = Open<HomeScreenPresenter>();
  // Stops the test here if the open gave no presenter, since the lines below dereference it.
  ASSERT_TRUE(home);
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
  EXPECT_EQ(manager->CurrentActiveScreen().Value(), home);
  EXPECT_EQ(home->GetViewParent(), showRoot);
  EXPECT_EQ(AlphaOf(*home), 1.0F);

  // A screen over a screen: the lower one is overlapped and hidden.
  std::size_t mark = Journal().size();
  auto shop = Open<ShopScreenPresenter>();
  EXPECT_THAT(JournalSince(mark), Contains("home overlap"));
  EXPECT_THAT(JournalSince(mark), Contains("home dispose"));
  // Hide is distinct from Closed: the covered screen keeps its place in the stack and is opened
  // again when the one above it closes.
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Hide);
  EXPECT_EQ(AlphaOf(*home), 0.0F);

  // A popup over a screen: the screen is only overlapped.
  mark = Journal().size();
  auto reward = Await(manager->OpenScreen<RewardPopupPresenter>(RewardModel{5}));
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->boundAmount, 5);
  EXPECT_THAT(JournalSince(mark), Contains("shop overlap"));
  // Overlap without dispose means that the screen keeps its bound data, which is why it needs no
  // second bind when the popup closes.
  EXPECT_THAT(JournalSince(mark), Not(Contains("shop dispose")));
  EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Opened);
  EXPECT_EQ(AlphaOf(*shop), 1.0F);
  EXPECT_EQ(manager->ActiveScreens(), Stack({home, shop, reward}));
  EXPECT_EQ(manager->CurrentActiveScreen().Value(), reward);

  // Closing the popup re-activates the open screen below without binding it
  // again or playing its intro.
  std::vector<std::shared_ptr<IScreenPresenter>> activeSeen;
  auto watch = manager->CurrentActiveScreen().Subscribe(
      [&](const std::shared_ptr<IScreenPresenter>& active) { activeSeen.push_back(active); });
  // Drops anything delivered by subscribing itself, so the list holds only the changes caused by
  // the close.
  activeSeen.clear();
  mark = Journal().size();
  Await(reward->CloseViewAsync());
  EXPECT_THAT(JournalSince(mark), Not(Contains("shop bind")));
  EXPECT_THAT(JournalSince(mark), Not(Contains("ScreenShow ShopScreenPresenter")));
  // The active screen is first cleared and then set to the one below, so observers see a null in
  // between and must cope with it.
  EXPECT_EQ(activeSeen, Stack({nullptr, shop}));
  EXPECT_EQ(manager->ActiveScreens(), Stack({home, shop}));
  // A closed view is kept and moved under the hidden root, ready for another open.
  EXPECT_EQ(reward->GetViewParent(), hiddenRoot);

  // Closing the screen re-opens the hidden one below: bound again, shown again.
  mark = Journal().size();
  Await(shop->CloseViewAsync());
  // The close brings home back through a full open with its own intro, and that needs more frames
  // than the close alone.
  Settle();
  EXPECT_THAT(JournalSince(mark), Contains("home bind"));
  EXPECT_THAT(JournalSince(mark), Contains("ScreenShow HomeScreenPresenter"));
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
  EXPECT_EQ(AlphaOf(*home), 1.0F);
  EXPECT_EQ(manager->ActiveScreens(), Stack({home}));
  EXPECT_EQ(manager->CurrentActiveScreen().Value(), home);
  EXPECT_EQ(shop->GetViewParent(), hiddenRoot);
  // Nobody awaits the reopening that a close sets off. An error in it would appear only in this
  // list, so the list is checked after the whole walk.
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

// Covers three ways of asking for a screen twice: while it is being created, once it is cached,
// and by opening it twice at the same time.
TEST_F(ScreenFlowTest, RequestsInOneFrameShareOneCreationAndOneView) {
  auto first = manager->GetScreen<HomeScreenPresenter>();
  auto second = manager->GetScreen<HomeScreenPresenter>();
  // Creation needs at least one frame, which leaves the window in which the second request can
  // join the first.
  EXPECT_FALSE(first.IsDone());
  Frame(2);
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(first.Result(), second.Result());
  // One load and one child under the root show that the second request joined the running creation
  // and did not start its own.
  EXPECT_EQ(engine.assets.LoadCount("HomeScreenView"), 1);
  EXPECT_EQ(showRoot->ChildCount(), 1);
  // Created invisible and not opened.
  EXPECT_EQ(first.Result()->ScreenStatus(), ScreenStatus::Closed);
  EXPECT_EQ(AlphaOf(*first.Result()), 0.0F);

  // Cached: answered at once, the view untouched.
  auto third = manager->GetScreen<HomeScreenPresenter>();
  // No frame has been stepped since the request, so the answer came straight from the cache.
  ASSERT_TRUE(third.IsDone());
  EXPECT_EQ(third.Result(), first.Result());
  EXPECT_EQ(showRoot->ChildCount(), 1);

  // Two opens in one frame: one show, one intro; the second only binds again.
  const std::size_t mark = Journal().size();
  auto openA = manager->OpenScreen<ShopScreenPresenter>();
  auto openB = manager->OpenScreen<ShopScreenPresenter>();
  Settle();
  ASSERT_TRUE(openA.IsCompletedSuccessfully());
  ASSERT_TRUE(openB.IsCompletedSuccessfully());
  EXPECT_EQ(openA.Result(), openB.Result());
  // Both opens reach the bind, giving 2, while the show signal below is counted once.
  EXPECT_EQ(openA.Result()->bindCount, 2);
  const auto since = JournalSince(mark);
  EXPECT_EQ(std::count(since.begin(), since.end(), "ScreenShow ShopScreenPresenter"), 1);
}

// Fixes the exact order of signals, view events and hooks for one open and one close, including
// where in the frame the intro begins.
TEST_F(ScreenFlowTest, PopupFiresItsSignalsAroundTheEndOfFrameAndTheOutro) {
  // Only creates the popup, so the view events can be subscribed to before the first open.
  auto reward = Await(manager->GetScreen<RewardPopupPresenter>());
  ASSERT_TRUE(reward);
  BaseView& view = ViewOf(*reward);
  auto opened = view.ViewDidOpen().Subscribe([] { Journal().push_back("view opened"); });
  auto closed = view.ViewDidClose().Subscribe([] { Journal().push_back("view closed"); });
  platform::PlayableDirector* intro = view.ScreenTransition()->IntroAnimation();
  ASSERT_NE(intro, nullptr);

  // Opened from the update step: the signals at once, the intro only at the
  // end of that same frame, after its late updates.
  platform::Task<> opening;
  // The callback runs in every frame's update; the flag makes it open the popup only once.
  bool started = false;
  // Starts as true, so the check for false also fails if the late-update callback never sampled
  // the intro.
  bool introPlayingInLateUpdate = true;
  auto update = engine.loop.Add(platform::FramePhase::Update, [&] {
    if (started) return;
    started = true;
    opening = reward->OpenView(std::make_shared<RewardModel>(RewardModel{3}));
  });
  auto late = engine.loop.Add(platform::FramePhase::LateUpdate, [&] {
    // Later frames overwrite this sample while the intro is running, so it has to be read right
    // after the first frame.
    if (started && !opening.IsDone()) introPlayingInLateUpdate = intro->IsPlaying();
  });
  const std::size_t mark = Journal().size();
  Frame();
  EXPECT_FALSE(introPlayingInLateUpdate);
  // Together with the sample above this places the start of the intro after the late updates and
  // before the end of the same frame.
  EXPECT_TRUE(intro->IsPlaying());
  EXPECT_THAT(JournalSince(mark), ElementsAre("reward bind 3", "ScreenShow RewardPopupPresenter",
                                              "PopupShowed RewardPopupPresenter"));
  Settle();
  ASSERT_TRUE(opening.IsCompletedSuccessfully());

  // Closing: the outro plays to its end before any signal.
  const std::size_t closeMark = Journal().size();
  auto closing = reward->CloseViewAsync();
  // No frame has run since the close began, so the outro has not finished and nothing may be
  // announced yet.
  EXPECT_TRUE(JournalSince(closeMark).empty());
  Await(closing);
  // Counted from the first mark, so it covers the whole life of the popup. The view reports closed
  // first, then the two signals go out, and the dispose comes last, while subscribers to the
  // signals still see the presenter undisposed.
  EXPECT_THAT(JournalSince(mark),
              ElementsAre("reward bind 3", "ScreenShow RewardPopupPresenter", "PopupShowed RewardPopupPresenter",
                          "view opened", "view closed", "PopupHidden RewardPopupPresenter",
                          "ScreenClose RewardPopupPresenter", "reward dispose"));
}

// Exact journal comparisons show which repeated calls have an effect and which are ignored.
TEST_F(ScreenFlowTest, PopupGuardsRepeatedOpensClosesAndHides) {
  auto badge = Open<BadgePopupPresenter>();
  ASSERT_TRUE(badge);

  // Opening an open popup only binds again.
  std::size_t mark = Journal().size();
  Await(badge->OpenViewAsync());
  EXPECT_THAT(JournalSince(mark), ElementsAre("badge bind"));

  // A hide fires PopupHiddenSignal; the close after it fires it again.
  mark = Journal().size();
  badge->HideView();
  // The second hide adds no lines: the expected list holds one PopupHidden and one dispose for the
  // two hides, followed by the lines of a single close.
  badge->HideView();
  auto firstClose = badge->CloseViewAsync();
  auto secondClose = badge->CloseViewAsync();
  // Done at once without a frame, because the first close is already in charge and the second has
  // nothing to wait for.
  EXPECT_TRUE(secondClose.IsDone());
  Await(firstClose);
  EXPECT_THAT(JournalSince(mark), ElementsAre("PopupHidden BadgePopupPresenter", "badge dispose",
                                              "PopupHidden BadgePopupPresenter", "ScreenClose BadgePopupPresenter",
                                              "badge dispose"));
}

TEST_F(ScreenFlowTest, ASecondCloseDuringTheOutroDoesNothingAndTheViewIsHiddenWhenItReportsClosed) {
  auto home = Open<HomeScreenPresenter>();
  ASSERT_TRUE(home);
  BaseView& view = ViewOf(*home);
  // An alpha is never negative, so -1 cannot be mistaken for the expected 0 if the event does not
  // fire.
  float alphaWhenClosed = -1;
  auto closed = view.ViewDidClose().Subscribe([&] { alphaWhenClosed = AlphaOf(*home); });
  const std::size_t mark = Journal().size();
  auto first = home->CloseViewAsync();
  // Three frames are 0.05 s of a 0.25 s outro, so the second close surely lands in the middle of
  // it.
  Frame(3);
  ASSERT_TRUE(view.ScreenTransition()->OutroAnimation()->IsPlaying());
  EXPECT_EQ(AlphaOf(*home), 1.0F) << "visible while the outro plays";
  auto second = home->CloseViewAsync();
  EXPECT_TRUE(second.IsCompletedSuccessfully()) << "already closing: nothing more to do";
  Await(first);
  // One signal and one dispose for two close calls.
  EXPECT_THAT(JournalSince(mark), ElementsAre("ScreenClose HomeScreenPresenter", "home dispose"));
  EXPECT_EQ(alphaWhenClosed, 0.0F) << "invisible by the time it reports closed";
  EXPECT_FALSE(view.ViewRoot()->BlocksRaycasts());
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Closed);
}

// Removing an entry from the middle or bottom of the stack must not disturb the top: no new bind,
// and no notification of the active screen.
TEST_F(ScreenFlowTest, ClosingAScreenBelowTheTopLeavesTheActiveScreenAlone) {
  auto home = Open<HomeScreenPresenter>();
  auto shop = Open<ShopScreenPresenter>();
  ASSERT_EQ(manager->ActiveScreens(), Stack({home, shop}));
  std::vector<std::shared_ptr<IScreenPresenter>> activeSeen;
  auto watch = manager->CurrentActiveScreen().Subscribe(
      [&](const std::shared_ptr<IScreenPresenter>& active) { activeSeen.push_back(active); });
  // As in the walk above, this discards what subscribing delivered, so that an empty list at the
  // end means no change at all.
  activeSeen.clear();
  const std::size_t mark = Journal().size();
  Await(home->CloseViewAsync());
  Settle();
  EXPECT_EQ(manager->ActiveScreens(), Stack({shop}));
  EXPECT_EQ(manager->CurrentActiveScreen().Value(), shop);
  EXPECT_TRUE(activeSeen.empty()) << "the active screen did not change";
  EXPECT_THAT(JournalSince(mark), Not(Contains("shop bind")));
  // The closed screen is still parked like any other, even though it was already hidden when it
  // was closed.
  EXPECT_EQ(home->GetViewParent(), hiddenRoot);
  EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Opened);
}

TEST_F(ScreenFlowTest, ShowingTheActiveScreenAgainKeepsItOnceOnTopAndTouchesNoOther) {
  auto home = Open<HomeScreenPresenter>();
  auto shop = Open<ShopScreenPresenter>();
  const std::size_t mark = Journal().size();
  // The signal is fired directly, without an open, so only the manager's reaction to it is tested.
  // A plain push would leave the stack as home, shop, shop, shop.
  for (int i = 0; i < 2; ++i) bus->Fire(ScreenShowSignal{shop});
  Settle();
  EXPECT_EQ(manager->ActiveScreens(), Stack({home, shop}));
  EXPECT_EQ(manager->CurrentActiveScreen().Value(), shop);
  for (const std::string& entry : JournalSince(mark)) {
    // Searching backwards from position 0 can match only at the start, so this rejects every line
    // tagged "home". The "ScreenShow ShopScreenPresenter" lines from the fixture's own
    // subscription pass both checks.
    EXPECT_EQ(entry.rfind("home", 0), std::string::npos) << entry;
    EXPECT_EQ(entry.find("shop overlap"), std::string::npos);
  }
  EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Opened);
}

// A close that arrives before the intro has ended cuts it short: the view disappears at once and
// the close finishes without needing a frame.
TEST_F(ScreenFlowTest, CloseDuringTheIntroPlaysNoOutro) {
  auto home = Await(manager->GetScreen<HomeScreenPresenter>());
  ASSERT_TRUE(home);
  BaseView& view = ViewOf(*home);
  auto closed = view.ViewDidClose().Subscribe([] { Journal().push_back("view closed"); });
  auto opening = home->OpenViewAsync();
  // Three frames of an intro of about 15, so it is still running when the close comes.
  Frame(3);
  ASSERT_TRUE(view.ScreenTransition()->IsAnimating());

  const std::size_t mark = Journal().size();
  auto closing = home->CloseViewAsync();
  EXPECT_TRUE(closing.IsCompletedSuccessfully());
  EXPECT_EQ(AlphaOf(*home), 0.0F);
  EXPECT_FALSE(view.ScreenTransition()->OutroAnimation()->IsPlaying());
  // The order is the same as after a played outro: the view reports closed, then the signal, then
  // the dispose.
  EXPECT_THAT(JournalSince(mark), ElementsAre("view closed", "ScreenClose HomeScreenPresenter", "home dispose"));
  EXPECT_TRUE(manager->ActiveScreens().empty());
  Settle();
  // The interrupted open has to complete too; otherwise a caller awaiting it would be left
  // hanging.
  EXPECT_TRUE(opening.IsCompletedSuccessfully());
}

// The parameter tells whether the transition locks input while it plays.
class InputLockTest : public ScreenFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InputLockTest, ButtonsReactDuringAnIntroOnlyWithoutTheLock) {
  const bool lockInput = GetParam();
  platform::GameObject& hud = platform::GameObject::Create<platform::RectTransform>("Hud");
  auto& canvas = hud.AddComponent<platform::Canvas>();
  // Reference resolution and screen size are equal, so canvas units match screen pixels one to
  // one.
  canvas.SetReferenceResolution({1000.0F, 1000.0F});
  canvas.SetScreenSize({1000.0F, 1000.0F});
  canvas.SetSortingOrder(10);
  platform::GameObject& buttonObject = platform::GameObject::Create<platform::RectTransform>("Button");
  auto& rect = static_cast<platform::RectTransform&>(buttonObject.GetTransform());
  rect.SetParent(&hud.GetTransform(), false);
  // Anchors and pivot in the corner at (0, 0) with a size of 100 by 100 put the button over 0 to
  // 100 on both axes, so the clicks at (50, 50) hit its centre.
  rect.SetAnchorMin({0.0F, 0.0F});
  rect.SetAnchorMax({0.0F, 0.0F});
  rect.SetPivot({0.0F, 0.0F});
  rect.SetSizeDelta({100.0F, 100.0F});
  rect.SetAnchoredPosition({0.0F, 0.0F});
  buttonObject.AddComponent<platform::Image>();
  int clicks = 0;
  buttonObject.AddComponent<platform::Button>().OnClick().AddListener([&] { ++clicks; });

  auto home = Await(manager->GetScreen<HomeScreenPresenter>());
  // The lock is set before the open, so it already holds when the intro starts.
  ViewOf(*home).ScreenTransition()->SetLockInput(lockInput);
  auto opening = home->OpenViewAsync();
  // The intro starts at the end of a frame, so after two frames it is running and still far from
  // its end.
  Frame(2);
  events->InjectClick(50.0F, 50.0F);
  // The injected click is handled by the event system during a frame, so the counter is read only
  // after stepping one.
  Frame();
  EXPECT_EQ(clicks, lockInput ? 0 : 1);
  Await(opening);
  Frame();
  // Whether or not the intro locked input, the event system has to be enabled again once it is
  // over.
  EXPECT_TRUE(events->Enabled());
  events->InjectClick(50.0F, 50.0F);
  Frame();
  // The count is cumulative: with the lock 0 + 1 = 1, without it 1 + 1 = 2.
  EXPECT_EQ(clicks, lockInput ? 1 : 2);
}

// Bool() yields false and true, so the test body runs once for each setting.
INSTANTIATE_TEST_SUITE_P(LockOnAndOff, InputLockTest, ::testing::Bool());

// Goes through a scene change in the order the app's signals give it: start signal, scene load,
// new roots and scene context, finish signal. Afterwards the manager itself must be the same
// object, but nothing it remembered may remain.
TEST_F(ScreenFlowTest, SceneSwitchForgetsEveryPresenterAndCancelsCreationsInFlight) {
  auto home = Open<HomeScreenPresenter>();
  auto shop = Open<ShopScreenPresenter>();
  ASSERT_TRUE(home && shop);
  // Left pending on purpose: no frame is stepped before the switch, so the creation is still
  // running when the manager is told to forget it.
  auto inFlight = manager->GetScreen<BadgePopupPresenter>();
  ASSERT_FALSE(inFlight.IsDone());

  engine.scenes.RegisterSceneBuilder("2.ColoringScene", [](platform::Scene&) {});
  const std::size_t mark = Journal().size();
  // The stack is checked right after this call, with no frame between, so the handler must clear
  // it synchronously.
  bus->Fire(StartLoadingNewSceneSignal{});
  EXPECT_TRUE(manager->ActiveScreens().empty());
  EXPECT_EQ(manager->CurrentActiveScreen().Value(), nullptr);
  // Only the opened presenter is disposed; the hidden one is left alone.
  EXPECT_THAT(JournalSince(mark), ElementsAre("shop dispose"));

  // Changed before the next open, because the id expected below is built from the current scene's
  // name.
  CurrentScene::Name = "2.ColoringScene";
  // Unlike the raw pointer, this reference can tell whether the object was destroyed, so it is
  // taken before the load and tested after it.
  const platform::ObjectRef<ScreenManager> managerRef(manager);
  engine.scenes.LoadScene("2.ColoringScene");
  // The manager lives on an object of its own that outlives scene loads.
  ASSERT_TRUE(managerRef);
  EXPECT_EQ(project.Container().Resolve<IScreenManager>().get(), static_cast<IScreenManager*>(manager));
  // The earlier roots belonged to the previous scene, so the manager needs new ones before
  // anything can be opened.
  BuildRoots();
  platform::SceneContext scene(project);
  scene.FinishInstall();
  bus->Fire(FinishLoadingNewSceneSignal{});
  Frame(2);
  // The frames above give the pending creation time to notice its cancellation; no view may turn
  // up under the new overlay root.
  EXPECT_TRUE(inFlight.IsCanceled());
  EXPECT_EQ(overlayRoot->ChildCount(), 0);

  auto newHome = Open<HomeScreenPresenter>();
  ASSERT_TRUE(newHome);
  // The test still holds the old presenter, so a new one cannot happen to reuse its address.
  EXPECT_NE(newHome, home);
  EXPECT_EQ(newHome->ScreenId(), "2.ColoringScene/HomeScreenView");
  EXPECT_EQ(newHome->GetViewParent(), showRoot);
  EXPECT_EQ(manager->ActiveScreens(), Stack({newHome}));
  // The cancelled creation must not remain in the manager's records, or this request would join it
  // and be cancelled as well.
  auto badge = Open<BadgePopupPresenter>();
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->GetViewParent(), overlayRoot);
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

// An error reaches every request that shared the creation, but it is not remembered: the next
// request starts a new load.
TEST_F(ScreenFlowTest, FailedCreationIsRetriedByTheNextRequest) {
  engine.assets.FailKey("ShopScreenView", "offline");
  auto first = manager->OpenScreen<ShopScreenPresenter>();
  // Asked for while the first creation is running, so it shares that creation's outcome, here the
  // failure.
  auto joined = manager->GetScreen<ShopScreenPresenter>();
  Frame(2);
  EXPECT_TRUE(first.IsFaulted());
  EXPECT_TRUE(joined.IsFaulted());
  // A failed load leaves no half-built view under the root.
  EXPECT_EQ(showRoot->ChildCount(), 0);

  engine.assets.ClearFailure("ShopScreenView");
  auto shop = Open<ShopScreenPresenter>();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Opened);
  EXPECT_EQ(manager->ActiveScreens(), Stack({shop}));
}

TEST_F(ScreenFlowTest, PresenterWithoutScreenInfoFailsItsCreation) {
  // Has access to the base's kScreenInfo by inheritance, but that value names HomeScreenPresenter
  // as its owner and so does not count for this type.
  struct Unnamed : HomeScreenPresenter {
    using HomeScreenPresenter::HomeScreenPresenter;
  };
  static_assert(ScreenInfoOf<Unnamed>() == nullptr, "metadata is not inherited");
  auto opening = manager->OpenScreen<Unnamed>();
  // Faulted without a frame being stepped: the metadata is checked before any load begins.
  ASSERT_TRUE(opening.IsFaulted());
  try {
    opening.Result();
    // Reached only when Result did not throw. An exception of another type is not caught here and
    // fails the test as well.
    FAIL() << "expected an error";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("declares no screen info"));
  }
}

TEST_F(ScreenFlowTest, KindsDecideWhereViewsLive) {
  auto home = Open<HomeScreenPresenter>();
  auto reward = Await(manager->OpenScreen<RewardPopupPresenter>(RewardModel{1}));
  auto badge = Open<BadgePopupPresenter>();
  // One row per kind: the presenter, whether it is a popup, whether it is an overlay, and the root
  // its view must sit under. A non-overlay popup shares the screens' root.
  struct Case {
    std::shared_ptr<IScreenPresenter> presenter;
    bool popup;
    bool overlay;
    platform::Transform* parent;
  };
  for (const Case& c : {Case{home, false, false, showRoot}, Case{reward, true, false, showRoot},
                        Case{badge, true, true, overlayRoot}}) {
    // Adds the presenter's type to any failure message in the loop, since the rows share the same
    // checks.
    SCOPED_TRACE(platform::ShortTypeName(typeid(*c.presenter)));
    EXPECT_EQ(ScreenManager::CheckScreenIsPopup(*c.presenter), c.popup);
    EXPECT_EQ(ScreenManager::CheckPopupIsOverlay(*c.presenter), c.overlay);
    EXPECT_EQ(c.presenter->GetViewParent(), c.parent);
  }
  // Popups left the home screen visible.
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
}

class ClosingScreenPresenter : public HomeScreenPresenter {
 public:
  // Declared again because the metadata is not inherited. The key may be the same as the base's,
  // since both presenters use the same view template.
  static constexpr ScreenInfo<ClosingScreenPresenter> kScreenInfo{"HomeScreenView"};
  using HomeScreenPresenter::HomeScreenPresenter;
  // Makes the manager close the screen below instead of hiding it when this one opens.
  bool IsClosePrevious() const override { return true; }
};

TEST_F(ScreenFlowTest, CloseAllAndClosePrevious) {
  auto shop = Open<ShopScreenPresenter>();
  auto closer = Open<ClosingScreenPresenter>();
  // The screen below is closed with its outro, which may still be running when the open has
  // returned.
  Settle();
  // The screen below was closed, not hidden, and is no longer remembered.
  EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Closed);
  EXPECT_EQ(shop->GetViewParent(), hiddenRoot);
  EXPECT_EQ(manager->PreviousActiveScreen(), nullptr);
  EXPECT_EQ(manager->ActiveScreens(), Stack({closer}));

  auto reward = Await(manager->OpenScreen<RewardPopupPresenter>(RewardModel{2}));
  auto closeAll = manager->CloseAllScreenAsync();
  // The stack and the active screen are emptied at once, before any outro has played; the
  // presenters reach Closed only by the time the task ends.
  EXPECT_EQ(manager->CurrentActiveScreen().Value(), nullptr);
  EXPECT_TRUE(manager->ActiveScreens().empty());
  Await(closeAll);
  for (const std::shared_ptr<IScreenPresenter>& p : Stack({closer, reward})) {
    EXPECT_EQ(p->ScreenStatus(), ScreenStatus::Closed);
    EXPECT_EQ(p->GetViewParent(), hiddenRoot);
  }
  // Closed presenters are reused by the next open.
  EXPECT_EQ(Open<ShopScreenPresenter>(), shop);
}

// A view whose outro fails.
class BrokenOutroView : public platform::Cloneable<BrokenOutroView, BaseView> {
 public:
  // Hands back a task that has already failed instead of throwing from the call, as a real outro
  // failing asynchronously would.
  platform::Task<> Close() override {
    return platform::Task<>::FromException(std::make_exception_ptr(std::runtime_error("outro broke")));
  }
};
class BrokenScreenPresenter : public JournalPresenter<BaseScreenPresenter<BrokenOutroView>> {
 public:
  static constexpr ScreenInfo<BrokenScreenPresenter> kScreenInfo{"BrokenOutroView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using JournalPresenter::JournalPresenter;
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
  const char* Tag() const override { return "broken"; }
};

TEST_F(ScreenFlowTest, FailedOutroStillLeavesTheStack) {
  // The constructor registers only the four common views, so this one has to be added before its
  // first open.
  RegisterView<BrokenOutroView>("BrokenOutroView");
  auto home = Open<HomeScreenPresenter>();
  auto broken = Open<BrokenScreenPresenter>();
  const std::size_t mark = Journal().size();
  auto closing = broken->CloseViewAsync();
  // Frames are stepped by hand because Await would rethrow the failure and end the test before the
  // checks.
  Settle();
  EXPECT_TRUE(closing.IsFaulted());
  // The signal and the dispose must go out despite the error, since the manager relies on the
  // close being announced to drop the entry and reopen home.
  EXPECT_THAT(JournalSince(mark), Contains("ScreenClose BrokenScreenPresenter"));
  EXPECT_THAT(JournalSince(mark), Contains("broken dispose"));
  EXPECT_EQ(manager->ActiveScreens(), Stack({home}));
  EXPECT_EQ(home->ScreenStatus(), ScreenStatus::Opened);
}

// A screen whose view is placed in the scene, found by its path below the screen root.
class PlacedScreenView : public platform::Cloneable<PlacedScreenView, BaseView> {};
class PlacedScreenPresenter : public JournalPresenter<BaseScreenPresenter<PlacedScreenView>> {
 public:
  // The key is a path, so the view is looked for as PlacedScreenView under a child named Panels.
  static constexpr ScreenInfo<PlacedScreenPresenter> kScreenInfo{"Panels/PlacedScreenView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using JournalPresenter::JournalPresenter;
  platform::Task<> BindData() override {
    ++bindCount;
    return platform::Task<>::Completed();
  }
  const char* Tag() const override { return "placed"; }
};

TEST_F(ScreenFlowTest, ManualInitFindsThePlacedViewByPath) {
  // Builds the hierarchy the path describes: the screen root, then Panels, then PlacedScreenView
  // with the view component on it. It has to exist before the signal is fired, because the lookup
  // happens at once.
  platform::Transform& panels = MakeRoot("Panels", showRoot->GetGameObject());
  MakeRoot("PlacedScreenView", panels.GetGameObject()).GetGameObject().AddComponent<PlacedScreenView>();
  // Made directly by the container and not by the manager, which learns of this presenter only
  // through the signal.
  auto presenter = project.Container().Instantiate<PlacedScreenPresenter>();
  bus->Fire(ManualInitScreenSignal::For(presenter, true));
  EXPECT_EQ(presenter->readyCount, 1);
  EXPECT_EQ(presenter->bindCount, 1);
  // The parent is Panels and not the screen root: a placed view stays where the scene put it.
  EXPECT_EQ(presenter->GetViewParent(), &panels);
  auto got = manager->GetScreen<PlacedScreenPresenter>();
  // Done without a frame, so the announced presenter is answered from the cache and no asset is
  // loaded.
  ASSERT_TRUE(got.IsDone());
  EXPECT_EQ(got.Result(), presenter);
  // Announced again: ignored.
  bus->Fire(ManualInitScreenSignal::For(presenter, true));
  // The count stays at 1, so a repeated announcement does not bind the presenter a second time.
  EXPECT_EQ(presenter->bindCount, 1);
}

// Announces a presenter whose path matches nothing in the scene. The manager logs an error and
// still caches it, so a later open finds a presenter without a view and fails.
TEST_F(ScreenFlowTest, ManualInitWithoutItsObjectStaysCachedButCannotOpen) {
  auto presenter = project.Container().Instantiate<PlacedScreenPresenter>();
  bus->Fire(ManualInitScreenSignal::For(presenter, false));
  // Guards the calls to back() below, which are undefined on an empty list.
  ASSERT_FALSE(log->lines.empty());
  EXPECT_EQ(log->lines.back().kind, "error");
  EXPECT_EQ(log->lines.back().text,
            "The Panels/PlacedScreenView object may be not instantiated in the RootUICanvas!!!");

  auto opening = manager->OpenScreen<PlacedScreenPresenter>();
  ASSERT_TRUE(opening.IsFaulted());
  EXPECT_EQ(presenter->bindCount, 0);
  EXPECT_EQ(presenter->ScreenStatus(), ScreenStatus::Closed);
  EXPECT_TRUE(manager->ActiveScreens().empty());
  // The manager does not fall back to loading the view as an asset, because the cached presenter
  // already answers the request.
  EXPECT_EQ(engine.assets.LoadCount("Panels/PlacedScreenView"), 0);
}

// [SECTION] Touches reach the top of the stack only

// A button filling the whole view, as a popup's dimmed background or a
// screen's full-screen buttons do; returns the button's object.
platform::GameObject& FillWithButton(IScreenPresenter& presenter) {
  // The downcast holds because the view templates are created with a RectTransform. Anchors from
  // (0, 0) to (1, 1) with a size delta of zero make a rectangle fill its parent, here for the view
  // and below for the button.
  auto& view = static_cast<platform::RectTransform&>(*presenter.CurrentTransform());
  view.SetAnchorMin({0.0F, 0.0F});
  view.SetAnchorMax({1.0F, 1.0F});
  view.SetSizeDelta({0.0F, 0.0F});
  platform::GameObject& button = platform::GameObject::Create<platform::RectTransform>("Fill");
  auto& rect = static_cast<platform::RectTransform&>(button.GetTransform());
  // The button becomes a child of the view, so it moves with it between the roots and falls under
  // the same canvas groups.
  rect.SetParent(&view, false);
  rect.SetAnchorMin({0.0F, 0.0F});
  rect.SetAnchorMax({1.0F, 1.0F});
  rect.SetSizeDelta({0.0F, 0.0F});
  button.AddComponent<platform::Image>();
  button.AddComponent<platform::Button>();
  return button;
}

// Asks after each change of the stack which button a tap in the middle of the screen would reach.
// Each button fills its view, so the answer shows exactly which view takes touches.
TEST_F(ScreenFlowTest, OnlyTheTopOfTheStackTakesATapAndClosedViewsNone) {
  auto home = Open<HomeScreenPresenter>();
  // The popups are created but not opened, so their buttons can be put in place before the first
  // step.
  auto reward = Await(manager->GetScreen<RewardPopupPresenter>());
  auto badge = Await(manager->GetScreen<BadgePopupPresenter>());
  const platform::GameObject* homeButton = &FillWithButton(*home);
  const platform::GameObject* rewardButton = &FillWithButton(*reward);
  const platform::GameObject* badgeButton = &FillWithButton(*badge);
  // Only looks up the target; no click is sent, so the probe does not change any state.
  const auto tapped = [&] { return events->ClickTargetAt({500.0F, 500.0F}); };
  const auto ownGroup = [](IScreenPresenter& presenter) {
    return ViewOf(presenter).ViewRoot();
  };

  // What to do, which object a tap must then reach (null for none), and whether the manager must
  // report an open popup.
  struct Step {
    const char* what;
    std::function<void()> act;
    const platform::GameObject* reached;
    bool popupOpen;
  };
  // The steps build on each other and must run in this order. After the reward popup's own group
  // stops taking touches, for example, the tap reaches nothing instead of falling through to home,
  // and it stays that way until a later step turns the group on again.
  const std::vector<Step> steps{
      {"the screen alone", [] {}, homeButton, false},
      {"a popup over it", [&] { Await(manager->OpenScreen<RewardPopupPresenter>(RewardModel{1})); }, rewardButton,
       true},
      // A popup that ignores touches between two of its steps leaves the
      // screen below as cut off as before.
      {"the popup between its steps", [&] { ownGroup(*reward)->SetBlocksRaycasts(false); }, nullptr, true},
      {"an overlay popup over both", [&] { Open<BadgePopupPresenter>(); }, badgeButton, true},
      {"the overlay closed", [&] { Await(badge->CloseViewAsync()); }, nullptr, true},
      {"the popup taking touches again", [&] { ownGroup(*reward)->SetBlocksRaycasts(true); }, rewardButton, true},
      // A closed view parked under the hidden root stays out of reach even
      // when its own group takes touches again (as a disposal may set it).
      {"both popups closed",
       [&] {
         Await(reward->CloseViewAsync());
         // Restores touches and alpha on both views by hand, so that only their place under the
         // hidden root can keep them from being hit.
         ownGroup(*reward)->SetBlocksRaycasts(true);
         ownGroup(*reward)->SetAlpha(1.0F);
         ownGroup(*badge)->SetBlocksRaycasts(true);
         ownGroup(*badge)->SetAlpha(1.0F);
       },
       homeButton, false},
      {"every screen closed", [&] { manager->CloseAllScreen(); }, nullptr, false},
      {"the screen opened again", [&] { Open<HomeScreenPresenter>(); }, homeButton, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // Lets intros, outros and closes that were not awaited finish, so the tap is judged in a
    // settled state.
    Settle();
    EXPECT_EQ(tapped(), step.reached);
    EXPECT_EQ(manager->IsPopupOpen(), step.popupOpen);
  }
  // The views' own groups are the presenters' still: only the manager's
  // gate decides.
  EXPECT_TRUE(ownGroup(*reward)->BlocksRaycasts());
  EXPECT_EQ(ViewOf(*home).GetGameObject().GetComponent<platform::CanvasGroup>(), ownGroup(*home));
}

// Covers both ways a presenter can lose its view: through its own DestroyView, and by the object
// being destroyed from outside first.
TEST_F(ScreenFlowTest, DestroyedViewMakesTheManagerForgetItsPresenter) {
  auto home = Open<HomeScreenPresenter>();
  auto shop = Open<ShopScreenPresenter>();
  shop->DestroyView();
  // The status changes within the call itself; the stack is looked at only after a frame.
  EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Destroyed);
  Frame();
  EXPECT_EQ(manager->ActiveScreens(), Stack({home}));
  auto again = Open<ShopScreenPresenter>();
  // The old presenter is still held by the test, so a different pointer proves that a new one was
  // created.
  EXPECT_NE(again, shop);
  // A presenter whose view object is already gone: destroyed, nothing disposed.
  platform::DestroyImmediate(ViewOf(*again).GetGameObject());
  // Taken after the view object is gone, so the empty journal below speaks only for the
  // DestroyView call.
  const std::size_t mark = Journal().size();
  again->DestroyView();
  EXPECT_EQ(again->ScreenStatus(), ScreenStatus::Destroyed);
  EXPECT_TRUE(JournalSince(mark).empty());
}

}  // namespace
}  // namespace corbelin::testing
