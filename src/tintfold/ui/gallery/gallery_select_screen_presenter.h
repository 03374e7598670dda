#pragma once
// The gallery selection: every picture of the gallery table in a grid,
// built on the first open and refreshed on every later one and after an
// unlock. Back (after the "btn_quit_gallery_selector" interstitial) starts
// the current level again.

#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "tintfold/blueprints/gallery_blueprint.h"
#include "tintfold/common/coloring_ads.h"
#include "tintfold/ui/components/coloring_presenter_bases.h"
#include "tintfold/ui/gallery/gallery_adapter.h"

namespace tintfold {

class GameManager;

class GallerySelectScreenPresenter : public ColoringScreenPresenter<GallerySelectScreenView> {
 public:
  using Base = ColoringScreenPresenter<GallerySelectScreenView>;

 public:
  static constexpr corbelin::ScreenInfo<GallerySelectScreenPresenter> kScreenInfo{"GallerySelectScreenView"};

  using Inject = platform::Inject<platform::SignalBus, GalleryBlueprint, platform::DiContainer, IColoringAds, GameManager>;
  GallerySelectScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                               std::shared_ptr<GalleryBlueprint> galleryBlueprint, platform::DiContainer& container,
                               std::shared_ptr<IColoringAds> adServiceWrapper,
                               std::shared_ptr<GameManager> gameManager);

  platform::Task<> BindData() override { return InitOrRefreshGallery(); }
  platform::Task<> InitOrRefreshGallery();
  void OnBtnBackClicked();

 protected:
  void OnViewReady() override;

 private:
  static platform::Task<> RunInitOrRefresh(std::shared_ptr<GallerySelectScreenPresenter> self);
  void RefreshGallery();

  std::shared_ptr<GalleryBlueprint> galleryBlueprint_;
  platform::DiContainer* container_;
  std::shared_ptr<IColoringAds> adServiceWrapper_;
  std::shared_ptr<GameManager> gameManager_;
  bool galleryInitialised_ = false;
};

// The screen over a picture being painted: back (after the
// "btn_quit_gallery" interstitial) closes it and then runs OnScreenClosed.
class GalleryScreenPresenter : public ColoringScreenPresenter<GalleryScreenView> {
 public:
  using Base = ColoringScreenPresenter<GalleryScreenView>;

 public:
  static constexpr corbelin::ScreenInfo<GalleryScreenPresenter> kScreenInfo{"GalleryScreenView"};

  using Inject = platform::Inject<platform::SignalBus, IColoringAds>;
  GalleryScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<IColoringAds> adServiceWrapper)
      : Base(std::move(signalBus)), adServiceWrapper_(std::move(adServiceWrapper)) {}

  // Set by the picture's painting state.
  std::function<void()> OnScreenClosed;

  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
  void OnBtnBackClicked();

 protected:
  void OnViewReady() override;

 private:
  static platform::Task<> CloseThenNotify(std::shared_ptr<GalleryScreenPresenter> self);
  std::shared_ptr<IColoringAds> adServiceWrapper_;
};

// The picture complete screen: the "gallery_passed" interstitial and
// "lvl_won" on every open; next (after "btn_next_gallery") runs the model's
// action and closes.
class GalleryCompleteScreenPresenter
    : public ColoringScreenPresenter<GalleryCompleteScreenView, GalleryCompleteScreenModel> {
 public:
  using Base = ColoringScreenPresenter<GalleryCompleteScreenView, GalleryCompleteScreenModel>;

 public:
  static constexpr corbelin::ScreenInfo<GalleryCompleteScreenPresenter> kScreenInfo{"GalleryCompleteScreenView"};

  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, corbelin::IAudioService, IColoringAds>;
  GalleryCompleteScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<corbelin::ILogService> logService,
                                 std::shared_ptr<corbelin::IAudioService> audioService,
                                 std::shared_ptr<IColoringAds> adServiceWrapper)
      : Base(std::move(signalBus), std::move(logService)),
        audioService_(std::move(audioService)),
        adServiceWrapper_(std::move(adServiceWrapper)) {}

  using Base::BindData;
  platform::Task<> BindData(std::shared_ptr<GalleryCompleteScreenModel> screenModel) override;
  void OnClickNextLevel();

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<corbelin::IAudioService> audioService_;
  std::shared_ptr<IColoringAds> adServiceWrapper_;
};

}  // namespace tintfold
