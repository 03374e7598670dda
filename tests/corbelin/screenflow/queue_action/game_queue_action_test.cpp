// The action queue on a stepped engine with the real screen manager: what
// runs when, one after another per screen, with delays, dependencies,
// replacement and priorities; popup, tween, timeline and pooled actions.

#include <gmock/gmock.h>

#include "corbelin/screenflow/game_queue_action_installer.h"
#include "corbelin/screenflow/queue_action/game_queue_action_context.h"
#include "corbelin/screenflow/queue_action/game_queue_action_param.h"
#include "corbelin/screenflow/queue_action/game_queue_action_services.h"
#include "corbelin/utilities/container/memory_pool.h"
#include "platform/di/di_container.h"
#include "platform/tweens/tween_shortcuts.h"
#include "../screen_flow_fixture.h"

namespace corbelin::testing {
namespace queue_action_test {

// A popup whose view asset does not exist: its creation fails. (Outside the
// anonymous namespace: coroutine frames of the screen manager hold it.)
class MissingPopupView : public platform::Cloneable<MissingPopupView, BaseView> {};
class MissingPopupPresenter : public BasePopupPresenter<MissingPopupView> {
 public:
  static constexpr PopupInfo<MissingPopupPresenter> kPopupInfo{"MissingPopupView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using BasePopupPresenter::BasePopupPresenter;
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

}  // namespace queue_action_test

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using queue_action_test::MissingPopupPresenter;

// Builds the services and the context by hand, so tests can read the queues directly. Actions wait
// in one list per location, while the pending state is kept by action id across locations.
class GameQueueActionTest : public ScreenFlowTest {
 protected:
  GameQueueActionTest() {
    services = std::make_shared<GameQueueActionServices>(project.Container().Resolve<IScreenManager>(), bus);
    context = std::make_shared<GameQueueActionContext>(services, project.Container().Resolve<IScreenManager>());
  }

  // A callback action that notes its start in `started` and completes only
  // when the test says so.
  std::shared_ptr<IGameQueueAction> Common(const std::string& id, const std::string& location) {
    // The id is noted when the action starts, so `started` gives one order across locations. The
    // callback captures the fixture and must not run after it is gone.
    return context->AddCommonActionToQueueAction([this](IGameQueueAction& a) { started.push_back(a.actionId()); },
                                                 id, location, false);
  }
  // Computed on each call from the current scene name, so it matches a queue only while that name
  // is unchanged.
  std::string HomeId() const { return ScreenHelper::GetScreenId<HomeScreenView>(); }
  std::string ShopId() const { return ScreenHelper::GetScreenId<ShopScreenView>(); }

