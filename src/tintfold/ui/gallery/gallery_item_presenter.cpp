/*
 * Binds one gallery record to a cell and acts on its clicks. Binding settles the picture's status
 * in the shared user data, then derives the icons, frame colour, preview and click action from it.
 * A click either starts the picture or offers an ad; after the reward the status is changed and
 * saved, and the model's callback lets the owner bind the cells again.
 */
#include "tintfold/ui/gallery/gallery_item_presenter.h"

#include "corbelin/utilities/user_data/save_change.h"

#include <stdexcept>
#include <utility>

#include "tintfold/gameplay/game_manager.h"

namespace tintfold {
namespace {

// Scales 0..255 channels to 0..1 with full opacity: 218 becomes about 0.855.
constexpr platform::Color GalleryColor(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, 1.0F};
}

void SetGalleryObjectShown(const platform::ObjectRef<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* alive = object.Get()) alive->SetActive(shown);
}

}  // namespace

GalleryItemPresenter::GalleryItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                           std::shared_ptr<MirravelUserLocalData> userData,
                                           std::shared_ptr<MirravelLevelDataController> levelDataController,
                                           std::shared_ptr<GameManager> gameManager,
                                           std::shared_ptr<IColoringAds> adServiceWrapper,
                                           std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices)
    : BaseUIItemPresenter(std::move(gameAssets)),
      userData_(std::move(userData)),
      levelDataController_(std::move(levelDataController)),
      gameManager_(std::move(gameManager)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      userDataServices_(std::move(userDataServices)) {}

void GalleryItemPresenter::BindData(const GalleryItemModel& model) {
  const int current = levelDataController_->CurrentLevel();
  const int id = model.Record.Id;
  // try_emplace leaves an existing entry alone, so binding again never resets a picture that is
  // already Unlocked or Done.
  auto [entry, inserted] = userData_->IdToStatus.try_emplace(id, Status::Locked);
  Status status = entry->second;
  // The comparison is strict: with an unlock level of 5 the picture stays locked at level 5 and
  // unlocks at 6. This runs before the view check, so the status is updated even when there is no
  // view.
  if (status == Status::Locked && model.Record.UnlockAtLevel && *model.Record.UnlockAtLevel < current) {
    status = Status::Unlocked;
    entry->second = status;
  }
  GalleryItemView* view = View();
  if (!view) return;
  // At most one of the three icons shows, and an Unlocked picture shows none.
  SetGalleryObjectShown(view->icoDone, status == Status::Done);
  SetGalleryObjectShown(view->icoAds, status == Status::Locked && !model.Record.UnlockAtLevel);
  SetGalleryObjectShown(view->icoLock, status == Status::Locked && model.Record.UnlockAtLevel.has_value());
  if (platform::Image* frame = view->frame.Get()) frame->SetColor(ResolveFrameColor(model, status));
  if (platform::GameObject* holder = view->imageHolder.Get()) {
    // Uses find so that looking up an unpainted picture adds no progress entry; a missing one
    // counts as 0.
    const auto progress = userData_->GalleryProgress.find(id);
    gameManager_->SpawnGalleryUI(id, progress != userData_->GalleryProgress.end() ? progress->second : 0,
                                 holder->GetTransform());
  }
  if (platform::Button* button = view->btn.Get()) {
    // A cell can be bound many times. Without this, three binds would leave three listeners and
    // one click would run them all.
    button->OnClick().RemoveAllListeners();
    // The listener outlives this call, so it needs its own copy of the model. The status is fixed
    // too, and a later change reaches the click only through another bind.
    GalleryItemModel bound = model;
    button->OnClick().AddListener([this, bound, status] { OnBtnClicked(bound, status); });
  }
}

platform::Color GalleryItemPresenter::ResolveFrameColor(const GalleryItemModel& model, Status status) {
  switch (status) {
    case Status::Done:
      return GalleryColor(97, 253, 0);
    case Status::Unlocked:
      return GalleryColor(218, 218, 218);
    case Status::Locked:
      return model.Record.UnlockAtLevel ? GalleryColor(31, 72, 88) : GalleryColor(253, 229, 0);
  }
  return GalleryColor(255, 255, 255);
}

void GalleryItemPresenter::OnBtnClicked(const GalleryItemModel& model, Status status) {
  switch (status) {
    case Status::Done:
      return;
    case Status::Unlocked:
      gameManager_->StartGalleryAsync(model.Record.Id).Forget();
      return;
    case Status::Locked:
      // Pictures with an unlock level ignore clicks while locked; the ad is only for those without
      // one.
      if (model.Record.UnlockAtLevel) return;
      {
        // The callback captures these owners instead of the presenter, so the unlock is still
        // recorded if the cell is gone when the ad ends.
        std::shared_ptr<MirravelUserLocalData> userData = userData_;
        std::shared_ptr<corbelin::IHandleUserDataServices> store = userDataServices_;
        const int id = model.Record.Id;
        std::function<void()> changed = model.OnDataChanged;
        adServiceWrapper_->ShowRewardedAd(kUnlockPlacement, [userData, store, id, changed] {
          userData->IdToStatus[id] = Status::Unlocked;
          corbelin::SaveChangeNow(store, nullptr, "a gallery picture's unlock");
          // Called last, because a refresh binds the cells from the status map and must find
          // Unlocked there.
          if (changed) changed();
        });
      }
      return;
  }
  throw std::out_of_range("status");
}

}  // namespace tintfold
