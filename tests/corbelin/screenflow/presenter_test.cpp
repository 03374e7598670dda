// Presenter bases, views and screen metadata outside the manager's flows.

#include <gmock/gmock.h>

#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/screenflow/screen_helper.h"
#include "platform/di/di_container.h"
#include "platform/tasks/completion_source.h"
#include "screen_flow_fixture.h"

namespace corbelin::testing {
namespace {

using ::testing::ElementsAre;

// [SECTION] Metadata and ids

struct PathOnlyPopup : BasePopupPresenter<BadgePopupView> {
  // Gives the asset path alone, so the blur, tap-outside and overlay flags that the test reads are
  // the defaults.
  static constexpr PopupInfo<PathOnlyPopup> kPopupInfo{"PathOnly"};
  using BasePopupPresenter::BasePopupPresenter;
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};
// Sees `kPopupInfo` through ordinary C++ inheritance, but that constant names `PathOnlyPopup` as
// its template argument and so describes the base.
struct InheritsPopupInfo : PathOnlyPopup {
  using PathOnlyPopup::PathOnlyPopup;
};

TEST(ScreenInfoTest, DefaultsAndNoInheritance) {
  constexpr const PopupInfoAttribute* info = PopupInfoOf<PathOnlyPopup>();
  static_assert(info->IsEnableBlur && info->IsCloseWhenTapOutside && !info->IsOverlay);
  // A popup's metadata is its screen metadata.
  static_assert(ScreenInfoOf<PathOnlyPopup>() == info);
  // Metadata belongs to the exact type it was declared for. A derived popup needs its own
  // constant, or both lookups return null.
  static_assert(ScreenInfoOf<InheritsPopupInfo>() == nullptr && PopupInfoOf<InheritsPopupInfo>() == nullptr);
  static_assert(PopupInfoOf<HomeScreenPresenter>() == nullptr);
  EXPECT_EQ(ScreenInfoOf<HomeScreenPresenter>()->ScreenAssetPath, "HomeScreenView");
  // The type counts as a popup although it has no metadata of its own, so this answer cannot come
  // from `PopupInfoOf`. Without metadata it is also not an overlay.
  EXPECT_TRUE(ScreenType::Of<InheritsPopupInfo>().isPopup);
  EXPECT_FALSE(ScreenType::Of<InheritsPopupInfo>().IsOverlay());
}

TEST(ScreenHelperTest, IdIsTheSceneNameASlashAndTheViewName) {
  struct Case {
    std::string scene;
    std::string id;
  };
  for (const Case& c : {Case{"1.MainScene", "1.MainScene/HomeScreenView"}, Case{"", "/HomeScreenView"}}) {
    // The id is built from this static name at the moment of the call, so changing it changes the
    // next result for the same view type.
    CurrentScene::Name = c.scene;
    EXPECT_EQ(ScreenHelper::GetScreenId<HomeScreenView>(), c.id);
  }
  CurrentScene::Name.clear();
}

// [SECTION] Views

TEST_F(ScreenFlowTest, ViewStartsInvisibleAndHidesAndShowsWithoutEvents) {
  // `GetScreen` creates the presenter and its view without opening them, which is why the canvas
  // group still has alpha 0 here.
  auto home = Await(manager->GetScreen<HomeScreenPresenter>());
  BaseView& view = ViewOf(*home);
  auto* group = view.ViewRoot();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group, view.GetGameObject().GetComponent<platform::CanvasGroup>());
  EXPECT_EQ(group->Alpha(), 0.0F);
  EXPECT_FALSE(group->BlocksRaycasts());
  int raised = 0;
  // Both events feed one counter, so the final 0 rules out either of them. `Show` and `Hide`
  // change just the canvas group, while `Open` also raises an event.
  auto a = view.ViewDidOpen().Subscribe([&] { ++raised; });
  auto b = view.ViewDidClose().Subscribe([&] { ++raised; });
  view.Show();
  EXPECT_EQ(group->Alpha(), 1.0F);
  EXPECT_TRUE(group->BlocksRaycasts());
  view.Hide();
  EXPECT_EQ(group->Alpha(), 0.0F);
  EXPECT_FALSE(group->BlocksRaycasts());
  EXPECT_EQ(raised, 0);
  // The players were re-aimed at the copy: two players of the copy, by rank.
  const auto players = view.GetGameObject().GetComponents<platform::PlayableDirector>();
  // An assertion and not an expectation, because the next lines index the first two players.
  ASSERT_EQ(players.size(), 2U);
  EXPECT_EQ(view.ScreenTransition()->IntroAnimation(), players[0]);
  EXPECT_EQ(view.ScreenTransition()->OutroAnimation(), players[1]);
}

TEST_F(ScreenFlowTest, OpenShowsFirstAndRaisesItsEventAfterTheIntro) {
  auto home = Await(manager->GetScreen<HomeScreenPresenter>());
  BaseView& view = ViewOf(*home);
  int opened = 0;
  auto sub = view.ViewDidOpen().Subscribe([&] { ++opened; });
  // The task is kept without waiting for it, so the test can look between the moment the view
  // becomes visible and the moment the event is raised.
  auto opening = view.Open();
  EXPECT_EQ(view.ViewRoot()->Alpha(), 1.0F);
  EXPECT_EQ(opened, 0);
  // Five frames still lie inside the intro. `Settle` then carries it to its end, and the counter
  // goes from 0 to 1.
  Frame(5);
  EXPECT_EQ(opened, 0);
  Settle();
  EXPECT_EQ(opened, 1);
  const auto entries = platform::LogConsole::Instance().Entries();
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const platform::LogEntry& e) {
    return e.text == "open screen view HomeScreenView(Clone)";
  }));
}

