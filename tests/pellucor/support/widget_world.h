#pragma once
// The shell's app-wide services (ShellWorld) plus what the shared widgets
// stand on: the template's inventory, level and settings controllers over
// the shipped tables and fresh records, the cat controller, the stat
// handler and the flying animation, the template sound service, a
// recording analytics service, a scriptable rewarded-ad network behind the
// real ad wrapper, and the main scene's feature unlock, hand hints and
// bubbles. A main camera looks at a 1000 x 1000 screen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/models/sound_setting.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_mrec_ad_service.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/services/halvane_flying_animation_controller.h"
#include "halvane/services/halvane_sound_services.h"
#include "halvane/signals/currency_signals.h"
#include "halvane/signals/level_signals.h"
#include "halvane/ui/halvane_base_screen_utils.h"
#include "pellucor/blueprints/feature_unlock_data_blueprint.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/systems/bubble_chat/bubble_chat_system.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_system.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "pellucor/models/user_data/cat_food_local_data.h"
#include "pellucor/models/user_data/cat_local_data.h"
#include "pellucor/models/user_data/feature_unlock_local_data.h"
#include "pellucor/models/user_data/piggy_bank_local_data.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/support/scripted_ads.h"
#include "pellucor/support/shell_world.h"
#include "platform/core/device.h"
#include "platform/scene/camera.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace pellucor::testing {

// Notes every tracked event as "<class name> <fields as JSON>".
class RecordingAnalytics final : public corbelin::IAnalyticServices {
 public:
  // There is no properties object here to return a reference to, so a test that reaches this call
  // stops with an exception instead of reading made-up values.
  corbelin::UserProperties& UserProperties() override { throw std::logic_error("not used here"); }
  void Start() override {}
  void Track(std::shared_ptr<const corbelin::IEvent> trackedEvent) override {
    // A null event leaves no entry, so the size of the list counts real events.
    if (trackedEvent) events.push_back(std::string(trackedEvent->ClassName()) + " " + trackedEvent->Fields().dump());
  }
  // In the order of tracking. Nothing here empties the list, so a test that boots twice still sees
  // the entries of the first boot.
  std::vector<std::string> events;
};

// Binds records, tables and controllers on top of what the container already holds. The records
// are new objects made during the install, so a second boot starts from fresh ones, while the
// three objects passed to the constructor carry over.
class WidgetInstaller : public platform::Installer {
 public:
  WidgetInstaller(std::shared_ptr<platform::PreferenceStore> prefs, std::shared_ptr<ScriptedAds> ads,
                  std::shared_ptr<RecordingAnalytics> analytics)
      : prefs_(std::move(prefs)), ads_(std::move(ads)), analytics_(std::move(analytics)) {}
  void InstallBindings() override {
    auto& c = Container();
    // This installer binds no signal bus itself, so one must already be resolvable when it runs.
    // Installing it ahead of whatever provides the bus would break here.
    auto& bus = *c.Resolve<platform::SignalBus>();
    bus.DeclareSignal<halvane::OnUpdateCurrencySignal>();
    bus.DeclareSignal<halvane::OnNotEnoughCurrencySignal>();
    bus.DeclareSignal<halvane::LevelStartedSignal>();
    bus.DeclareSignal<halvane::LevelEndedSignal>();
    bus.DeclareSignal<halvane::LevelSkippedSignal>();
    // The ad wrapper fires the eligible, called and offer signals.
    DeclareAdSignals(bus, corbelin::AdSignalTypes{});
    // The bound store is the fixture's own, so what the user data service writes can be read back
    // through the prefs member.
    c.Bind<platform::PreferenceStore>().FromInstance(prefs_).AsSingle();
    c.Bind<corbelin::IHandleUserDataServices>().To<corbelin::HandleLocalUserDataServices>().AsCached();
    // The tables hold the shipped numbers. Expected prices or amounts in a test therefore change
    // when the shipped data does.
    c.Bind<halvane::HalvaneCurrencyBlueprint>().FromInstance(ReadShipped<halvane::HalvaneCurrencyBlueprint>()).AsSingle();
    c.Bind<halvane::HalvaneShopBlueprint>().FromInstance(ReadShipped<halvane::HalvaneShopBlueprint>()).AsSingle();
    c.Bind<halvane::HalvaneItemBlueprint>().FromInstance(ReadShipped<halvane::HalvaneItemBlueprint>()).AsSingle();
    c.Bind<halvane::HalvaneLevelBlueprint>().FromInstance(ReadShipped<halvane::HalvaneLevelBlueprint>()).AsSingle();
    c.Bind<GameplayMiscParamBlueprint>().FromInstance(ReadShipped<GameplayMiscParamBlueprint>()).AsSingle();
    c.Bind<FeatureUnlockDataBlueprint>().FromInstance(ReadShipped<FeatureUnlockDataBlueprint>()).AsSingle();
    // The records from here on are default-made and not loaded through the user data service, so
    // text already in the preference store does not reach them at install.
    c.Bind<halvane::HalvaneInventoryData>().FromInstance(std::make_shared<halvane::HalvaneInventoryData>()).AsSingle();
    c.Bind<halvane::HalvaneUserLevelData>().FromInstance(std::make_shared<halvane::HalvaneUserLevelData>()).AsSingle();
    c.Bind<halvane::HalvaneUserSettingData>()
        .FromInstance(std::make_shared<halvane::HalvaneUserSettingData>())
        .AsSingle();
    c.Bind<corbelin::SoundSetting>().FromInstance(std::make_shared<corbelin::SoundSetting>()).AsSingle();
    c.Bind<CatLocalData>().FromInstance(std::make_shared<CatLocalData>()).AsSingle();
    c.Bind<CatFoodLocalData>().FromInstance(std::make_shared<CatFoodLocalData>()).AsSingle();
    c.Bind<PiggyBankLocalData>().FromInstance(std::make_shared<PiggyBankLocalData>()).AsSingle();
    c.Bind<FeatureUnlockLocalData>().FromInstance(std::make_shared<FeatureUnlockLocalData>()).AsSingle();
    c.Bind<halvane::HalvaneInventoryDataController>().AsSingle();
    c.Bind<halvane::HalvaneLevelDataController>().AsSingle();
    c.Bind<halvane::HalvaneSettingDataController>().AsSingle();
    c.Bind<UserLocalDataController>().AsSingle();
    c.Bind<halvane::HalvaneFlyingAnimationController>().AsSingle();
    c.Bind<UpdateCatStatHandler>().AsSingle();
    c.Bind<halvane::HalvaneSoundServices>().AsCached();
    c.Bind<corbelin::IAnalyticServices>().FromInstance(analytics_).AsSingle();
    // The aliasing constructor shares ownership with ads_ and points at its IAdServices side. With
    // the next binding doing the same for IMRECAdService, both interfaces lead to one ScriptedAds,
    // and a change to its script is seen through either.
    c.Bind<corbelin::IAdServices>().FromInstance(std::shared_ptr<corbelin::IAdServices>(ads_, ads_.get())).AsSingle();
    c.Bind<corbelin::IMRECAdService>()
        .FromInstance(std::shared_ptr<corbelin::IMRECAdService>(ads_, ads_.get()))
        .AsSingle();
    c.Bind<halvane::HalvaneAdServiceWrapper>().AsSingle();
    c.Bind<FeatureUnlockSystem>().AsSingle();
    c.Bind<TutorialSystem>().AsSingle();
    c.Bind<BubbleChatSystem>().AsSingle();
  }

