// The game's daily-reward pack and item views in the real main scene: packs
// coloured from their day's style row, a skin reward shown on the preview
// cat, and the new-item popup queued by its claim.

#include <gtest/gtest.h>

#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/queue_action/game_queue_action_context.h"
#include "halvane/daily_reward/halvane_daily_reward_item_presenters.h"
#include "pellucor/main/systems/preview_item/preview_character_system.h"
#include "pellucor/main/ui/popups/daily_reward/claim_new_item_popup_presenter.h"
#include "pellucor/main/ui/popups/daily_reward/daily_reward_view_helpers.h"
#include "pellucor/main/ui/popups/daily_reward/daily_reward_views.h"
#include "pellucor/main/ui/popups/setting_popup_presenter.h"
#include "pellucor/support/hub_economy_world.h"

namespace pellucor::testing {
namespace {

using halvane::RewardStatus;

// Day 1 shows its coins on the preview image; day 7's skin has the preview
// and the new-item popup.
constexpr const char* kStyles =
    "Day,BgColor,BgShadowColor,MaskColor,CustomSprite,MaskPixelPerUnit,RewardId,ShowRawImage,ShowClaimPopup\n"
    "1,#FF0000,#00FF00,#0000FF80,daily_pack_day1,2.5,Coin,TRUE,FALSE\n"
    "7,#FFD700,orange,#00000080,daily_pack_day7,1,Coin,FALSE,FALSE\n"
    ",,,,,,skin_siamese,TRUE,TRUE\n";

// The child is handed back by reference, so callers can add a component to it in the same
// expression and keep only that component's address.
platform::GameObject& ChildOf(platform::GameObject& parent, const std::string& name) {
  platform::GameObject& child = platform::GameObject::Create(name);
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

class DailyRewardViewsTest : public HubEconomyWorld {
 protected:
  // The style table is written before the start, so that the blueprint Style() reads from the
  // scene can be loaded with these rows. A failed start is fatal here, and gtest then skips the
  // test body, which would otherwise look things up in a scene that isn't there.
  void SetUp() override {
    WriteTable("DailyRewardCustomViewData", kStyles);
    ASSERT_TRUE(StartAtHub());
  }

  // Returned by reference because BindPack and BindItem put the record's address into their
  // models. A copy would leave those pointers dangling once the helper returns.
  const halvane::HalvaneDailyRewardRecord& Day(int day) {
    return Resolve<halvane::HalvaneDailyRewardBlueprint>()->GetDataById(day);
  }
  // The id has to be one of that day's own rewards. A reward outside the day's table must be built
  // by hand, as the failing-bind test does.
  const halvane::HalvaneRewardRecord& Reward(int day, const std::string& id) {
    return Day(day).Reward.At(id);
  }
  // Days come from Resolve, but their styles are looked up through InScene, so this needs the
  // scene that SetUp has started.
  const DailyRewardCustomViewDataRecord& Style(int day) {
    return InScene<DailyRewardCustomViewDataBlueprint>()->GetDataById(day);
  }

  // Builds a pack cell in code in place of a prefab. The cell stays inactive until its five images
  // are assigned, so that anything the view does on activation finds them set.
  DailyRewardPackView& NewPackView() {
    platform::GameObject& cell = platform::GameObject::Create("Pack");
    cell.SetActive(false);
    auto& view = cell.AddComponent<DailyRewardPackView>();
    view.bgShadowImg = &ChildOf(cell, "BgShadow").AddComponent<platform::Image>();
    view.bgImg = &ChildOf(cell, "Bg").AddComponent<platform::Image>();
    view.maskImg = &ChildOf(cell, "Mask").AddComponent<platform::Image>();
    view.borderImg = &ChildOf(cell, "Border").AddComponent<platform::Image>();
    view.claimImg = &ChildOf(cell, "Claim").AddComponent<platform::Image>();
    cell.SetActive(true);
    return view;
  }
  // Wired while inactive, like the pack cell. The preview child is switched off from the start, so
  // a preview found active after a bind was switched on by that bind, and one still off was left
  // alone.
  DailyRewardItemView& NewItemView() {
    platform::GameObject& row = platform::GameObject::Create("Item");
    row.SetActive(false);
    auto& view = row.AddComponent<DailyRewardItemView>();
    view.objReward = &ChildOf(row, "Reward");
    platform::GameObject& preview = ChildOf(row, "Preview");
    view.previewRawImg = &preview.AddComponent<platform::RawImage>();
    preview.SetActive(false);
    row.SetActive(true);
    return view;
  }
  // A pack presenter of the scene bound to `view` with day `day`.
  std::shared_ptr<halvane::HalvaneDailyRewardPackPresenter> BindPack(DailyRewardPackView& view, int day,
                                                                     RewardStatus status) {
    // The presenter is created by the scene rather than with make_shared, so the scene supplies
    // what it depends on. The view is set before the data because binding writes into the view's
    // images.
    auto presenter = Scene().Instantiate<halvane::HalvaneDailyRewardPackPresenter>();
    presenter->SetView(&view);
    presenter->BindData(std::make_shared<halvane::HalvaneDailyRewardPackModel>(&Day(day), status, nullptr));
    return presenter;
  }
  std::shared_ptr<halvane::HalvaneDailyRewardItemPresenter> BindItem(DailyRewardItemView& view, int day,
                                                                     const std::string& id, RewardStatus status) {
    // Both record pointers lead into the same day, so the reward always belongs to the day the
    // model names. The test for missing styles needs them to disagree and therefore fills its own
    // model.
    auto model = std::make_shared<halvane::HalvaneDailyRewardItemModel>();
    model->DailyRewardRecord = &Day(day);
    model->RewardRecord = &Reward(day, id);
    model->RewardStatus = status;
    auto presenter = Scene().Instantiate<halvane::HalvaneDailyRewardItemPresenter>();
    presenter->SetView(&view);
    presenter->BindData(model);
    return presenter;
  }
  // Reads the skin back from the name of the texture on the preview cat's shared material, which
  // works because the skin textures carry the skin's id as their name. A material without a
  // texture gives an empty string. The scene's preview cat is shared by the item views, so this
  // tells the last skin put on it, whichever view asked.
  std::string PreviewSkin() {
    const platform::Renderer* body = InScene<PreviewCharacterView>()->SkinRenderer();
    const auto& texture = body->SharedMaterial()->MainTexture();
    return texture ? texture->Name() : std::string();
  }
};

TEST_F(DailyRewardViewsTest, TheMainSceneDrawsTheDailyRewardWithTheGamesHelpers) {
  // The lookup is by the base helper type and the cast then checks which class answered. A null
  // from either step fails the expectation.
  EXPECT_NE(std::dynamic_pointer_cast<DailyRewardPackViewHelper>(InScene<halvane::HalvaneDailyRewardPackViewHelper>()),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<DailyRewardItemViewHelper>(InScene<halvane::HalvaneDailyRewardItemViewHelper>()),
            nullptr);
}

TEST_F(DailyRewardViewsTest, APackTakesItsDaysColoursAndItsMaskAndBorderFollowTheClaim) {
  const DailyRewardCustomViewDataRecord& style = Style(1);
  struct Case {
    RewardStatus status;
    bool maskShown;
    platform::Color border;
  };
  // The border follows the status like the mask does. For day 1, Claimed gives a hidden mask and a
  // white border, while Unlocked and Locked both give a visible mask and a border in the row's
  // BgShadowColor, #00FF00.
  for (const Case& c : {Case{RewardStatus::Claimed, false, platform::Color::White()},
                        Case{RewardStatus::Unlocked, true, style.BgShadowColor},
                        Case{RewardStatus::Locked, true, style.BgShadowColor}}) {
    SCOPED_TRACE(static_cast<int>(c.status));
    // Each status gets a fresh view, so a colour or mask state left by the previous case can't
    // satisfy this one.
    DailyRewardPackView& view = NewPackView();
    BindPack(view, 1, c.status);
    for (platform::Image* image : {view.BgImg(), view.ClaimImg()}) {
      // Fatal, because the next line reads the sprite's name through this pointer.
      ASSERT_NE(image->GetSprite(), nullptr);
      EXPECT_EQ(image->GetSprite()->Name(), "daily_pack_day1");
      EXPECT_EQ(image->GetColor(), style.BgColor);
    }
    EXPECT_EQ(view.BgShadowImg()->GetColor(), style.BgShadowColor);
    EXPECT_EQ(view.MaskImg()->GetGameObject().ActiveSelf(), c.maskShown);
    // The mask's colour and pixel scale are expected in the Claimed case too, although the mask is
    // hidden there: binding sets them whatever the status.
    EXPECT_EQ(view.MaskImg()->GetColor(), style.MaskColor);
    EXPECT_FLOAT_EQ(view.MaskImg()->PixelsPerUnitMultiplier(), 2.5F) << "the day's MaskPixelPerUnit";
    EXPECT_EQ(view.BorderImg()->GetColor(), c.border);
  }
  // Claiming the day takes its mask off.
  DailyRewardPackView& view = NewPackView();
  // Bound as Unlocked, the mask starts visible, as the loop above has shown, so finding it hidden
  // afterwards is the work of ClaimReward.
  auto presenter = BindPack(view, 1, RewardStatus::Unlocked);
  presenter->ClaimReward();
  EXPECT_FALSE(view.MaskImg()->GetGameObject().ActiveSelf());
}

TEST_F(DailyRewardViewsTest, ASkinRewardIsShownOnThePreviewCatButACoinRewardKeepsItsIcon) {
  auto preview = InScene<PreviewCharacterSystem>();
  DailyRewardItemView& skin = NewItemView();
  // The style row of skin_siamese has an empty Day column and counts towards day 7, the row above
  // it. Its ShowRawImage is TRUE, which is what brings up the preview.
  BindItem(skin, 7, "skin_siamese", RewardStatus::Unlocked);
  EXPECT_TRUE(skin.PreviewRawImg()->GetGameObject().ActiveSelf());
  // The item doesn't hold a picture of its own: it shows the render texture of the preview system,
  // so a later skin change on the preview cat shows up here as well.
  EXPECT_EQ(skin.PreviewRawImg()->GetTexture(), preview->RenderTexture());
  EXPECT_EQ(PreviewSkin(), "skin_siamese");

  // Coins whose style shows the preview image: shown, but no picture is put in.
  DailyRewardItemView& coins = NewItemView();
  BindItem(coins, 1, "Coin", RewardStatus::Unlocked);
  EXPECT_TRUE(coins.PreviewRawImg()->GetGameObject().ActiveSelf());
  EXPECT_EQ(coins.PreviewRawImg()->GetTexture(), nullptr);

  // A claimed skin keeps the template's binding only.
  preview->ChangeSkin("skin_tabby");
  // The first bind has already left skin_siamese on the cat. Changing to skin_tabby first makes a
  // wrong skin change by the claimed bind visible; without it the last check would prove nothing.
  DailyRewardItemView& claimed = NewItemView();
  BindItem(claimed, 7, "skin_siamese", RewardStatus::Claimed);
  EXPECT_FALSE(claimed.PreviewRawImg()->GetGameObject().ActiveSelf());
  EXPECT_EQ(claimed.PreviewRawImg()->GetTexture(), nullptr);
  EXPECT_EQ(PreviewSkin(), "skin_tabby");
}

TEST_F(DailyRewardViewsTest, ClaimingASkinQueuesTheNewItemPopupWhoseCloseChoosesAndWearsTheSkin) {
  std::vector<std::string> worn;
  // The handler writes to worn by reference. The list is declared before the subscription, so it
  // is destroyed after it and outlives the handler. The subscription is kept in a local so that it
  // lasts to the end of the test.
  platform::SignalSubscription skins = InScene<platform::SignalBus>()->Subscribe<ShowSkinSignal>(
      [&](const ShowSkinSignal& signal) { worn.push_back(signal.AddressableId); });
  DailyRewardItemView& view = NewItemView();
  auto presenter = BindItem(view, 7, "skin_siamese", RewardStatus::Unlocked);
  // An action queued first goes first.
  Resolve<corbelin::GameQueueActionContext>()->AddScreenToQueueAction<SettingPopupPresenter>();
  // This queues the new-item popup behind the settings popup that was added just before.
  presenter->ClaimReward();
  // The reward object is hidden by the claim itself, without waiting for the popup's turn in the
  // queue.
  EXPECT_FALSE(view.objReward->ActiveSelf());
  std::shared_ptr<SettingPopupPresenter> settings = WaitOpen<SettingPopupPresenter>();
  ASSERT_NE(settings, nullptr);
  // Thirty frames give a popup that ignored the queue time to open, so the null below means that
  // it is waiting, not merely slow.
  Frame(30);
  EXPECT_EQ(Open<ClaimNewItemPopupPresenter>(), nullptr);
  // Closing the settings popup lets the queue go on to the next action.
  settings->CloseView();

  std::shared_ptr<ClaimNewItemPopupPresenter> popup = WaitOpen<ClaimNewItemPopupPresenter>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->View()->ItemRawImg()->GetTexture(), InScene<PreviewCharacterSystem>()->RenderTexture());
  // Opening the popup doesn't put the skin on yet. The signal comes with the tap on the close
  // button, so the empty list here and the single entry afterwards pin down that moment.
  EXPECT_TRUE(worn.empty());
  Tap(*popup->View()->CloseBtn());
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Cat Skin"), "skin_siamese");
  EXPECT_EQ(worn, std::vector<std::string>{"skin_siamese"});
  // Closing takes some frames, so the status is polled rather than read right after the tap.
  EXPECT_TRUE(RunUntil([&] { return popup->ScreenStatus() == corbelin::ScreenStatus::Closed; }));
}

TEST_F(DailyRewardViewsTest, ARewardOrADayWithoutAStyleFailsTheBind) {
  // The helper is called directly with a hand-filled model, so the exception reaches the test
  // straight from the bind.
  auto helper = InScene<halvane::HalvaneDailyRewardItemViewHelper>();
  auto presenter = Scene().Instantiate<halvane::HalvaneDailyRewardItemPresenter>();
  DailyRewardItemView& view = NewItemView();
  // Day 1 has a style row but no entry for this id, which leads to the missing reward entry rather
  // than the missing day. The record lives on the stack and must outlast each use of the model
  // that points at it.
  halvane::HalvaneRewardRecord stray;
  stray.RewardId = "skin_black";
  halvane::HalvaneDailyRewardItemModel model;
  model.DailyRewardRecord = &Day(1);
  model.RewardRecord = &stray;
  model.RewardStatus = RewardStatus::Unlocked;
  // A plain try block is used because the message is checked too: it has to name the reward id, so
  // that a gap in the table can be found. ADD_FAILURE isn't fatal, so the case of the missing day
  // still runs.
  try {
    helper->BindDataItem(model, view, *presenter);
    ADD_FAILURE() << "a reward without a style entry binds";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("skin_black"), std::string::npos) << error.what();
  }
  // Day 2 exists among the daily rewards but has no row in kStyles, so here the day's own lookup
  // fails. The type of the exception is left open.
  model.DailyRewardRecord = &Day(2);
  model.RewardRecord = &Reward(2, "Coin");
  EXPECT_ANY_THROW(helper->BindDataItem(model, view, *presenter));
}

}  // namespace
}  // namespace pellucor::testing
