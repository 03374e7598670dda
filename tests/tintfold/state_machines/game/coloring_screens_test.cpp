// The coloring scene's other screens as the player uses them: the gallery
// (selection, a picture painted and resumed, its completion), the brush
// shop, the settings popup, the creative popup, and the brush itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/support/template_world.h"
#include "platform/assets/texture.h"
#include "platform/scene/camera.h"
#include "tintfold/gameplay/level/gallery.h"
#include "tintfold/gameplay/level/gallery_part.h"
#include "tintfold/models/mirravel_level_data_controller.h"
#include "tintfold/models/mirravel_user_local_data.h"
#include "tintfold/state_machines/game/game_states.h"
#include "tintfold/support/coloring_world.h"
#include "tintfold/ui/creative/creative_screen_presenter.h"
#include "tintfold/ui/gallery/gallery_adapter.h"
#include "tintfold/ui/gallery/gallery_image_view.h"
#include "tintfold/ui/gallery/gallery_select_screen_presenter.h"
#include "tintfold/ui/level_complete/settings_popup_presenter.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"
#include "tintfold/ui/shop/shop_screen_presenter.h"

namespace tintfold {
namespace {

using halvane::testing::SignalRecorder;
using GalleryStatusType = MirravelUserLocalData::GalleryStatusTypes;

// Joins googletest's fixture with the world that runs the scene, so a test starts with its own
// preferences, ad records and player data. Inside this namespace plain `testing` means
// tintfold::testing, which is why googletest's class is written with leading colons.
class ColoringScreensTest : public ::testing::Test, public testing::ColoringWorld {
 protected:
  // Steps no frames: the world loads assets in zero frames, so the screen's task is expected to be
  // finished when it is returned. The check is not fatal, and Result() is read either way.
  template <class P>
  std::shared_ptr<P> Screen() {
    platform::Task<std::shared_ptr<P>> screen = Resolve<corbelin::IScreenManager>()->GetScreen<P>();
    EXPECT_TRUE(screen.IsDone());
    return screen.Result();
  }
  // A borrowed pointer, meant for a dynamic_cast right after the call. Take it again after
  // stepping frames, since the top screen may have changed.
  corbelin::IScreenPresenter* Top() { return Resolve<corbelin::IScreenManager>()->CurrentActiveScreen().Value().get(); }
  std::shared_ptr<MirravelUserLocalData> Gallery() { return Resolve<MirravelUserLocalData>(); }
  std::shared_ptr<halvane::HalvaneInventoryDataController> Inventory() {
    return Resolve<halvane::HalvaneInventoryDataController>();
  }
  // The picture's parts painted in full, one release each.
  void PaintPictureParts(int count) {
    // The machine must be in the gallery state here, because State() gives null otherwise and the
    // loop dereferences it. `count` must not exceed the parts still unpainted: the last part moves
    // the machine on to the completed state.
    auto state = State<GameGalleryModeState>();
    for (int i = 0; i < count; ++i) {
      // With no required points left, the next release counts the part as painted. CurrentPart()
      // is asked again in each pass because a release moves the state on to the next part.
      state->CurrentPart().RequiredPoints.clear();
      state->OnBrushDown();
      state->OnBrushUp();
    }
  }
};

// [SECTION] Gallery

TEST_F(ColoringScreensTest, APictureResumesAtItsStoredProgressAndEndsDone) {
  // Stored progress counts painted parts, so it is also the index of the next one: 2 means parts 0
  // and 1 are done and part 2 is current. It has to be set before the picture starts.
  Gallery()->GalleryProgress[1] = 2;
  Gallery()->IdToStatus[1] = GalleryStatusType::Unlocked;
  Enter();
  // The task is not awaited; the frames stepped next give it time to spawn the picture and switch
  // state.
  Manager().StartGalleryAsync(1).Forget();
  Frames(3);
  ASSERT_TRUE(IsIn<GameGalleryModeState>());
  auto state = State<GameGalleryModeState>();
  EXPECT_EQ(state->CurrentPartIdx(), 2);
  const auto& parts = Manager().CurrentGallery()->GalleryParts();
  ASSERT_EQ(parts.size(), 3U);
  EXPECT_EQ(parts[0]->SpriteRenderer()->GetColor().a, 1.0F) << "parts painted earlier show at entry";
  EXPECT_EQ(parts[1]->SpriteRenderer()->GetColor().a, 1.0F);
  EXPECT_EQ(parts[2]->SpriteRenderer()->GetColor().a, 0.0F);
  EXPECT_NE(dynamic_cast<GalleryScreenPresenter*>(Top()), nullptr);

  // A release with one required point left does not complete the part.
  state->CurrentPart().RequiredPoints.resize(1);
  // One release adds at most one part, and here none: a single required point remains, so the
  // index stays at 2.
  state->OnBrushDown();
  state->OnBrushUp();
  EXPECT_EQ(state->CurrentPartIdx(), 2);
  // Progress goes from 2 to 3, the number of parts, and that ends the picture. The state, the
  // progress and the status are checked before any frame is stepped, so the release itself must
  // have changed them.
  PaintPictureParts(1);
  EXPECT_TRUE(IsIn<GameGalleryCompletedState>());
  EXPECT_EQ(Gallery()->GalleryProgress[1], 3);
  EXPECT_EQ(Gallery()->IdToStatus[1], GalleryStatusType::Done);
  Frames(3);
  auto* complete = dynamic_cast<GalleryCompleteScreenPresenter*>(Top());
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ(ads->interstitials.back(), "gallery_passed");
  // The recording ads answer an interstitial within the call, so the flow behind this button does
  // not wait for an ad to close.
  complete->View()->btnNextLevel->OnClick().Invoke();
  Frames(3);
  EXPECT_NE(dynamic_cast<GallerySelectScreenPresenter*>(Top()), nullptr) << "next leads to the selection";
  EXPECT_TRUE(UnhandledErrors().empty());
}

TEST_F(ColoringScreensTest, LeavingAPictureKeepsItsProgressAndReturnsToTheLevel) {
  Enter();
  // Leaving the page for tracing first matters for the end of the test, which expects the level to
  // come back in the drawing state.
  Screen<MirravelPageScreenPresenter>()->OnClickBtnTapToStart();
  // Started through the manager and not through a grid cell, so picture 3 needs no unlocked status
  // here.
  Manager().StartGalleryAsync(3).Forget();
  Frames(3);
  PaintPictureParts(1);
  ASSERT_EQ(State<GameGalleryModeState>()->CurrentPartIdx(), 1);
  Screen<GalleryScreenPresenter>()->View()->btnBack->OnClick().Invoke();
  Frames(3);
  EXPECT_EQ(ads->interstitials.back(), "btn_quit_gallery");
  EXPECT_TRUE(IsIn<GameDrawingState>()) << "the current level again, straight to tracing";
  // One part was painted before leaving, so 1 is stored, and a later start would resume at part
  // index 1.
  EXPECT_EQ(Gallery()->GalleryProgress[3], 1);
}

TEST_F(ColoringScreensTest, GalleryCellsShowEachPicturesStateAndActOnIt) {
  // Level 3 is the boundary case: it equals picture 2's unlock level, and the table below still
  // expects that picture locked. A picture opens when the level is past its unlock level, not when
  // it reaches it.
  Resolve<MirravelLevelDataController>()->SetCurrentLevel(3);
  // Only picture 3 gets a stored status before the gallery opens. Pictures 1 and 2 are left
  // without one so the test can see what opening the selection stores for them.
  Gallery()->IdToStatus[3] = GalleryStatusType::Done;
  Gallery()->GalleryProgress[3] = 3;
  Enter();
  Screen<MirravelPageScreenPresenter>()->OnClickBtnGallery();
  Frames(3);
  auto select = Screen<GallerySelectScreenPresenter>();
  GalleryAdapter& grid = *select->View()->galleryAdapter;
  // Picture ids start at 1 and grid indexes at 0, so picture 3 is cell 2. The presenter is looked
  // up at each call, which keeps the checks after a refresh on the cell shown then.
  auto cell = [&](int id) { return grid.GetPresenterAtIndex(id - 1); };
  struct Case {
    int id;
    GalleryStatusType status;
    bool lock;
    bool ad;
    bool done;
    platform::Color frame;
  };
  // Two pictures share the stored status Locked but look different: picture 1 offers an ad and
  // shows no lock, while picture 2 waits for a level and shows the lock. The status alone
  // therefore does not decide the icons.
  const std::vector<Case> cases = {
      {1, GalleryStatusType::Locked, false, true, false, {253 / 255.0F, 229 / 255.0F, 0.0F, 1.0F}},
      {2, GalleryStatusType::Locked, true, false, false, {31 / 255.0F, 72 / 255.0F, 88 / 255.0F, 1.0F}},
      {3, GalleryStatusType::Done, false, false, true, {97 / 255.0F, 253 / 255.0F, 0.0F, 1.0F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // at() throws for a missing id, while operator[] would insert an entry and hide that the
    // gallery had stored nothing.
    EXPECT_EQ(Gallery()->IdToStatus.at(c.id), c.status) << "first sight stores Locked";
    GalleryItemView& view = *cell(c.id)->View();
    EXPECT_EQ(view.icoLock->ActiveSelf(), c.lock);
    EXPECT_EQ(view.icoAds->ActiveSelf(), c.ad);
    EXPECT_EQ(view.icoDone->ActiveSelf(), c.done);
    EXPECT_NEAR(view.frame->GetColor().r, c.frame.r, 1e-6F);
    EXPECT_NEAR(view.frame->GetColor().g, c.frame.g, 1e-6F);
  }
  // The done picture ignores clicks; the ad picture unlocks for the ad.
  cell(3)->View()->btn->OnClick().Invoke();
  EXPECT_TRUE(IsIn<GameWaitingStateState>());
  cell(1)->View()->btn->OnClick().Invoke();
  // The rewarded ad completes inside the click, so the new status and the refreshed cell can be
  // checked without stepping a frame.
  EXPECT_EQ(ads->rewarded.back(), "unlock_gallery");
  EXPECT_EQ(Gallery()->IdToStatus[1], GalleryStatusType::Unlocked);
  EXPECT_FALSE(cell(1)->View()->icoAds->ActiveSelf()) << "the grid refreshed";
  // Level 4 passes picture 2's unlock level 3.
  Resolve<MirravelLevelDataController>()->SetCurrentLevel(4);
  // The status is read straight after this call, so the refresh has to compare levels and store
  // Unlocked before it first waits for anything.
  select->InitOrRefreshGallery().Forget();
  EXPECT_EQ(Gallery()->IdToStatus[2], GalleryStatusType::Unlocked);
  // An unlocked picture starts.
  cell(2)->View()->btn->OnClick().Invoke();
  Frames(3);
  EXPECT_TRUE(IsIn<GameGalleryModeState>());
  EXPECT_EQ(Manager().CurrentGallery()->Id(), 2);
}

TEST_F(ColoringScreensTest, APreviewShowsThePartsPaintedSoFar) {
  Enter();
  platform::GameObject& holder = platform::GameObject::Create<platform::RectTransform>("Holder");
  // Covers none, some and all of the three parts. Image i is opaque when i < step, so step 1 gives
  // alphas 1, 0, 0 and step 3 gives 1, 1, 1.
  for (int step : {0, 1, 3}) {
    SCOPED_TRACE(step);
    Manager().SpawnGalleryUI(1, step, holder.GetTransform());
    Frame();  // the old preview goes at the end of the frame
    // All passes share one holder, so from the second pass on this also proves that the earlier
    // preview is gone. It is fatal because the next line takes child 0.
    ASSERT_EQ(holder.GetTransform().ChildCount(), 1);
    auto* view = holder.GetTransform().GetChild(0).GetGameObject().GetComponent<GalleryImageView>();
    const auto images = view->GetAllPaintingRegionsImage();
    ASSERT_EQ(images.size(), 3U);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(images[static_cast<std::size_t>(i)]->GetColor().a, i < step ? 1.0F : 0.0F);
  }
}

// [SECTION] Brush shop

TEST_F(ColoringScreensTest, TheShopSellsBrushesForCoinsOrAnAd) {
  Enter();
  Screen<MirravelPageScreenPresenter>()->OnClickBtnShop();
  Frames(3);
  EXPECT_EQ(ads->interstitials.back(), "btn_enter_shop");
  auto shop = Screen<ShopScreenPresenter>();
  ShopAdapter& grid = *shop->View()->shopAdapter;
  auto cellOf = [&](const std::string& id) -> std::shared_ptr<ShopItemPresenter> {
    for (const auto& presenter : grid.GetPresenters()) {
      if (presenter && presenter->View() && presenter->View()->textInfo) {
        // Found by the item the cell was last bound to.
      }
    }
    // Relies on the grid showing the brushes in the order the inventory lists them: item i sits in
    // cell i. An id that is not a brush gives null, so callers pass only known ids.
    const auto items = Inventory()->GetAllItems(std::string("Brush"));
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i]->Id == id) return grid.GetPresenterAtIndex(static_cast<int>(i));
    }
    return nullptr;
  };
  ASSERT_EQ(grid.GetPresenters().size(), 7U) << "the brushes only";
  EXPECT_EQ(cellOf("brush_crayon")->View()->textInfo->GetText(), "150");
  EXPECT_EQ(cellOf("brush_watercolor")->View()->textInfo->GetText(), "GET");