 private:
  // The list argument carries types alone: its pack is deduced and the fold declares the signals
  // one by one from left to right. A signal added to the list is declared with no change here.
  template <class... Signals>
  static void DeclareAdSignals(platform::SignalBus& bus, corbelin::AdSignalList<Signals...>) {
    (bus.DeclareSignal<Signals>(), ...);
  }

  std::shared_ptr<platform::PreferenceStore> prefs_;
  std::shared_ptr<ScriptedAds> ads_;
  std::shared_ptr<RecordingAnalytics> analytics_;
};

class WidgetWorld : public ShellWorld {
 protected:
  // The order matters: the screen size and the main camera are in place before ReInit runs, so the
  // screen helper starts over with this test's setup and not with what an earlier test left
  // behind.
  WidgetWorld() {
    platform::Device::SetScreenSize(1000, 1000);
    platform::GameObject& cameraObject = platform::GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.SetMainCamera(true);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0F);
    halvane::HalvaneBaseScreenUtils::ReInit();
  }
  // The screen size is process-wide state, so it is put back for the next test.
  ~WidgetWorld() override { platform::Device::Reset(); }

  // The shell's Boot with the widgets' bindings.
  void BootWidgets() {
    // Installers can be added up to FinishInstall, and the first Resolve comes after it.
    project = std::make_unique<platform::ProjectContext>();
    project->Install<ShellInstaller>(log, audio);
    project->Install<WidgetInstaller>(prefs, ads, analytics);
    project->FinishInstall();
    Resolve<LocalizationSystem>()->InitLocalization();
    BuildCanvas();
    // The tables are bound as ready instances, with no loading step to announce them, so the
    // inventory controller is told by hand.
    Resolve<halvane::HalvaneInventoryDataController>()->OnLoadBlueprintSuccess();
  }

  // Adopts a cat with these stats and makes it the current one.
  std::shared_ptr<CatData> AdoptCat(int months, float heaven, float hell) {
    auto cats = Resolve<UserLocalDataController>();
    // The stats are written onto the returned record after SelectCat is done. Whatever SelectCat
    // sets off by itself therefore runs before these values are in, and this helper announces
    // nothing after writing them.
    std::shared_ptr<CatData> cat = cats->SelectCat("Tom");
    cat->CatStat.Months = months;
    cat->CatStat.HeavenPoint = heaven;
    cat->CatStat.HellPoint = hell;
    return cat;
  }

  // Must stay above prefs: members are initialised in the order of declaration, and the
  // initialiser of prefs calls data.Path().
  platform::TempDir data;
  std::shared_ptr<platform::PreferenceStore> prefs = std::make_shared<platform::PreferenceStore>(data.Path());
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

}  // namespace pellucor::testing
