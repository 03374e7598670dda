// The quest popup and the quest banner in a template scene with the quest
// system switched on: tabs by tag, the list order and rows, claiming from a
// row, the chest strip, and the banner's queue of shows.

#include "halvane/quest/halvane_quest_popup_presenter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "halvane/models/controllers/halvane_game_session_data_controller.h"
#include "halvane/quest/halvane_quest_views.h"
#include "halvane/support/quest_world.h"
#include "halvane/support/template_scene_world.h"

namespace halvane {
namespace {

using testing::QuestRow;

// Every quest in these tests pays this one reward, so a claim shows as 50 more coins and a row's
// reward text reads "50".
const char* const kPopupCoin = R"(Currency:{"Id":"Coin","Value":50,"Image":"quest_coin"})";
// Counted in keys, so that paying the coin rewards does not move it.
const char* const kFiveKeys = R"(CollectCurrency:{"CurrencyId":"ChestRoomKey","Count":5})";

// Start comes first in each test: it fills the settings and boots the scene that Manager, Collect
// and Earn resolve from. Row and Listed need an opened popup as well.
class QuestPopupTest : public testing::TemplateSceneWorld {
 protected:
  // The rows are appended to the shared header to form the whole HalvaneQuest table. The settings,
  // the binding hook and the reward sprite are all put in place before Boot, because the booted
  // scene works from them.
  void Start(const std::string& rows, int showNotificationAfterSession = 0) {
    settings = std::make_shared<GameFeaturesSetting>();
    settings->enableQuestSystem = true;
    settings->questSystemConfig.questClaimSoundKey = "quest_claim";
    settings->questSystemConfig.questNotificationSoundKey = "quest_done";
    settings->questSystemConfig.showNotificationAfterSession = showNotificationAfterSession;
    // The hook captures this and reads settings when it runs, not here, so it binds the very
    // object that the test keeps hold of.
    beforeProjectFinish = [this](platform::DiContainer& c) {
      c.Bind<GameFeaturesSetting>().FromInstance(settings).AsSingle();
    };
    // The key has to equal the Image of kPopupCoin. One pixel of texture is enough, as no test
    // looks at the picture.
    engine.assets.RegisterAsset<platform::Sprite>(
        "quest_coin", std::make_shared<platform::Sprite>("quest_coin", std::make_shared<platform::Texture>("q", 1, 1)));
    Boot({{"HalvaneQuest", std::string(testing::kQuestHeader) + rows}});
  }
  std::shared_ptr<HalvaneQuestManager> Manager() { return Resolve<HalvaneQuestManager>(); }
  void Collect(const std::string& id) { Await(Manager()->GetController(id)->CollectReward()); }
  // UpdateCurrency takes the new balance, not a difference, so the amount is added to the current
  // value first.
  void Earn(int amount) {
    auto inventory = Resolve<HalvaneInventoryDataController>();
    inventory->UpdateCurrency(inventory->GetCurrencyValue("ChestRoomKey") + amount, "ChestRoomKey");
  }
  // Reads the ids from the list's models rather than from drawn rows, so the order can be checked
  // without running frames.
  static std::vector<std::string> Listed(const HalvaneQuestPopupView& view) {
    std::vector<std::string> ids;
    for (const auto& model : view.ListView->ItemModels()) ids.push_back(model->Quest->Record->Id);
    return ids;
  }
  // A row's place among the models is also its index in the adapter. The two frames run before the
  // adapter is asked for the presenter. The id has to be listed; a missing one is reported as a
  // failure with its name.
  std::shared_ptr<HalvaneQuestListItemPresenter> Row(HalvaneQuestPopupView& view, const std::string& id) {
    const auto& models = view.ListView->ItemModels();
    auto it = std::find_if(models.begin(), models.end(),
                           [&](const auto& model) { return model->Quest->Record->Id == id; });
    EXPECT_NE(it, models.end()) << id << " is not listed";
    Frames(2);
    return view.ListView->listItemAdapter->GetPresenterAtIndex(static_cast<int>(it - models.begin()));
  }
  // An empty list counts as not active. all_of is true over nothing, so without the first test a
  // view with no objects wired up would pass as active.
  static bool Active(const std::vector<platform::ObjectRef<platform::GameObject>>& objects) {
    return !objects.empty() && std::all_of(objects.begin(), objects.end(),
                                           [](const auto& object) { return object->ActiveSelf(); });
  }