// Writes its destroy hook to the same journal as the event subscriber in the test, which makes the
// order of the two comparable.
class CountingView : public platform::Cloneable<CountingView, BaseView> {
 protected:
  void OnDestroyEngineEvent() override { Journal().push_back("destroy hook"); }
};

TEST_F(ScreenFlowTest, ViewWithoutTransitionLogsAndOpensAtOnce) {
  platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("Bare");
  // Adding the component is enough to log the error, since the entries are read right after it and
  // before any frame.
  auto& view = object.AddComponent<CountingView>();
  const auto entries = platform::LogConsole::Instance().Entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back().kind, platform::LogKind::Error);
  EXPECT_EQ(entries.back().text, "Can not find UIScreenTransition component in Bare screen");
  // A missing transition is reported but does not block the view. With no animation to wait for,
  // both tasks are already complete when they are returned.
  EXPECT_TRUE(view.IsReadyToUse());
  EXPECT_TRUE(view.Open().IsCompletedSuccessfully());
  EXPECT_TRUE(view.Close().IsCompletedSuccessfully());

  auto destroyed = view.ViewDidDestroy().Subscribe([] { Journal().push_back("ViewDidDestroy"); });
  view.DestroySelf();
  Frame();
  EXPECT_THAT(Journal(), ElementsAre("destroy hook", "ViewDidDestroy"));
}

// [SECTION] Presenters

TEST_F(ScreenFlowTest, ViewReadyLaterRunsOnViewReadyOnceInThatFrame) {
  platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("Late");
  // Has to come before the component is added. On an active object the view could become ready at
  // once and the late path would not be exercised.
  object.SetActive(false);
  auto& view = object.AddComponent<HomeScreenView>();
  auto presenter = project.Container().Instantiate<HomeScreenPresenter>();
  presenter->SetView(&view);
  // Time alone must not make the view ready: three frames pass and the count stays 0 until the
  // object is activated.
  Frame(3);
  EXPECT_EQ(presenter->readyCount, 0);
  object.SetActive(true);
  Frame();
  EXPECT_EQ(presenter->readyCount, 1);
  Frame(3);
  EXPECT_EQ(presenter->readyCount, 1);
  EXPECT_EQ(presenter->ScreenId(), "1.MainScene/HomeScreenView");
}

TEST_F(ScreenFlowTest, SetViewRefusesAnotherViewType) {
  platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("Wrong");
  auto& view = object.AddComponent<ShopScreenView>();
  auto presenter = project.Container().Instantiate<HomeScreenPresenter>();
  // The check is made at run time, as `SetView` accepts a pointer to another view type. The null
  // transform below shows that the refused view was not stored.
  EXPECT_THROW(presenter->SetView(&view), std::invalid_argument);
  EXPECT_EQ(presenter->CurrentTransform(), nullptr);
}

TEST_F(ScreenFlowTest, NullParentIsLoggedAndIgnored) {
  auto home = Await(manager->GetScreen<HomeScreenPresenter>());
  home->SetViewParent(nullptr);
  // The parent stays the one the view had before the call, so a null argument does not detach it.
  EXPECT_EQ(home->GetViewParent(), showRoot);
  ASSERT_FALSE(log->lines.empty());
  EXPECT_EQ(log->lines.back().kind, "color");
  EXPECT_THAT(log->lines.back().text, ::testing::EndsWith("is null"));
}