  std::shared_ptr<GameQueueActionServices> services;
  std::shared_ptr<GameQueueActionContext> context;
  std::vector<std::string> started;
};

TEST_F(GameQueueActionTest, QueuedPopupsOpenOneAfterAnotherOnTheirScreen) {
  auto home = Open<HomeScreenPresenter>();
  Frame();
  // Three reward popups queued on the home screen without id or location:
  // the second and third reuse the default id, so give them their own.
  context->AddScreenToQueueAction<RewardPopupPresenter>(RewardModel{1});
  context->AddScreenToQueueAction<RewardPopupPresenter>(RewardModel{2}, "second");
  context->AddScreenToQueueAction<RewardPopupPresenter>(RewardModel{3}, "third");
  // Queuing starts nothing by itself. The three entries are still there because the first is
  // picked in the next frame.
  EXPECT_EQ(services->QueueAt(HomeId()).size(), 3u);
  EXPECT_EQ(services->QueueAt(HomeId())[0]->actionId(), "ShowScreen_RewardPopupPresenter");

  std::vector<int> shown;
  // The signal is fired for other screens too, so the cast filters out the rest. The bound amount
  // tells which of the three models was shown.
  auto watch = bus->Subscribe<ScreenShowSignal>([&](const ScreenShowSignal& s) {
    if (auto reward = std::dynamic_pointer_cast<RewardPopupPresenter>(s.ScreenPresenter)) shown.push_back(reward->boundAmount);
  });
  // The handlers have to be attached before the next frame, because the first action starts in it.
  std::vector<std::string> startedActions;
  for (const auto& action : services->QueueAt(HomeId()))
    action->OnStart().Add([&](IGameQueueAction& a) { startedActions.push_back(a.actionId()); });
  Frame();  // the first starts one frame after queuing; its view then loads
  EXPECT_THAT(startedActions, ElementsAre("ShowScreen_RewardPopupPresenter"));
  // Loading takes some frames, so the loop stops at the first popup shown. The limit of ten turns
  // a popup that never shows into a failed expectation and not a hang.
  for (int i = 0; i < 10 && shown.empty(); ++i) Frame();
  EXPECT_THAT(shown, ElementsAre(1));
  // The same presenter serves the later popups as well, which is why `reward` is still the one to
  // close for the second and third.
  auto reward = std::dynamic_pointer_cast<RewardPopupPresenter>(manager->CurrentActiveScreen().Value());
  ASSERT_TRUE(reward);
  Settle();
  EXPECT_THAT(shown, ElementsAre(1)) << "the next popup waits for the first to close";

  // Closing it: home is active again, the next opens one frame later.
  Await(reward->CloseViewAsync());
  // The close makes home active, yet nothing new has started: the choice of the next action is
  // left to the following frame.
  EXPECT_EQ(manager->CurrentActiveScreen().Value(), home);
  EXPECT_THAT(shown, ElementsAre(1));
  EXPECT_THAT(startedActions, ElementsAre("ShowScreen_RewardPopupPresenter"));
  Frame();
  EXPECT_THAT(startedActions, ElementsAre("ShowScreen_RewardPopupPresenter", "second"));
  // Start and show now fall in one frame, as the popup's view was already loaded for the first
  // action.
  EXPECT_THAT(shown, ElementsAre(1, 2));
  Settle();
  // Hiding counts as closing for the action: it completes. The next waits
  // until home is the active screen again.
  std::vector<std::string> completed;
  // The second action left the queue when it started, so this loop reaches just the third. That is
  // why `completed` ends up holding "third" alone.
  for (const auto& action : services->QueueAt(HomeId()))
    action->OnComplete().Add([&](IGameQueueAction& a) { completed.push_back(a.actionId()); });
  reward->HideView();
  Frame(3);
  EXPECT_FALSE(services->IsPending("second"));
  EXPECT_TRUE(services->IsPending("third"));
  EXPECT_THAT(shown, ElementsAre(1, 2));
  // Closing the hidden popup is what makes home active again and frees the third action. Hiding
  // alone completed the second but kept the third waiting.
  Await(reward->CloseViewAsync());
  Frame();
  EXPECT_THAT(shown, ElementsAre(1, 2, 3));
  Settle();
  Await(reward->CloseViewAsync());
  Settle();
  EXPECT_THAT(completed, ElementsAre("third"));
  EXPECT_THAT(shown, ElementsAre(1, 2, 3));
  EXPECT_TRUE(services->QueueAt(HomeId()).empty());
  EXPECT_FALSE(services->IsPending("third"));
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

TEST_F(GameQueueActionTest, AnActionStartsOneFrameAfterItsScreenBecomesActive) {
  // Queued for a location that is not active. It stays in its list and is looked at again when
  // that screen opens.
  Common("a", HomeId());
  Frame(3);
  EXPECT_THAT(started, IsEmpty()) << "home is not the active screen yet";
  // Not awaited, so that the loop below can stop in the very frame in which home becomes active.
  auto task = manager->OpenScreen<HomeScreenPresenter>();
  // The show signal made home active within this frame; the action waits one more.
  while (manager->CurrentActiveScreen().Value() == nullptr) Frame();
  EXPECT_THAT(started, IsEmpty());
  Frame();
  EXPECT_THAT(started, ElementsAre("a"));
  Await(task);
}

TEST_F(GameQueueActionTest, SettingsMadeInTheFrameOfQueuingAreInEffect) {
  Open<HomeScreenPresenter>();
  // The shop is never opened here, so this action stays pending and the dependency of `a` on it
  // stays unmet.
  auto pending = Common("first", ShopId());  // never runs here: another screen
  auto a = Common("a", HomeId());
  auto b = Common("b", HomeId());
  // Settings made after queuing still count because the first choice is put off to the next frame.
  // This and the move below both come before it.
  a->SetDependActions({"first"});
  context->SetPriority(b, 0);
  Frame();
  EXPECT_THAT(started, ElementsAre("b")) << "b moved to the front; a waits for 'first'";
  // Moving an action beyond the count puts it at the end.
  auto c = Common("c", HomeId());
  auto d = Common("d", HomeId());
  // Position 7 is past the end of three entries, so a, c, d becomes a, d, c.
  context->SetPriority(c, 7);
  EXPECT_EQ(services->QueueAt(HomeId()).back()->actionId(), "c");
  EXPECT_EQ(services->QueueAt(HomeId()).front()->actionId(), "a");
  // b completes: a is still blocked, d is chosen.
  std::dynamic_pointer_cast<BaseQueueAction>(b)->Complete();
  // No frame is stepped: completing an action picks the next one within the same call. The list is
  // a, d, c, and `a` is passed over for its dependency.
  EXPECT_THAT(started, ElementsAre("b", "d"));
}

TEST_F(GameQueueActionTest, ANewActionWaitsForTheRunningOne) {
  Open<HomeScreenPresenter>();
  auto a = Common("a", HomeId());
  Frame();
  ASSERT_THAT(started, ElementsAre("a"));
  // `a` has left the queue but is not complete, and this state makes later additions wait for its
  // completion and not for the next frame.
  EXPECT_TRUE(services->IsDequeuing());
  auto b = Common("b", HomeId());
  Frame(5);
  EXPECT_THAT(started, ElementsAre("a"));
  a->Complete();
  // Five frames did not start `b`, while the completion does so before `Complete` returns.
  EXPECT_THAT(started, ElementsAre("a", "b"));
}

TEST_F(GameQueueActionTest, SameIdReplacesOrMovesTheQueuedEntry) {
  Open<HomeScreenPresenter>();
  auto blocker = Common("blocker", HomeId());
  // Lets the blocker start and leave the list. It is never completed, so x, y and z stay queued at
  // positions 0, 1 and 2.
  Frame();
  auto x = Common("x", HomeId());
  auto y = Common("y", HomeId());
  auto z = Common("z", HomeId());
  auto x2 = std::make_shared<BaseQueueAction>("x", HomeId());
  // The result is false because an entry with this id was already queued. Index -1 keeps the
  // position of the old entry.
  EXPECT_FALSE(services->Insert(HomeId(), x2, -1));
  EXPECT_EQ(services->QueueAt(HomeId())[0], x2) << "replaced in place";
  auto z2 = std::make_shared<BaseQueueAction>("z", HomeId());
  // With an explicit index the replacement also moves: x, y, z becomes z, x, y, and the count
  // stays at three.
  EXPECT_FALSE(services->Insert(HomeId(), z2, 0));
  std::vector<std::string> ids;
  for (const auto& item : services->QueueAt(HomeId())) ids.push_back(item->actionId());
  EXPECT_THAT(ids, ElementsAre("z", "x", "y"));
  EXPECT_EQ(services->QueueAt(HomeId())[0], z2);
  EXPECT_TRUE(services->IsPending("x"));
  EXPECT_TRUE(services->IsDequeuing()) << "the running state is not touched";
  // An id not yet in the list is a real addition, so the result is true.
  EXPECT_TRUE(services->Insert(HomeId(), std::make_shared<BaseQueueAction>("w", HomeId()), 1));
}

TEST_F(GameQueueActionTest, ADelayedActionHoldsBackTheOnesBehindIt) {
  Open<HomeScreenPresenter>();
  std::vector<std::string> executed;
  auto a = Common("a", HomeId());
  // The delay counts from execution and not from queuing, so executing and starting are two
  // separate events. `OnExecute` comes at the beginning of the wait and `OnStart` after it.
  a->SetDelay(2);
  a->OnExecute().Add([&](IGameQueueAction& action) { executed.push_back(action.actionId()); });
  auto b = Common("b", HomeId());
  b->SetDelay(0);
  Frame();
  EXPECT_THAT(executed, ElementsAre("a"));
  EXPECT_TRUE(a->isExecuting());
  EXPECT_THAT(started, IsEmpty());
  EXPECT_EQ(services->QueueAt(HomeId()).size(), 2u) << "still queued while it waits";
  // Stops just short of the two seconds. The twelve frames after it carry the wait over the limit.
  Frame(static_cast<int>(1.9 / kFrame));
  EXPECT_THAT(started, IsEmpty());
  Frame(12);
  EXPECT_THAT(started, ElementsAre("a"));
  // The entry leaves the list when it starts and not when it is chosen, so `b` alone remains.
  EXPECT_EQ(services->QueueAt(HomeId()).size(), 1u);
  a->Complete();
  EXPECT_THAT(started, ElementsAre("a", "b")) << "no delay: starts at once when chosen";
}

TEST_F(GameQueueActionTest, ReplacingAnEntryThatWaitsOutItsDelayRunsTheReplacement) {
  Open<HomeScreenPresenter>();
  auto a = Common("a", HomeId());
  a->SetDelay(1);
  Frame();
  // The replacement below has to arrive during the delay. An entry that has already started is no
  // longer in the list to be replaced.
  ASSERT_TRUE(a->isExecuting());
  std::vector<std::string> seen;
  auto a2 = std::make_shared<BaseQueueAction>("a", HomeId());
  // Reports to its own list, so a late start of the old action would show up in `started` and
  // could not be mistaken for this one.
  a2->OnStart().Add([&](IGameQueueAction&) { seen.push_back("replacement"); });
  EXPECT_FALSE(services->Insert(HomeId(), a2, -1));
  EXPECT_FALSE(a->isExecuting()) << "the replaced one was stopped";
  // Long enough for the old one-second delay to run out, which shows that stopping `a` also
  // cancelled its start.
  Frame(90);
  EXPECT_THAT(started, IsEmpty());
  EXPECT_THAT(seen, ElementsAre("replacement"));
}

TEST_F(GameQueueActionTest, DependenciesSkipAndWait) {
  Open<HomeScreenPresenter>();
  auto first = Common("first", HomeId());
  auto second = Common("second", HomeId());
  // One dependency is queued and the other is an id the services have never seen. Just the first
  // can hold the action back.
  second->SetDependActions({"first", "never-queued"});
  auto third = Common("third", HomeId());
  Frame();
  EXPECT_THAT(started, ElementsAre("first"));
  first->Complete();
  // second's other dependency was never queued: it counts as complete.
  EXPECT_THAT(started, ElementsAre("first", "second"));

  // Every action of a list blocked: the list waits for the next completion.
  auto gate = Common("gate", ShopId());
  auto blocked = Common("blocked", HomeId());
  blocked->SetDependActions({"gate"});
  // Starts `third` within the call, so the next line can complete it without a frame between them.
  // `blocked` stays behind because its gate never runs.
  second->Complete();
  third->Complete();
  EXPECT_THAT(started, ElementsAre("first", "second", "third"));
  Frame(3);
  EXPECT_THAT(started, ElementsAre("first", "second", "third"));
  EXPECT_TRUE(services->IsPending("gate"));
}

TEST_F(GameQueueActionTest, TheSameIdAtTwoLocationsSharesOnePendingEntry) {
  Open<HomeScreenPresenter>();
  auto atShop = Common("shared", ShopId());
  // Both entries sit in their own list, but they share the id under which dependencies look them
  // up.
  auto atHome = Common("shared", HomeId());
  auto dependant = Common("dependant", HomeId());
  dependant->SetDependActions({"shared"});
  Frame();
  EXPECT_THAT(started, ElementsAre("shared"));
  atHome->Complete();
  // Completing the home action clears the id even though the shop action never started. A
  // dependant therefore waits for whichever of the two finishes first.
  EXPECT_FALSE(services->IsPending("shared"));
  EXPECT_THAT(started, ElementsAre("shared", "dependant"));
}

TEST_F(GameQueueActionTest, RemovedActionsNoLongerHoldBackTheirDependants) {
  Open<HomeScreenPresenter>();
  // Keeps the home list busy, so the dependant is first considered after `never` has been removed.
  auto blocker = Common("blocker", HomeId());
  Frame();
  auto never = Common("never", ShopId());
  auto dependant = Common("dependant", HomeId());
  dependant->SetDependActions({"never"});
  EXPECT_TRUE(services->Remove(*never));
  // The second call finds nothing in the list and says so. The first one also dropped the pending
  // id, which is what unblocks the dependant.
  EXPECT_FALSE(services->Remove(*never));
  EXPECT_FALSE(services->IsPending("never"));
  blocker->Complete();
  EXPECT_THAT(started, ElementsAre("blocker", "dependant"));
}

TEST_F(GameQueueActionTest, APopupThatCannotOpenIsLoggedAndTheQueueGoesOn) {
  Open<HomeScreenPresenter>();
  Frame();
  context->AddScreenToQueueAction<MissingPopupPresenter>();
  auto after = Common("after", HomeId());
  // The failed popup never becomes active, so nothing will close it. The failure itself has to end
  // the action, or `after` would wait for ever.
  Frame(3);
  EXPECT_THAT(started, ElementsAre("after"));
  EXPECT_FALSE(services->IsPending("ShowScreen_MissingPopupPresenter"));
  bool logged = false;
  // Searches the whole log for the action type and its id, as the failed creation may log other
  // messages around this one.
  for (const auto& entry : platform::LogConsole::Instance().Entries())
    if (entry.text.find("ShowPopupQueueAction ShowScreen_MissingPopupPresenter") != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
}

TEST_F(GameQueueActionTest, PopupAtTheScreenOfAViewType) {
  // The view type stands in for a location string and is turned into that view's screen id. The
  // shop need not be open for this.
  auto action = context->AddScreenToQueueAction<BadgePopupPresenter, ShopScreenView>("badge");
  EXPECT_EQ(action->location(), "1.MainScene/ShopScreenView");
  auto model = context->AddScreenToQueueAction<RewardPopupPresenter, RewardModel, HomeScreenView>(
      std::make_shared<RewardModel>(RewardModel{4}), "r");
  EXPECT_EQ(model->location(), HomeId());
  // The cast must name the stored type exactly, here the shared pointer and not the model, or it
  // throws.
  EXPECT_EQ(std::any_cast<std::shared_ptr<RewardModel>>(model->state())->Amount, 4);
  // Nothing is active: a popup without a location runs while none is.
  EXPECT_EQ(context->GetCurrentLocation(""), "");
  EXPECT_EQ(context->GetCurrentLocation("x"), "x");
}

TEST_F(GameQueueActionTest, TweenActionsCompleteOnCompletionOrKill) {
  Open<HomeScreenPresenter>();
  float value = 0;
  platform::Tween tween = platform::TweenValue(0, 1, 0.5, [&](float v) { value = v; }).SetEase(platform::Ease::Linear);
  int otherCallback = 0;
  // Set before the tween is queued. The queue needs the completion callback for itself and
  // replaces this one, so the counter stays 0.
  tween.OnComplete([&] { ++otherCallback; });
  auto blocker = Common("blocker", HomeId());
  auto action = context->AddTweenToQueueAction(tween, "tween", HomeId());
  Frame(10);
  EXPECT_FALSE(tween.IsActive() && value > 0) << "paused while queued";
  EXPECT_EQ(value, 0.0F);
  auto next = Common("next", HomeId());
  blocker->Complete();
  // Forty frames outlast the half-second tween, so it reaches 1 and its action then lets `next`
  // start.
  Frame(40);
  EXPECT_EQ(value, 1.0F);
  EXPECT_EQ(otherCallback, 0) << "its own callbacks were replaced";
  EXPECT_THAT(started, ElementsAre("blocker", "next"));

  // A killed tween completes its action too.
  next->Complete();
  // Loops without end, so killing it is the one way its action can complete here.
  platform::Tween endless = platform::TweenValue(0, 1, 1, [](float) {}).SetLoops(-1);
  context->AddTweenToQueueAction(endless, "endless", HomeId());
  Common("after", HomeId());
  Frame(3);
  // No frame follows: the kill completes the action and starts `after` within the call.
  endless.Kill();
  EXPECT_THAT(started, ElementsAre("blocker", "next", "after"));
}

TEST_F(GameQueueActionTest, TimelineActionsCompleteWhenTheDirectorStops) {
  Open<HomeScreenPresenter>();
  auto& object = platform::GameObject::Create("Director");
  auto& director = object.AddComponent<platform::PlayableDirector>(
      std::make_shared<platform::TimelineAsset>(platform::TimelineAsset{"clip", 0.5}));
  // Keeps the director from playing on its own, so that the queued action is what starts it.
  director.SetPlayOnAwake(false);
  std::vector<std::string> seen;
  auto action = context->AddDirectorToQueueAction(&director, "timeline", HomeId());
  action->OnStart().Add([&](IGameQueueAction&) { seen.push_back("start"); });
  action->OnComplete().Add([&](IGameQueueAction&) { seen.push_back("complete"); });
  Frame();
  EXPECT_THAT(seen, ElementsAre("start"));
  EXPECT_TRUE(director.IsPlaying());
  // Outlasts the half-second clip. The director stopping by itself is then reported as the
  // completion of the action.
  Frame(40);
  EXPECT_THAT(seen, ElementsAre("start", "complete"));
  EXPECT_FALSE(action->isExecuting());
}

TEST_F(GameQueueActionTest, PooledActionsGoBackToTheirPoolWhenDisposed) {
  // The factory makes blank actions, and `Spawn` fills in the id and location. This lets one
  // object serve several uses.
  MemoryPool<BaseQueueAction> pool([] { return std::make_shared<BaseQueueAction>("", ""); });
  auto action = pool.Spawn(std::string("pooled"), HomeId());
  EXPECT_EQ(action->actionId(), "pooled");
  EXPECT_EQ(action->delay(), -1.0F);
  // Changes the delay, the dependencies and the state, so that the checks after the second spawn
  // can tell whether they were reset.
  action->SetDelay(3).SetDependActions({"x"}).SetState(5);
  EXPECT_EQ(pool.NumActive(), 1);
  // Completing returns the action to the pool. A holder of the pointer must not go on using it,
  // because the next spawn hands out the same object.
  action->Complete();
  EXPECT_EQ(pool.NumInactive(), 1);
  EXPECT_EQ(action->Pool(), nullptr);
  auto again = pool.Spawn(std::string("again"), ShopId());
  EXPECT_EQ(again, action);
  EXPECT_EQ(again->location(), ShopId());
  EXPECT_TRUE(again->dependActions().empty());
  EXPECT_FALSE(again->state().has_value());
  EXPECT_EQ(again->delay(), -1.0F);
}

TEST_F(GameQueueActionTest, InstallerBindsBothServicesLazilyAndTheLatestIsTheInstance) {
  platform::DiContainer container(project.SharedContainer());
  container.Install<GameQueueActionInstaller>();
  container.FinishInstall();
  // Installing creates nothing yet, so the instance is still the one the fixture made. The first
  // resolve below constructs new services, which take its place.
  EXPECT_EQ(GameQueueActionServices::Instance(), services.get());
  auto resolved = container.Resolve<GameQueueActionServices>();
  EXPECT_EQ(GameQueueActionServices::Instance(), resolved.get());
  EXPECT_EQ(container.Resolve<GameQueueActionContext>(), container.Resolve<GameQueueActionContext>());
  EXPECT_EQ(GameQueueActionParam::LOCATION_BASE_MAIN, "Base:Main");
}

}  // namespace
}  // namespace corbelin::testing
