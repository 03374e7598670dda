/*
 * Drives the screen provider in a booted shell, with two bare views standing for a screen and a
 * popup, so that stacking, closing and failures show without real content. A view is registered
 * under a string key as an object builder, and a presenter finds its view through the same key.
 * The tests follow the active presenter, the status of those it covers or replaces, and the texts
 * and buttons of the notice and item popups.
 */
#include "pellucor/provider/screen_provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/popups/unlock_item_popup_presenter.h"
#include "pellucor/support/shell_world.h"
#include "platform/assets/sprite.h"
#include "platform/di/di_container.h"
#include "platform/ui/canvas_group.h"

namespace pellucor {
namespace {

class PlainScreenView : public platform::Cloneable<PlainScreenView, UIBaseView> {};
class PlainPopupView : public platform::Cloneable<PlainPopupView, UIBaseView> {};

// A screen that counts its binds.
class PlainScreenPresenter : public corbelin::BaseScreenPresenter<PlainScreenView> {
 public:
  // Has to match the key the fixture registers the view under, or the screen cannot be made.
  static constexpr corbelin::ScreenInfo<PlainScreenPresenter> kScreenInfo{"PlainScreenView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseScreenPresenter::BaseScreenPresenter;
  platform::Task<> BindData() override {
    ++binds;
    return platform::Task<>::Completed();
  }
  // Counts over the presenter's whole life and is not reset on closing, so it also shows whether a
  // presenter was used again.
  int binds = 0;
};

class PlainPopupPresenter : public corbelin::BasePopupPresenter<PlainPopupView> {
 public:
  static constexpr corbelin::PopupInfo<PlainPopupPresenter> kPopupInfo{"PlainPopupView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using BasePopupPresenter::BasePopupPresenter;
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

// A screen whose view key names nothing.
class MissingScreenPresenter : public corbelin::BaseScreenPresenter<PlainScreenView> {
 public:
  // The fixture registers no builder under this key, so the presenter type is valid but making its
  // view fails.
  static constexpr corbelin::ScreenInfo<MissingScreenPresenter> kScreenInfo{"NoSuchScreenView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseScreenPresenter::BaseScreenPresenter;
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

// Registers a builder for a minimal view: one root object carrying a canvas group, a screen
// transition and the view component. The lambda holds its own copy of the key because it runs
// after this function has returned.
template <class TView>
void RegisterPlainView(platform::AssetSystem& assets, const std::string& key) {
  assets.RegisterObjectBuilder(key, [key]() -> platform::GameObject& {
    platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(key);
    root.AddComponent<platform::CanvasGroup>();
    root.AddComponent<corbelin::UIScreenTransition>();
    root.AddComponent<TView>();
    return root;
  });
}

class ScreenProviderTest : public testing::ShellWorld {
 protected:
  // Both view keys are registered before the boot, so they are known by the time a test opens
  // anything.
  ScreenProviderTest() {
    RegisterPlainView<PlainScreenView>(engine.assets, "PlainScreenView");
    RegisterPlainView<PlainPopupView>(engine.assets, "PlainPopupView");
    Boot();
    provider = Resolve<ScreenProvider>();
  }
  std::shared_ptr<ScreenProvider> provider;
};

TEST_F(ScreenProviderTest, AScreenReplacesEverythingOpenAndAPopupIsLaidOverIt) {
  auto screen = Await(provider->ShowScreen<PlainScreenPresenter>());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->GetViewParent(), provider->RootUICanvas()->RootUIShowTransform());
  auto popup = Await(provider->ShowPopup<PlainPopupPresenter>());
  ASSERT_TRUE(popup);
  EXPECT_EQ(screen->ScreenStatus(), corbelin::ScreenStatus::Opened) << "the screen stays open below the popup";
  // The popup counts as the active screen although the one below is still open.
  EXPECT_EQ(provider->CurrentActiveScreen(), popup);

  // The same screen again: closed with the popup and opened (and bound) again.
  auto again = Await(provider->ShowScreen<PlainScreenPresenter>());
  // The presenter is the same object, not a new one, so its counter goes on: one bind from the
  // first opening and one from this.
  EXPECT_EQ(again, screen);
  EXPECT_EQ(screen->binds, 2);
  EXPECT_EQ(popup->ScreenStatus(), corbelin::ScreenStatus::Closed);
  EXPECT_EQ(provider->CurrentActiveScreen(), screen);

  Await(provider->CloseAllScreen());
  EXPECT_EQ(provider->CurrentActiveScreen(), nullptr);
  // With nothing open the task is complete as soon as it is returned; no frame has to run.
  platform::Task<> nothingOpen = provider->CloseAllScreen();
  EXPECT_TRUE(nothingOpen.IsCompletedSuccessfully());
  ExpectNothingUnseen();
}

// Everything open is closed before the new screen is made, so a failure at that point leaves no
// active screen, and the popup does not come back.
TEST_F(ScreenProviderTest, AScreenThatCannotBeMadeFailsAfterEverythingWasClosed) {
  auto popup = Await(provider->ShowPopup<PlainPopupPresenter>());
  // The task is kept instead of awaited because its failure is the expected result; the frames are
  // run by hand until it is done.
  platform::Task<std::shared_ptr<MissingScreenPresenter>> missing = provider->ShowScreen<MissingScreenPresenter>();
  ASSERT_TRUE(RunUntil([&] { return missing.IsDone(); }));
  EXPECT_TRUE(missing.IsFaulted());
  missing.Exception();
  EXPECT_EQ(popup->ScreenStatus(), corbelin::ScreenStatus::Closed);
  EXPECT_EQ(provider->CurrentActiveScreen(), nullptr);
}

TEST_F(ScreenProviderTest, TheNoticeShowsItsLocalizedTextsAndAButtonWithoutActionCloses) {
  auto notice = Await(provider->ShowNotify("AdsNotAvailable", false));
  ASSERT_TRUE(notice);
  NotificationPopupView* view = notice->View();
  EXPECT_EQ(view->txtTitle->GetText(), "Oops!");
  EXPECT_EQ(view->txtContent->GetText(), "No video is ready right now. Please try again in a moment.");
  EXPECT_EQ(notice->GetViewParent(), provider->RootUICanvas()->RootUIOverlayTransform()) << "an overlay popup";
  // No action was passed, so the click itself closes the notice. Closing takes some frames, hence
  // the wait.
  view->btnOk->OnPointerClick({});
  EXPECT_TRUE(RunUntil([&] { return notice->ScreenStatus() == corbelin::ScreenStatus::Closed; }));

  // With actions, the buttons run them and leave the closing to them.
  int oks = 0;
  int cancels = 0;
  notice = Await(provider->ShowNotify("Quit", true, [&] { ++oks; }, [&] { ++cancels; }));
  notice->View()->btnOk->OnPointerClick({});
  notice->View()->btnCancel->OnPointerClick({});
  // A few frames give a close started by the buttons time to show before the status is checked.
  Frame(3);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(notice->ScreenStatus(), corbelin::ScreenStatus::Opened);
  EXPECT_EQ(notice->View()->txtTitle->GetText(), "Going home?");
  ExpectNothingUnseen();
}

TEST_F(ScreenProviderTest, ANoticeIdWithoutARowFailsAndLeavesTheOpenScreensAlone) {
  auto screen = Await(provider->ShowScreen<PlainScreenPresenter>());
  platform::Task<std::shared_ptr<NotificationPopupPresenter>> notice = provider->ShowNotify("NoSuchNotice", false);
  // Already failed without a frame having run: the row is looked up before any screen is touched.
  // That is why the open screen survives here, unlike in the test of the screen that cannot be
  // made.
  ASSERT_TRUE(notice.IsFaulted());
  try {
    // The task holds the error as an exception pointer, which has to be thrown again before its
    // message can be read.
    std::rethrow_exception(notice.Exception());
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Blueprint PopupNotifyDataBlueprint doesn't contain Id NoSuchNotice");
  }
  EXPECT_EQ(provider->CurrentActiveScreen(), screen);
}

TEST_F(ScreenProviderTest, TheItemUnlockedPopupLocalizesItsKeysAndShowsTheItemsPicture) {
  auto sprite = std::make_shared<platform::Sprite>("fish_icon", std::make_shared<platform::Texture>("fish", 2, 2));
  engine.assets.RegisterAsset("fish_icon", sprite);
  project->Container().Bind<RunTimeData>().AsSingle();
  Await(provider->ShowUnlockItem("Unlock", "Fish Cake", "fish_icon", false));
  // The popup is picked up as the active screen; the cast gives null if something of another type
  // is on top, and the next line stops the test then.
  auto popup = std::dynamic_pointer_cast<UnlockItemPopupPresenter>(provider->CurrentActiveScreen());
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->View()->txtTitle->GetText(), "Unlock");
  EXPECT_EQ(popup->View()->txtItemName->GetText(), "Fish Cake");
  // Compared by address: the picture must be the very sprite registered above.
  EXPECT_EQ(popup->View()->imgItem->GetSprite().get(), sprite.get());
  popup->View()->btnOk->OnPointerClick({});
  EXPECT_TRUE(RunUntil([&] { return popup->ScreenStatus() == corbelin::ScreenStatus::Closed; }));
  ExpectNothingUnseen();
}

}  // namespace
}  // namespace pellucor