TEST_F(ScreenFlowTest, ModelFormKeepsTheLastModelAndWarnsWithoutOne) {
  auto reward = Await(manager->GetScreen<RewardPopupPresenter>());
  // No model has been given yet, so there is nothing to fall back on. Binding is skipped with a
  // warning, but the popup still reaches `Opened`.
  Await(reward->OpenView(nullptr));
  EXPECT_EQ(reward->bindCount, 0);
  EXPECT_EQ(reward->ScreenStatus(), ScreenStatus::Opened);
  ASSERT_FALSE(log->lines.empty());
  EXPECT_EQ(log->lines.back().kind, "warning");
  EXPECT_EQ(log->lines.back().text, "RewardPopupPresenter don't have Model!!!");

  Await(reward->OpenView(std::make_shared<RewardModel>(RewardModel{7})));
  Await(reward->CloseViewAsync());
  // Null now means the stored model: amount 7 is bound a second time, which brings the count from
  // 0 through 1 to 2.
  Await(reward->OpenView(nullptr));
  EXPECT_EQ(reward->boundAmount, 7);
  EXPECT_EQ(reward->bindCount, 2);
}

// BindData waits until the test lets it go.
class SlowBindingHomePresenter : public BaseScreenPresenter<HomeScreenView> {
 public:
  static constexpr ScreenInfo<SlowBindingHomePresenter> kScreenInfo{"HomeScreenView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseScreenPresenter::BaseScreenPresenter;
  // The task stays pending until `release` gets its result, which holds the open between binding
  // and showing.
  platform::Task<> BindData() override { return release.GetTask(); }
  platform::CompletionSource<void> release;
};
class SlowBindingRewardPresenter : public BasePopupPresenter<RewardPopupView, RewardModel> {
 public:
  static constexpr PopupInfo<SlowBindingRewardPresenter> kPopupInfo{"RewardPopupView"};
  using Inject = platform::Inject<platform::SignalBus, ILogService>;
  using BasePopupPresenter::BasePopupPresenter;
  using BasePopupPresenter::BindData;
  // The model is ignored because the pending task is what matters. This override would hide the
  // other `BindData` forms of the base, so the using line above brings them back.
  platform::Task<> BindData(std::shared_ptr<RewardModel>) override { return release.GetTask(); }
  platform::CompletionSource<void> release;
};

// The view goes with its scene while BindData still waits: the open stops
// there, without showing a screen that no longer exists.
TEST_F(ScreenFlowTest, AnOpenWhoseViewIsDestroyedWhileItBindsEndsCancelled) {
  auto home = Await(manager->GetScreen<SlowBindingHomePresenter>());
  auto reward = Await(manager->GetScreen<SlowBindingRewardPresenter>());
  // Taken after both views exist, so journal entries from creating them do not count.
  const std::size_t mark = Journal().size();
  platform::Task<> homeOpen = home->OpenViewAsync();
  platform::Task<> rewardOpen = reward->OpenView(std::make_shared<RewardModel>());
  // Destroys at once and not at the end of a frame, so the views are gone before either binding is
  // released.
  platform::DestroyImmediate(ViewOf(*home).GetGameObject());
  platform::DestroyImmediate(ViewOf(*reward).GetGameObject());
  // The order matters: released before the destruction, the opens could carry on with live views
  // and the cancelled path would not be reached.
  home->release.TrySetResult();
  reward->release.TrySetResult();
  Settle();
  EXPECT_TRUE(homeOpen.IsCanceled());
  EXPECT_TRUE(rewardOpen.IsCanceled());
  EXPECT_THAT(JournalSince(mark), ElementsAre());
  EXPECT_NE(home->ScreenStatus(), ScreenStatus::Opened);
  EXPECT_NE(reward->ScreenStatus(), ScreenStatus::Opened);
}

TEST_F(ScreenFlowTest, ScreenHideFiresNoSignalAndReopeningShowsAgain) {
  auto home = Open<HomeScreenPresenter>();
  const std::size_t mark = Journal().size();
  // Hiding disposes the presenter without a signal. The following open therefore binds again
  // before it announces the screen, and the second list shows both steps after the dispose.
  home->HideView();
  EXPECT_THAT(JournalSince(mark), ElementsAre("home dispose"));
  Await(home->OpenViewAsync());
  EXPECT_THAT(JournalSince(mark), ElementsAre("home dispose", "home bind", "ScreenShow HomeScreenPresenter"));
  EXPECT_EQ(AlphaOf(*home), 1.0F);
}

}  // namespace
}  // namespace corbelin::testing
