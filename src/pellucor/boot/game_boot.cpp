/*
 * Turns an engine and a preference store into an installed game. The constructor works in a fixed
 * sequence: registrations, most of them on the engine, then the first bindings in the project
 * container, then the context's install, then an optional override, and last the finish. Start()
 * only asks for the first scene, which relies on the registrations already made.
 */
#include "pellucor/boot/game_boot.h"

#include <utility>

#include "corbelin_services/analytics/no_analytic_services.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "halvane/scenes/loading/loading_screen_ads.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/installers/zephly_project_context.h"
#include "pellucor/scenes/app_tracking/app_tracking_controller.h"
#include "pellucor/scenes/loading/loading_scene_assets.h"
#include "pellucor/scenes/loading/loading_scene_installer.h"
#include "pellucor/scenes/main/main_scene.h"
#include "platform/core/application.h"
#include "platform/di/di_container.h"
#include "platform/glue/binding_sources.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/sdk_stand_ins.h"

namespace pellucor {
namespace {

// The loading screen's ads, with no app-open ad to wait for.
class NoAppOpenWaitAds final : public halvane::ILoadingScreenAds {
 public:
  explicit NoAppOpenWaitAds(std::shared_ptr<halvane::ILoadingScreenAds> ads) : ads_(std::move(ads)) {}
  bool IsOpenedAOAFirstOpen() const override { return ads_->IsOpenedAOAFirstOpen(); }
  corbelin::BannerLoadStrategy BannerLoadStrategy() const override { return ads_->BannerLoadStrategy(); }
  // The one answer not forwarded: zero leaves the loading screen no app-open time to wait out.
  float LoadingTimeToShowAOA() const override { return 0.0F; }
  void ShowBannerAd(int width, int height) override { ads_->ShowBannerAd(width, height); }

 private:
  std::shared_ptr<halvane::ILoadingScreenAds> ads_;
};

}  // namespace

GameBoot::GameBoot(platform::Engine& engine, std::shared_ptr<platform::PreferenceStore> prefs,
                   GameBootOptions options)
    : engine_(engine), project_(std::make_unique<platform::ProjectContext>()) {
  RegisterGameTypes();
  RegisterGameAssets(engine.assets);
  RegisterGamePictures(engine.assets);
  RegisterPreloadedViewTemplates(engine.assets);
  RegisterAppTrackingScene(engine.scenes);
  RegisterGameLoadingScene(engine.assets, engine.scenes);
  RegisterMainScene(engine.scenes);

  auto& application = platform::Application::Instance();
  // An identifier set before this point is kept.
  if (application.Identifier().empty()) application.SetIdentifier(kBundleIdentifier);

  auto& container = project_->Container();
  // Taken before the next statement moves the store pointer into the container, after which prefs
  // is null and File() could no longer be called through it.
  const std::filesystem::path dataFolder = prefs->File().parent_path();
  container.Bind<platform::PreferenceStore>().FromInstance(std::move(prefs)).AsSingle();
  if (options.simulatedSdks) {
    platform::sdk::BindServingStandIns(container, dataFolder / corbelin::NoAnalyticServices::kEventLogFileName);
    container.Bind<corbelin::ThirdPartiesConfig>()
        .FromFactory(platform::FromResource{kSimulatedThirdPartiesConfigPath})
        .AsSingle();
  }
  project_->Install<ZephlyProjectContext>();
  if (options.noAppOpenWait) {
    // Rebinding after the install lets this binding take the place of the context's.
    container.Rebind<halvane::ILoadingScreenAds>()
        .FromMethod([](platform::DiContainer& c) {
          // Instantiates the concrete class, because resolving the interface here would lead back
          // to this same factory.
          return std::make_shared<NoAppOpenWaitAds>(c.Instantiate<halvane::LoadingScreenAds>());
        })
        .AsSingle();
  }
  // Comes last, once the optional rebind is in place.
  project_->FinishInstall();
}

GameBoot::~GameBoot() = default;

void GameBoot::Start() { engine_.scenes.LoadScene(std::string(kAppTrackingSceneName)); }

}  // namespace pellucor
