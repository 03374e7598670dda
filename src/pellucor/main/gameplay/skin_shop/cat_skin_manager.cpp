/*
 * Dresses and sizes a cat model on each enabling and lets previews change its skin until it is
 * disabled. Awake asks the container for the services, which ends in Init completing isInjected_;
 * enabling and disabling both wait for that before they touch a service or the subscription. The
 * selected skin and each preview meet in UpdateSkin, which starts a load when the texture differs.
 */
#include "pellucor/main/gameplay/skin_shop/cat_skin_manager.h"

#include <utility>

#include "corbelin/utilities/container/container_utils.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "platform/scene/template_references.h"

namespace pellucor {

void CatSkinManager::Init(std::shared_ptr<platform::SignalSink> signalBus,
                          std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                          std::shared_ptr<RunTimeData> runTimeData, std::shared_ptr<CatScaleHelper> catScaleHelper) {
  signalBus_ = std::move(signalBus);
  inventoryDataController_ = std::move(inventoryDataController);
  runTimeData_ = std::move(runTimeData);
  catScaleHelper_ = std::move(catScaleHelper);
  // Completed last, since the tasks waiting on it use the services stored above.
  isInjected_.TrySetResult();
}

void CatSkinManager::Awake() {
  skinMeshItem = platform::ReboundToTree(skinMeshItem, GetTransform());
  corbelin::ContainerUtils::GetCurrentContainer().Inject(*this);
  // The authored scale is kept apart so that InitSize multiplies it afresh: at factor 0.5,
  // enabling twice still gives 0.5, not 0.25.
  initialScale_ = GetTransform().LocalScale();
}

void CatSkinManager::OnEnable() { PutOnSelectedSkin().Forget(); }

void CatSkinManager::OnDisable() { StopFollowing().Forget(); }

platform::Task<> CatSkinManager::PutOnSelectedSkin() {
  const platform::ObjectRef<CatSkinManager> self = this;
  co_await isInjected_.GetTask();
  CatSkinManager* alive = self.Get();
  // The model may have been destroyed or disabled during the wait; subscribing then would leave a
  // disabled model following previews.
  if (!alive || !alive->IsActiveAndEnabled()) co_return;
  const std::optional<std::string> selected =
      inventoryDataController_->GetCurrentItemSelected(std::string(ShopCategoryId::CatSkin));
  if (selected) {
    const halvane::HalvaneInventoryDataController::ItemPtr item =
        inventoryDataController_->GetItemData(*selected, halvane::Status::Locked);
    if (item && item->ItemBlueprintRecord) UpdateSkin(item->ItemBlueprintRecord->ImageAddress);
  }
  InitSize();
  previews_ = signalBus_->Subscribe<ShowSkinSignal>([this](const ShowSkinSignal& signal) { OnUpdateSkin(signal); });
}

platform::Task<> CatSkinManager::StopFollowing() {
  const platform::ObjectRef<CatSkinManager> self = this;
  co_await isInjected_.GetTask();
  if (CatSkinManager* alive = self.Get()) alive->previews_ = {};
}

void CatSkinManager::InitSize() {
  const float factor = catScaleHelper_ ? catScaleHelper_->GetScaleFactor() : 1.0F;
  GetTransform().SetLocalScale(initialScale_ * factor);
}

void CatSkinManager::OnUpdateSkin(const ShowSkinSignal& signal) { UpdateSkin(signal.AddressableId); }

void CatSkinManager::UpdateSkin(const std::string& addressableId) {
  if (addressableId.empty()) return;
  const SkinMeshItem* mesh = skinMeshItem.Get();
  // A texture's name is its address, so the two compare directly.
  if (mesh && mesh->CurrentTextureName() == addressableId) return;
  LoadSkin(addressableId).Forget();
}

platform::Task<> CatSkinManager::LoadSkin(std::string addressableId) {
  const platform::ObjectRef<CatSkinManager> self = this;
  // The local pointer keeps the texture store alive through the load, even if this component is
  // destroyed meanwhile.
  const std::shared_ptr<RunTimeData> runTimeData = runTimeData_;
  const RunTimeData::TexturePtr texture = co_await runTimeData->GetOrAddTexture(addressableId);
  CatSkinManager* alive = self.Get();
  if (!alive) co_return;
  if (SkinMeshItem* mesh = alive->skinMeshItem.Get()) mesh->SetTexture(texture);
}

}  // namespace pellucor
