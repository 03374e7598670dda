/*
 * Sets up a world in which tests can run the screen flow: an engine on a manual clock, a container
 * with the services, and a canvas with the three roots handed to the screen manager. The calls go
 * in order, the constructor, then InstallScreenFlow, then BuildRoots, because BuildRoots uses the
 * manager that InstallScreenFlow resolves.
 */
#include "support/screen_flow_world.h"

#include <utility>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/screenflow/screen_flow_installer.h"
#include "platform/di/di_container.h"
#include "platform/di/installer.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/loop/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace test_support {
namespace {

// The log and audio services come from the caller, so a test can pass doubles; the asset service
// is bound to GameAssets itself.
class ScreenFlowWorldInstaller : public platform::Installer {
 public:
  ScreenFlowWorldInstaller(std::shared_ptr<corbelin::ILogService> log, std::shared_ptr<corbelin::IAudioService> audio)
      : log_(std::move(log)), audio_(std::move(audio)) {}
  void InstallBindings() override {
    Install<platform::SignalBusInstaller>();
    Container().Bind<corbelin::ILogService>().FromInstance(log_);
    Container().Bind<corbelin::IGameAssets>().To<corbelin::GameAssets>().AsSingle();
    Container().Bind<corbelin::IAudioService>().FromInstance(audio_);
    Install<corbelin::ScreenFlowInstaller>();
  }

 private:
  std::shared_ptr<corbelin::ILogService> log_;
  std::shared_ptr<corbelin::IAudioService> audio_;
};

}  // namespace

ScreenFlowWorld::ScreenFlowWorld(int assetLoadFrames)
    : engine(std::make_shared<platform::ManualClock>(), "1.MainScene") {
  engine.loop.SetFixedDeltaTime(0);
  engine.assets.SetLoadFrames(assetLoadFrames);
  events = &platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
}

void ScreenFlowWorld::InstallScreenFlow(std::shared_ptr<corbelin::ILogService> log,
                                        std::shared_ptr<corbelin::IAudioService> audio) {
  project.Install<ScreenFlowWorldInstaller>(std::move(log), std::move(audio));
  project.FinishInstall();
  // Resolved only after the installation is finished. `manager` is a plain pointer and does not
  // itself keep the screen manager alive.
  manager = project.Container().Resolve<corbelin::ScreenManager>().get();
  bus = project.Container().Resolve<platform::SignalBus>();
}

void ScreenFlowWorld::BuildRoots() {
  platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("RootUICanvas");
  auto& canvas = canvasObject.AddComponent<platform::Canvas>();
  // One reference unit per pixel, so layout values and screen pixels are the same numbers.
  canvas.SetReferenceResolution({1000.0F, 1000.0F});
  canvas.SetScreenSize({1000.0F, 1000.0F});
  showRoot = &MakeRoot("Show", canvasObject);
  hiddenRoot = &MakeRoot("Closed", canvasObject);
  overlayRoot = &MakeRoot("Overlay", canvasObject);
  manager->SetCurrentRootScreen(showRoot);
  manager->SetCurrentHiddenRoot(hiddenRoot);
  manager->SetCurrentOverlayRoot(overlayRoot);
}

platform::Transform& ScreenFlowWorld::MakeRoot(const std::string& name, platform::GameObject& canvas) {
  platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>(name);
  auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
  rect.SetParent(&canvas.GetTransform(), false);
  // Anchors at opposite corners and no size delta make the root exactly as large as the canvas,
  // here 1000 x 1000.
  rect.SetAnchorMin({0.0F, 0.0F});
  rect.SetAnchorMax({1.0F, 1.0F});
  rect.SetSizeDelta({0.0F, 0.0F});
  return rect;
}

}  // namespace test_support
