#include "pellucor/installers/zephly_project_context.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "corbelin/installers/corbelin_installer.h"
#include "corbelin_services/service_types.h"
#include "halvane/ftue/halvane_ftue_installer.h"
#include "halvane/installers/halvane_installer.h"
#include "halvane/ui/template_service_assets.h"
#include "pellucor/blueprints/color_converter.h"
#include "pellucor/main/gameplay/cut_scene/content/cut_scene_content.h"
#include "pellucor/blueprints/game_blueprints.h"
#include "pellucor/installers/user_local_data_installer.h"
#include "pellucor/main/systems/level/counter_system.h"
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "pellucor/main/ui/currency/currency_flying_animation.h"
#include "pellucor/main/ui/diy_ui_assets.h"
#include "pellucor/scenes/main/diy_scene_content.h"
#include "pellucor/main/ui/ftc_ui_assets.h"
#include "pellucor/main/ui/game_ui_assets.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/models/user_data/game_local_data.h"
#include "pellucor/notification/mobile_notification_handler.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/provider/translate_scene_provider.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "pellucor/scenes/main/game_sound_assets.h"
#include "platform/assets/asset_system.h"
#include "platform/di/di_container.h"
#include "platform/glue/binding_sources.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"

namespace pellucor {

namespace {

// The object template `key`, loaded at once and kept for the run (the
// tutorial copies it when its overlay is first asked for).
platform::ObjectRef<platform::GameObject> LoadOverlayTemplate(const std::string& key) {
  platform::AssetSystem& assets = platform::AssetSystem::Require();
  platform::GameObject* overlay = assets.LoadAssetAsync<platform::GameObject>(key).WaitForCompletion();
  if (!overlay) throw std::runtime_error("The template '" + key + "' could not be loaded");
  return overlay;
}

}  // namespace

void ZephlyProjectContext::InstallBindings() {
  auto& container = Container();
  BindSignal();
  // Eager, so they exist before any scene; the scene switcher pulls in the
  // transition manager and with it the overlay.
  container.Bind<ScreenProvider>().AsCached().NonLazy();
  container.Bind<TranslateSceneProvider>().AsSingle().NonLazy();
  // Colour cells ("DailyRewardCustomViewData") are read through this one.
  corbelin::blueprint::TypeConverterCache::Shared().AddConverter<platform::Color>(
      std::make_shared<ColorConverter>());
  Install<corbelin::CorbelinInstaller>();
  Install<UserLocalDataInstaller>();
  container.Bind<platform::EventSystem>()
      .FromFactory(platform::ComponentOnNewTemplateInstance{kEventSystemTemplateKey})
      .AsCached()
      .NonLazy();
  Install<halvane::HalvaneInstaller>();
  // The inventory's flying coins land on the counters the game shows.
  container.Bind<halvane::ICurrencyFlyingAnimation>().To<CurrencyFlyingAnimation>().AsSingle();
  container.Bind<platform::IInitializable>().To<UnadoptedCatNotificationName>().AsCached();
  // The first-time tutorial with the template's overlay: the steps of the
  // tutorial table show on the screens the table names.
  Install<halvane::HalvaneFTUEInstaller>(LoadOverlayTemplate(halvane::HalvaneFTUEInstaller::kOverlayKey));
  container.Bind<CounterSystem>().AsSingle().NonLazy();
  container.Bind<RootUIOverlayEffect>()
      .FromFactory(platform::ComponentOnNewTemplateInstance{std::string(kRootOverlayUIEffectKey)})
      .AsSingle()
      .NonLazy();
  container.Bind<SpawnVfxSystem>().AsSingle();
  container.Bind<TransitionManager, ITransitionManager>().AsSingle();
  container.Bind<LocalizationSystem>().AsSingle();
}

void RegisterGameTypes() {
  corbelin::RegisterFoundationTypes();
  corbelin::RegisterServiceTypes();
  halvane::RegisterTemplateTypes();
  RegisterGameLocalData();
  RegisterGameBlueprints();
}

void RegisterGameAssets(platform::AssetSystem& assets) {
  corbelin::RegisterFoundationAssets(assets);
  halvane::RegisterTemplateServiceAssets(assets);
  RegisterGameUIAssets(assets);
  content::RegisterCutSceneContent(assets);
  RegisterFtcUIAssets(assets);
  RegisterDIYUIAssets(assets);
  RegisterDIYPourAssets(assets);
  RegisterGameSoundAssets(assets);
  assets.RegisterObjectBuilder(kEventSystemTemplateKey, []() -> platform::GameObject& {
    platform::GameObject& root = platform::GameObject::CreateTemplate(kEventSystemTemplateKey);
    root.AddComponent<platform::EventSystem>();
    return root;
  });
}

}  // namespace pellucor
