/*
 * Runs three gallery screens: choosing a picture, painting it and completing it. Each connects its
 * button in OnViewReady, and each button's action waits for an interstitial's callback. Those
 * callbacks ignore the ad's bool result, so the player moves on whatever it reports. Because the
 * screen may be gone by then, they capture either a weak pointer to the presenter or just the
 * service they need.
 */
#include "tintfold/ui/gallery/gallery_select_screen_presenter.h"

#include <utility>
#include <vector>

#include "tintfold/common/sound_keys.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/ui/gallery/gallery_item_presenter.h"

namespace tintfold {

// [SECTION] Selection

GallerySelectScreenPresenter::GallerySelectScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                           std::shared_ptr<GalleryBlueprint> galleryBlueprint,
                                                           platform::DiContainer& container,
                                                           std::shared_ptr<IColoringAds> adServiceWrapper,
                                                           std::shared_ptr<GameManager> gameManager)
    : Base(std::move(signalBus)),
      galleryBlueprint_(std::move(galleryBlueprint)),
      container_(&container),
      adServiceWrapper_(std::move(adServiceWrapper)),
      gameManager_(std::move(gameManager)) {}

void GallerySelectScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  if (GallerySelectScreenView* view = View(); view && view->btnBack) {
    view->btnBack->OnClick().AddListener([this] { OnBtnBackClicked(); });
  }
}

// Hands the coroutine a shared pointer to this presenter, which keeps it alive while the grid is
// being built.
platform::Task<> GallerySelectScreenPresenter::InitOrRefreshGallery() {
  return RunInitOrRefresh(std::static_pointer_cast<GallerySelectScreenPresenter>(shared_from_this()));
}

platform::Task<> GallerySelectScreenPresenter::RunInitOrRefresh(std::shared_ptr<GallerySelectScreenPresenter> self) {
  GallerySelectScreenView* view = self->View();
  // Leaves before the flag is set, so an open without a view or grid does not use up the one-time
  // build.
  if (!view || !view->galleryAdapter) co_return;
  platform::ObjectRef<GalleryAdapter> adapter = view->galleryAdapter;
  if (!self->galleryInitialised_) {
    // Set before the await, so another open during the build does not build the grid twice.
    self->galleryInitialised_ = true;
    std::vector<GalleryItemModel> models;
    // The models are handed to the adapter, so a strong capture here would let the grid's data
    // keep the presenter alive.
    const std::weak_ptr<GallerySelectScreenPresenter> weak = self;
    for (const auto& [id, record] : *self->galleryBlueprint_) {
      models.push_back(GalleryItemModel{record, [weak] {
                                          if (auto presenter = weak.lock()) presenter->RefreshGallery();
                                        }});
    }
    co_await adapter->InitItemAdapter(std::move(models), *self->container_);
  }
  // Runs on the first open as well, once the adapter has its items.
  self->RefreshGallery();
}

void GallerySelectScreenPresenter::RefreshGallery() {
  GallerySelectScreenView* view = View();
  if (view && view->galleryAdapter) view->galleryAdapter->ForceUpdateFullVisibleItems();
}

void GallerySelectScreenPresenter::OnBtnBackClicked() {
  // Only the game manager is captured, so the level starts even if this screen no longer exists.
  std::shared_ptr<GameManager> manager = gameManager_;
  adServiceWrapper_->ShowInterstitialAd("btn_quit_gallery_selector",
                                        [manager](bool) { manager->StartCurrentLevelAsync().Forget(); });
}

// [SECTION] Picture being painted

void GalleryScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  if (GalleryScreenView* view = View(); view && view->btnBack) {
    view->btnBack->OnClick().AddListener([this] { OnBtnBackClicked(); });
  }
}

void GalleryScreenPresenter::OnBtnBackClicked() {
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServiceWrapper_->ShowInterstitialAd("btn_quit_gallery", [weak](bool) {
    if (auto self = std::static_pointer_cast<GalleryScreenPresenter>(weak.lock())) CloseThenNotify(self).Forget();
  });
}

// Holds the presenter by shared pointer across the await. OnScreenClosed is read only after
// closing has finished, so the listener never runs while the screen is still closing.
platform::Task<> GalleryScreenPresenter::CloseThenNotify(std::shared_ptr<GalleryScreenPresenter> self) {
  co_await self->CloseViewAsync();
  if (self->OnScreenClosed) self->OnScreenClosed();
}

// [SECTION] Picture complete

void GalleryCompleteScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  if (GalleryCompleteScreenView* view = View(); view && view->btnNextLevel) {
    view->btnNextLevel->OnClick().AddListener([this] { OnClickNextLevel(); });
  }
}

// The model is unnamed because the click handler reads it through Model(). The winning sound waits
// for the ad's callback, but the returned task does not.
platform::Task<> GalleryCompleteScreenPresenter::BindData(std::shared_ptr<GalleryCompleteScreenModel>) {
  std::shared_ptr<corbelin::IAudioService> audio = audioService_;
  adServiceWrapper_->ShowInterstitialAd("gallery_passed", [audio](bool) { audio->PlaySound(SoundKey::LevelWon); });
  return platform::Task<>::Completed();
}

void GalleryCompleteScreenPresenter::OnClickNextLevel() {
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServiceWrapper_->ShowInterstitialAd("btn_next_gallery", [this, weak](bool) {
    // The captured this may be used only once the weak pointer shows that the presenter still
    // exists.
    if (!weak.lock()) return;
    // The model's action comes before CloseView, so it runs while the screen is still open.
    if (const auto& model = Model(); model && model->OnNextLevel) model->OnNextLevel();
    audioService_->PlaySound(SoundKey::NextLevel);
    CloseView();
  });
}

}  // namespace tintfold