  std::shared_ptr<GameFeaturesSetting> settings;
};

TEST_F(QuestPopupTest, TabsPickQuestsByTagAndTheListPutsClaimableFirst) {
  // The last argument is the completion condition. Without one a quest is claimable at once (7),
  // as b, c, w1 and w2 are; a, d and w3 wait for five keys (3). The level 50 condition keeps
  // "hidden" out of the list.
  Start(QuestRow("a", "Daily", kPopupCoin, "", "", kFiveKeys) + QuestRow("b", "Daily", kPopupCoin, "", "", "") +
        QuestRow("c", "Daily", kPopupCoin, "", "", "") + QuestRow("d", "Daily", kPopupCoin, "", "", kFiveKeys) +
        QuestRow("hidden", "Daily", kPopupCoin, "", R"(ReachLevel:{"Level":50})", "") +
        QuestRow("w1", "Weekly", kPopupCoin, "", "", "") + QuestRow("w2", "Weekly;Chest", kPopupCoin, "", "", "") +
        QuestRow("w3", "Weekly;Chest", kPopupCoin, "", "", kFiveKeys));
  // Collected before the popup opens, so b already stands at 15 when the list is first built;
  // otherwise it would be claimable like c.
  Collect("b");
  auto popup = Open<HalvaneQuestPopupPresenter>();
  HalvaneQuestPopupView& view = *popup->View();
  EXPECT_EQ(popup->CurrentTag(), "Daily") << "the first tab";
  // a and d share status 3 and keep their order from the table.
  EXPECT_EQ(Listed(view), (std::vector<std::string>{"c", "a", "d", "b"})) << "7, then 3, then 15; hidden not shown";
  EXPECT_TRUE(Active(view.TabButtons[0]->activeObjects));
  EXPECT_FALSE(Active(view.TabButtons[1]->activeObjects));
  EXPECT_FALSE(view.ChestView->GetGameObject().ActiveSelf()) << "no chest quest for Daily";

  Click(platform::ObjectRef<platform::Button>(view.TabButtons[1]->GetGameObject().GetComponent<platform::Button>()));
  EXPECT_EQ(popup->CurrentTag(), "Weekly");
  EXPECT_EQ(Listed(view), std::vector<std::string>{"w1"}) << "chest quests are in the strip, not the list";
  EXPECT_TRUE(Active(view.TabButtons[1]->activeObjects));
  EXPECT_TRUE(Active(view.TabButtons[0]->inactiveObjects));
  ASSERT_TRUE(view.ChestView->GetGameObject().ActiveSelf());
  const auto& items = view.ChestView->Items();
  ASSERT_EQ(items.size(), 2U);
  // Item 0 is w2, which has no completion condition and waits to be claimed; item 1 is w3, still
  // short of its five keys.
  EXPECT_TRUE(items[0]->objNotCollected->ActiveSelf());
  EXPECT_FALSE(items[0]->objNotCompleted->ActiveSelf());
  EXPECT_TRUE(items[1]->objNotCompleted->ActiveSelf());
  EXPECT_FLOAT_EQ(view.ChestView->sld->Value(), 0.0F) << "the last chest quest stands at 0 of 5";

  // Three of the five keys of w3 give 3 / 5 = 0.6 on the slider, read after a refresh.
  Earn(3);
  popup->Refresh();
  EXPECT_EQ(view.ChestView->Items().size(), 2U) << "refreshing returns the old items first";
  EXPECT_FLOAT_EQ(view.ChestView->sld->Value(), 0.6F);
  // No frames run between the click and the checks, so both the finished mark and status 15 are
  // expected at once.
  Click(items[0]->btnClaim);
  EXPECT_TRUE(items[0]->objFinished->ActiveSelf());
  EXPECT_EQ(static_cast<int>(Manager()->GetController("w2")->Status()), 15);
}

TEST_F(QuestPopupTest, ARowShowsItsProgressAndClaimingRebuildsTheList) {
  Start(QuestRow("goal", "Daily", kPopupCoin, "", "", kFiveKeys) + QuestRow("free", "Daily", kPopupCoin, "", "", ""));
  // Earned before the popup opens, so the row is filled with 3 of 5 from the start.
  Earn(3);
  auto popup = Open<HalvaneQuestPopupPresenter>();
  HalvaneQuestPopupView& view = *popup->View();
  auto goal = Row(view, "goal");
  ASSERT_TRUE(goal && goal->View());
  EXPECT_EQ(goal->View()->TxtProgress->GetText(), "3/5");
  EXPECT_FLOAT_EQ(goal->View()->SldProgress->Value(), 0.6F);
  EXPECT_EQ(goal->View()->TxtName->GetText(), "Name goal");
  EXPECT_EQ(goal->View()->TxtReward->GetText(), "50");
  EXPECT_TRUE(Active(goal->View()->NormalObjects));
  // The status is handed to the row while the quest itself still stands at 3 of 5. Text and slider
  // must follow the given status and not the count.
  goal->SetItemStatus(QuestStatus::NotCollected);
  EXPECT_EQ(goal->View()->TxtProgress->GetText(), "Completed");
  EXPECT_FLOAT_EQ(goal->View()->SldProgress->Value(), 1.0F);

  auto free = Row(view, "free");
  EXPECT_TRUE(Active(free->View()->CompletedObjects));
  EXPECT_FALSE(Active(free->View()->CollectedObjects));
  const int coins = Resolve<HalvaneInventoryDataController>()->GetCurrencyValue("Coin");
  Click(free->View()->BtnClaim);
  EXPECT_THAT(audio->sounds, ::testing::Contains("quest_claim"));
  // The sound is expected right at the click, but the payment and the rebuilt list only after the
  // reward has had these frames to finish.
  Frames(120);
  EXPECT_EQ(Resolve<HalvaneInventoryDataController>()->GetCurrencyValue("Coin"), coins + 50);
  EXPECT_EQ(Listed(view), (std::vector<std::string>{"goal", "free"})) << "rebuilt: the collected row comes last";
  // The list was rebuilt, so the row is looked up again instead of reading the presenter found
  // before the claim.
  auto collected = Row(view, "free");
  EXPECT_TRUE(Active(collected->View()->CollectedObjects));
  EXPECT_FALSE(Active(collected->View()->CompletedObjects));

  Click(Row(view, "goal")->View()->BtnGo);
  Frames(60);
  EXPECT_EQ(Current<HalvaneQuestPopupPresenter>(), nullptr) << "Go closes the popup";
}

// A claimed reward flies for a while; the popup may go with its scene first.
TEST_F(QuestPopupTest, AClaimEndingAfterThePopupWentIsPaidAndLeavesThePopupAlone) {
  // With no completion condition the quest can be claimed as soon as the popup opens.
  Start(QuestRow("free", "Daily", kPopupCoin, "", "", ""));
  auto popup = Open<HalvaneQuestPopupPresenter>();
  HalvaneQuestPopupView& view = *popup->View();
  auto free = Row(view, "free");
  const int coins = Resolve<HalvaneInventoryDataController>()->GetCurrencyValue("Coin");
  Click(free->View()->BtnClaim);

  Resolve<platform::SignalBus>()->Fire(corbelin::StartLoadingNewSceneSignal{});
  platform::DestroyImmediate(view.GetGameObject());
  // The test's own strong pointers must go before the check, or the presenter could not expire.
  // Once it has, nothing else holds it either, the running claim included.
  const std::weak_ptr<HalvaneQuestPopupPresenter> gone = popup;
  popup.reset();
  free.reset();
  Frames(2);
  ASSERT_TRUE(gone.expired());
  // The rest of the claim runs here with no popup left. The balance must still rise by exactly 50,
  // and nothing unhandled may be logged.
  Frames(120);
  EXPECT_EQ(Resolve<HalvaneInventoryDataController>()->GetCurrencyValue("Coin"), coins + 50);
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

// Adds the banner to the same quest scene. Start's second argument sets the session count from
// which banners are shown.
class QuestBannerTest : public QuestPopupTest {
 protected:
  // Needs a started scene for the canvas and the container. The view gets its dependencies by
  // Inject before Initialize runs, and the returned reference is good only while the placed object
  // lives.
  HalvaneQuestNotificationView& PlaceBanner() {
    platform::Task<platform::GameObject*> loading =
        engine.assets.LoadAssetAsync<platform::GameObject>("HalvaneQuestNotificationView").ToTask();
    platform::GameObject* banner = Await(loading);
    platform::GameObject& placed = platform::Instantiate(*banner, rootCanvas->rootUIOverlayTransform.Get(), false);
    auto* view = placed.GetComponent<HalvaneQuestNotificationView>();
    scene->Container().Inject(*view);
    view->Initialize();
    return *view;
  }
  // Writes the stored session count directly. Compared with a threshold of 3, a count of 3 shows
  // the banner and 2 does not, so the limit itself qualifies.
  void SetSessions(int sessions) { Resolve<HalvaneGameSessionDataController>()->Record()->OpenTime = sessions; }
};

TEST_F(QuestBannerTest, EachQualifyingChangeIsShownInTurnForFiveSeconds) {
  const std::string level = R"(ReachLevel:{"Level":2})";
  Start(QuestRow("x1", "Daily", kPopupCoin, "", "", level) + QuestRow("x2", "Daily", kPopupCoin, "", "", level) +
            QuestRow("x3", "Daily", kPopupCoin, "", "", level) + QuestRow("chest", "Daily;Chest", kPopupCoin, "", "", level),
        3);
  SetSessions(3);
  HalvaneQuestNotificationView& banner = PlaceBanner();
  // Both positions are read before anything is announced, because the banner moves during a show.
  const glm::vec3 start = banner.popup->Position();
  const glm::vec3 stop = banner.destination->Position();
  // One level change completes all four quests together. x1 goes on show, x2 and x3 wait, and the
  // chest quest is left out, which leaves two pending.
  Resolve<HalvaneLevelDataController>()->SelectLevel(2);
  Frames(1);
  EXPECT_TRUE(banner.IsShowing());
  EXPECT_EQ(banner.PendingShows(), 2U) << "the chest quest is not announced";
  EXPECT_EQ(banner.txtName->GetText(), "Name x1");
  EXPECT_THAT(audio->sounds, ::testing::Contains("quest_done"));
  Seconds(2.5);
  EXPECT_NEAR(banner.popup->Position().y, stop.y, 0.01F) << "held at the stop position";
  EXPECT_TRUE(Active(banner.completedObjects)) << "completed look after the fill";
  // 2.5 + 2.6 = 5.1 seconds, just past the first show. The 10 seconds that follow make 15.1, past
  // the end of the third show at 15.
  Seconds(2.6);
  EXPECT_EQ(banner.PendingShows(), 1U) << "the second show after 5 s";
  EXPECT_EQ(banner.txtName->GetText(), "Name x2");
  Seconds(10.0);
  EXPECT_EQ(banner.PendingShows(), 0U);
  EXPECT_FALSE(banner.IsShowing());
  EXPECT_NEAR(banner.popup->Position().y, start.y, 0.01F);

  // The banner has gone back to its start position by now, yet its button still opens the popup.
  Click(banner.btn);
  Frames(60);
  EXPECT_NE(Current<HalvaneQuestPopupPresenter>(), nullptr) << "a tap opens the popup";
}

TEST_F(QuestBannerTest, EarlySessionsShowNoBanner) {
  Start(QuestRow("x1", "Daily", kPopupCoin, "", "", R"(ReachLevel:{"Level":2})"), 3);
  SetSessions(2);
  HalvaneQuestNotificationView& banner = PlaceBanner();
  Resolve<HalvaneLevelDataController>()->SelectLevel(2);
  Frames(1);
  // The quest does become claimable; the early session holds back only the banner.
  EXPECT_EQ(static_cast<int>(Manager()->GetController("x1")->Status()), 7);
  EXPECT_FALSE(banner.IsShowing());
}

}  // namespace
}  // namespace halvane
