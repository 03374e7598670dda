/*
 * Boots the whole project container, foundation and template together, and checks what is bound,
 * in which order start-up services run, and that player data outlives a restart. Each test calls
 * Boot itself, and the restart test calls it twice around Shutdown. The preference store is the
 * one thing both boots share, through a temporary folder owned by the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/utilities/user_data/base_handle_user_data_services.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "corbelin_services/remote_config/i_remote_config.h"
#include "halvane/daily_reward/halvane_daily_reward_service.h"
#include "halvane/installers/halvane_installer.h"
#include "halvane/services/ads/app_tracking_services.h"
#include "halvane/services/ads/lock_input_service.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/models/local_datas/user_data_manager.h"
#include "halvane/ui/template_service_assets.h"
#include "halvane/scenes/features_config/halvane_feature_config.h"
#include "halvane/signals/level_signals.h"
#include "platform/core/application.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/engine.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace halvane {
namespace {

// The app's project container: the foundation, then the template.
class HalvaneInstallerTest : public ::testing::Test {
 protected:
  // Resets the application singleton first, since an earlier boot may have used it. Types and
  // assets are registered before the installers run, the store is bound before them too, and the
  // foundation goes in before the template that builds on it.
  void Boot() {
    platform::Application::Instance().ResetForTests();
    corbelin::RegisterFoundationTypes();
    RegisterTemplateTypes();
    engine_ = std::make_unique<platform::Engine>(std::make_shared<platform::ManualClock>());
    corbelin::RegisterFoundationAssets(engine_->assets);
    RegisterTemplateServiceAssets(engine_->assets);
    project_ = std::make_unique<platform::ProjectContext>();
    project_->Container()
        .Bind<platform::PreferenceStore>()
        .FromInstance(std::make_shared<platform::PreferenceStore>(dir_.Path()))
        .AsSingle();
    project_->Install<corbelin::CorbelinInstaller>();
    project_->Install<HalvaneInstaller>();
    project_->FinishInstall();
  }
  // The container goes before the engine its services were built on. Resetting an empty pointer
  // does nothing, so TearDown can follow an explicit Shutdown.
  void Shutdown() {
    project_.reset();
    engine_.reset();
  }
  void TearDown() override { Shutdown(); }

  // Declared outside the engine and project, so the folder and its contents stay through a
  // restart.
  platform::TempDir dir_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::ProjectContext> project_;
};

TEST_F(HalvaneInstallerTest, BindsTheTemplateOverTheFoundation) {
  Boot();
  auto& c = project_->Container();
  EXPECT_TRUE(c.HasBinding<UserDataManager>());
  EXPECT_TRUE(c.HasBinding<HalvaneLevelDataController>());
  EXPECT_NE(c.Resolve<corbelin::IRemoteConfig>(), nullptr);
  EXPECT_NE(c.Resolve<corbelin::IAdServices>(), nullptr);
  EXPECT_NE(c.Resolve<corbelin::IAnalyticServices>(), nullptr);
  EXPECT_NE(c.Resolve<HalvaneFeatureConfig>(), nullptr);
  auto bus = c.Resolve<platform::SignalBus>();
  EXPECT_TRUE(bus->IsDeclared<LevelEndedSignal>());
  EXPECT_TRUE(bus->IsDeclared<corbelin::RemoteConfigFetchedSucceededSignal>());
  EXPECT_EQ(engine_->loop.TargetFrameRate(), 60);
}

// The start-up services come last and in this order: app tracking, the input
// lock, then the daily reward, whose popup may then rely on both.
TEST_F(HalvaneInstallerTest, StartUpServicesInitialiseAfterEverythingElseInTheirOrder) {
  Boot();
  const std::vector<std::shared_ptr<platform::IInitializable>> all =
      project_->Container().ResolveAll<platform::IInitializable>();
  // Fatal on failure, because n - 3 is unsigned and would wrap round to a huge index with fewer
  // than three services.
  ASSERT_GE(all.size(), 3U);
  const std::size_t n = all.size();
  EXPECT_NE(std::dynamic_pointer_cast<AppTrackingServices>(all[n - 3]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<LockInputService>(all[n - 2]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<HalvaneDailyRewardService>(all[n - 1]), nullptr);
}

TEST_F(HalvaneInstallerTest, PlayerDataLandsInTheControllersOwnRecordsAndSurvivesARestart) {
  Boot();
  auto& c = project_->Container();
  auto levels = c.Resolve<HalvaneLevelDataController>();
  // Stays -1 if the loaded signal never fires, so the check below fails in that case as well.
  int levelSeenOnLoad = -1;
  // Reads the level inside the callback, which proves that the data is already in place when the
  // signal is sent.
  auto subscription = c.Resolve<platform::SignalBus>()->Subscribe<corbelin::UserDataLoadedSignal>(
      [&] { levelSeenOnLoad = levels->CurrentLevel(); });
  c.Resolve<UserDataManager>()->LoadUserData().Result();
  EXPECT_GE(levelSeenOnLoad, 1);  // first-run values, not constructor defaults
  auto store = std::dynamic_pointer_cast<corbelin::BaseHandleUserDataServices>(
      c.Resolve<corbelin::IHandleUserDataServices>());
  // Compares the objects, not their values: loading must fill the record the controller already
  // holds, or the controller would go on using a stale one.
  EXPECT_EQ(store->Cached("LD-HalvaneUserLevelData"), levels->Record());

  levels->PassCurrentLevel(12);  // saves all player data
  const int after = levels->CurrentLevel();
  // Ends the subscription while its bus still exists. After Shutdown the reference c no longer
  // refers to a live container, so the second half goes through project_ again.
  subscription.Unsubscribe();
  Shutdown();

  Boot();
  // Resolved before loading, so this controller too has to receive the stored level into the
  // record it already has.
  auto again = project_->Container().Resolve<HalvaneLevelDataController>();
  project_->Container().Resolve<UserDataManager>()->LoadUserData().Result();
  EXPECT_EQ(again->CurrentLevel(), after);
}

}  // namespace
}  // namespace halvane
