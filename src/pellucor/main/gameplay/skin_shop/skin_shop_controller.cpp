/*
 * Puts each previewed skin on the shop's cat, with sound and effect if that cat is active in the
 * scene. The constructor subscribes through Init, and every signal starts its own ShowSkinAsync
 * task. The feedback runs before the texture is awaited, so it does not wait for a load; the
 * material is changed after it.
 */
#include "pellucor/main/gameplay/skin_shop/skin_shop_controller.h"

#include <string>
#include <utility>

#include "corbelin/audio/audio_service.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/skin_shop/skin_mesh_item.h"

namespace pellucor {

SkinShopController::SkinShopController(std::shared_ptr<platform::SignalSink> signalBus,
                                       std::shared_ptr<SkinShopView> skinShopView,
                                       std::shared_ptr<SpawnVfxSystem> spawnVfxSystem,
                                       std::shared_ptr<RunTimeData> runTimeData)
    : signalBus_(std::move(signalBus)),
      skinShopView_(std::move(skinShopView)),
      spawnVfxSystem_(std::move(spawnVfxSystem)),
      runTimeData_(std::move(runTimeData)) {
  Init();
}

void SkinShopController::Init() {
  showSkin_ = signalBus_->Subscribe<ShowSkinSignal>([this](const ShowSkinSignal& signal) { OnShowSkin(signal); });
}

void SkinShopController::OnShowSkin(const ShowSkinSignal& signal) { ShowSkinAsync(signal).Forget(); }

// The signal is taken by value because the task can outlive the reference the handler was given.
platform::Task<> SkinShopController::ShowSkinAsync(ShowSkinSignal signal) {
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::shared_ptr<RunTimeData> runTimeData = runTimeData_;
  // Skins shown outside the shop (a suggestion, a daily reward) change the
  // hidden shop cat quietly: no sound, and no effect at its anchor.
  if (skinShopView_->GetGameObject().ActiveInHierarchy()) {
    if (corbelin::AudioService* audio = corbelin::AudioService::Instance()) {
      audio->PlaySound(std::string(SoundId::UpgradeSfx), false, 1.0F, 1.0F);
    }
    spawnVfxSystem_->SpawnVfx(std::string(VfxId::Upgrade), skinShopView_->CatPosition());
  }
  const RunTimeData::TexturePtr texture = co_await runTimeData->GetOrAddTexture(signal.AddressableId);
  // The controller may have ended during the load. The token is a local copy, so it can be checked
  // before any member is read.
  platform::ThrowIfEnded(alive, "SkinShopController");
  platform::Renderer* renderer = skinShopView_->MeshRenderer();
  if (!renderer) co_return;
  // instanced_ belongs to this controller and its one renderer, so the material is copied once, at
  // the first preview.
  if (platform::Material* material = OwnMaterial(*renderer, instanced_)) material->SetMainTexture(texture);
}

}  // namespace pellucor