  // Created after the shop has opened, so it holds only the brush changes caused by the clicks
  // below.
  SignalRecorder<ChangeBrushSignal> brushes(*Resolve<platform::SignalBus>());
  Inventory()->UpdateCurrency(149, "Coin");
  cellOf("brush_crayon")->View()->button->OnClick().Invoke();
  EXPECT_EQ(Inventory()->GetCurrencyValue("Coin"), 149) << "one coin short: nothing";
  EXPECT_TRUE(brushes.fired.empty());
  // UpdateCurrency sets the balance and does not add to it: after 149 and then 150 the player has
  // 150, and a brush at 150 leaves 0.
  Inventory()->UpdateCurrency(150, "Coin");
  // Read after the balance is set, so that the difference counts only the commits made by the
  // purchase.
  const std::uint64_t commits = prefs->CommitCount();
  cellOf("brush_crayon")->View()->button->OnClick().Invoke();
  EXPECT_EQ(prefs->CommitCount() - commits, 1U) << "the coins, the brush and its choice in one write";
  EXPECT_EQ(Inventory()->GetCurrencyValue("Coin"), 0);
  ASSERT_EQ(brushes.fired.size(), 1U);
  EXPECT_EQ(*brushes.fired[0].BrushID, "brush_crayon");
  EXPECT_EQ(Inventory()->GetCurrentItemSelected("Brush"), std::optional<std::string>("brush_crayon"));
  Frames(120);  // the counter counts down on real time
  EXPECT_EQ(shop->View()->currencyView->currencyValueText->GetText(), "0");
  EXPECT_FALSE(cellOf("brush_crayon")->View()->infoGroup->ActiveSelf());

  // One rewarded ad takes an ad brush, whatever its count of ads.
  cellOf("brush_neon")->View()->button->OnClick().Invoke();
  EXPECT_EQ(ads->rewarded.back(), "shop");
  EXPECT_EQ(*brushes.fired.back().BrushID, "brush_neon");
  // A failed ad changes nothing.
  ads->rewardedFails = true;
  // The failure flag stays on for the rest of the test. The clicks that follow are on a brush
  // already owned, which needs no ad.
  cellOf("brush_watercolor")->View()->button->OnClick().Invoke();
  EXPECT_NE(Inventory()->GetItemData("brush_watercolor")->CurrentStatus, halvane::Status::Owned);
  // Choosing an owned brush again selects it; the chosen one does nothing.
  cellOf("brush_crayon")->View()->button->OnClick().Invoke();
  EXPECT_EQ(*brushes.fired.back().BrushID, "brush_crayon");
  // The crayon is now the chosen brush, so a further click must leave the number of signals as it
  // is.
  const std::size_t fired = brushes.fired.size();
  cellOf("brush_crayon")->View()->button->OnClick().Invoke();
  EXPECT_EQ(brushes.fired.size(), fired);

  shop->View()->btnBack->OnClick().Invoke();
  Frames(3);
  EXPECT_EQ(ads->interstitials.back(), "btn_quit_shop");
  EXPECT_NE(dynamic_cast<MirravelPageScreenPresenter*>(Top()), nullptr);
}

// [SECTION] Settings and creative popups

TEST_F(ColoringScreensTest, SettingsTogglesFlipTheTemplatesSettings) {
  Enter();
  Screen<MirravelPageScreenPresenter>()->OnClickBtnSetting();
  Frames(3);
  auto settings = Screen<SettingsPopupPresenter>();
  auto controller = Resolve<halvane::HalvaneSettingDataController>();
  // The music has to start on, or switching the toggle off would be no change and would prove
  // nothing.
  ASSERT_TRUE(controller->IsMusicOn());
  settings->View()->tglMusic->SetIsOn(false);
  EXPECT_FALSE(controller->IsMusicOn());
  EXPECT_FALSE(settings->View()->tglMusic->IsOn());
  EXPECT_EQ(Manager().BgmAudioSource->Volume(), 0.0F) << "the music source follows the setting";
  // The starting value is read and then inverted, so the check holds whichever way vibration is
  // set by default.
  const bool vibration = controller->IsVibrationOn();
  settings->View()->tglHaptic->SetIsOn(!vibration);
  EXPECT_EQ(controller->IsVibrationOn(), !vibration);
  // A handler that flipped the setting without comparing it to the new value would turn the sound
  // off here.
  settings->View()->tglSound->SetIsOn(controller->IsSoundOn());
  EXPECT_TRUE(controller->IsSoundOn()) << "the value it has already changes nothing";
}

TEST_F(ColoringScreensTest, TheCreativePopupStepsBetweenLevelsOneAndSixteen) {
  Enter();
  Screen<MirravelPageScreenPresenter>()->View()->btnCreative->GetGameObject().SetActive(true);
  Screen<MirravelPageScreenPresenter>()->OnClickBtnCreative();
  Frames(3);
  auto creative = Screen<CreativeScreenPresenter>();
  SignalRecorder<halvane::LevelStartedSignal> started(*Resolve<platform::SignalBus>());
  creative->OnClickBtnPrev();
  EXPECT_EQ(creative->CurLevel(), 1);
  // From level 1, fifteen clicks reach 16 and the other five must do nothing; without the upper
  // limit the level would be 21.
  for (int i = 0; i < 20; ++i) creative->OnClickBtnNext();
  Frames(2);
  EXPECT_EQ(creative->CurLevel(), 16);
  ASSERT_FALSE(started.fired.empty());
  EXPECT_EQ(started.fired.back().Level, 16);
  creative->OnToggleUI(false);
  for (const auto& object : Screen<MirravelPageScreenPresenter>()->View()->creativeUIs) EXPECT_FALSE(object->ActiveSelf());
}

// [SECTION] Brush

TEST_F(ColoringScreensTest, TheBrushFollowsItsCameraAndAnswersOnlyUnderTheColoringScreens) {
  Enter();
  Brush& brush = TheBrush();
  brush.SetBrushType(BrushType::Hard);
  // Otherwise the manager could change the orthographic size set next, and the expected scale
  // depends on that size.
  Resolve<CameraManager>()->SetEnabled(false);  // the camera holds still
  brush.targetCamera->SetOrthographicSize(10.0F);
  Frame();
  // The brush takes its scale from the camera when a frame runs, so the size is set first: 10
  // gives a scale of 2.
  EXPECT_NEAR(brush.GetTransform().LocalScale().x, 2.0F, 1e-6F);
  // The tip lands on the target; the brush goes to depth 0.
  brush.SetTargetPosition({3.0F, 4.0F, 7.0F});
  // DrawPosition() is the tip, not the object's own position, and the target is meant for the tip.
  // The target's depth of 7 is dropped.
  EXPECT_NEAR(brush.DrawPosition().x, 3.0F, 1e-4F);
  EXPECT_NEAR(brush.DrawPosition().y, 4.0F, 1e-4F);
  EXPECT_EQ(brush.GetTransform().Position().z, 0.0F);
  // Setting the kind it has shows or hides nothing.
  brush.SetBrushType(BrushType::Hard);
  // Hidden by hand, so that setting the same kind again would reveal itself by showing the object.
  brush.GetGameObject().SetActive(false);
  brush.SetBrushType(BrushType::Hard);
  EXPECT_FALSE(brush.GetGameObject().ActiveSelf());
  // Going through None makes the next call a real change of kind, and that does show the brush
  // again.
  brush.SetBrushType(BrushType::None);
  brush.SetBrushType(BrushType::Soft);
  EXPECT_TRUE(brush.GetGameObject().ActiveSelf());

  int downs = 0;
  brush.OnDown = [&] { ++downs; };
  // Only the page is open at this point, so the press gets through. The same call under the popup
  // later must leave the count at 1.
  brush.OnMouseDown();
  EXPECT_EQ(downs, 1);
  Screen<MirravelPageScreenPresenter>()->OnClickBtnSetting();
  Frames(3);
  brush.OnMouseDown();
  EXPECT_EQ(downs, 1) << "a popup over the page swallows the press";
}

TEST_F(ColoringScreensTest, TheChosenBrushItemGivesTheBrushItsSprites) {
  Enter();
  Brush& brush = TheBrush();
  // The handler is called directly and not through the signal bus, so the test holds its task and
  // can see it finish or fail.
  platform::Task<> changing = brush.OnChangeBrushSignal(ChangeBrushSignal{std::string("brush_marker")});
  ASSERT_TRUE(changing.IsCompletedSuccessfully());
  EXPECT_EQ(brush.baseRenderer->GetSprite()->Name(), "brush_marker.base");
  EXPECT_EQ(brush.coloredRenderer->GetSprite()->Name(), "brush_marker.colored");
  for (const ChangeBrushSignal& bad : {ChangeBrushSignal{std::nullopt}, ChangeBrushSignal{std::string("no_such")}}) {
    platform::Task<> failing = brush.OnChangeBrushSignal(bad);
    // A missing id and an unknown one both end as a faulted task, not as an exception thrown at
    // the call. The handler must find the item before it touches either renderer, or the old
    // sprites would be lost.
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(brush.baseRenderer->GetSprite()->Name(), "brush_marker.base") << "the sprites stay";
  }
}

}  // namespace
}  // namespace tintfold
