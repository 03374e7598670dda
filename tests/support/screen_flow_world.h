#pragma once
// The screen flow on a headless engine: an event system, a project container
// with the real screen manager, asset library and signals over the log and
// audio a test or benchmark gives, and a UI canvas with the three roots the
// manager parents views to.

#include <memory>
#include <string>

#include "corbelin/audio/i_audio_service.h"
#include "corbelin/screenflow/screen_manager/screen_manager.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/project_context.h"
#include "platform/engine.h"
#include "platform/ui/event_system.h"

namespace test_support {

// An audio service that plays nothing.
class SilentAudioService : public corbelin::IAudioService {
 public:
  using IAudioService::PlaySound;
  void PlaySound(const std::string&, platform::ObjectRef<platform::AudioSource>) override {}
  void PlaySound(const std::string&, bool, float, float) override {}
  void StopAllSound() override {}
  void StopAll() override {}
  void PlayPlayList(const std::string&, bool, float, float, bool) override {}
  void StopPlayList() override {}
  void StopAllPlayList() override {}
  void PauseEverything() override {}
  void ResumeEverything() override {}
};

class ScreenFlowWorld {
 public:
  // An engine on a manual clock whose scene is "1.MainScene", without fixed
  // steps, whose asset loads take `assetLoadFrames` frames; with an event
  // system.
  explicit ScreenFlowWorld(int assetLoadFrames);

  // Installs the signal bus, `log`, the asset library, `audio` and the screen
  // flow on the project container, finishes the installation and keeps the
  // screen manager and the bus.
  void InstallScreenFlow(std::shared_ptr<corbelin::ILogService> log, std::shared_ptr<corbelin::IAudioService> audio);
  // A 1000x1000 canvas "RootUICanvas" with the stretched roots "Show",
  // "Closed" and "Overlay", handed to the screen manager.
  void BuildRoots();
  // A stretched child `name` of `canvas`.
  static platform::Transform& MakeRoot(const std::string& name, platform::GameObject& canvas);

  platform::Engine engine;
  platform::EventSystem* events = nullptr;
  platform::ProjectContext project;
  corbelin::ScreenManager* manager = nullptr;
  std::shared_ptr<platform::SignalBus> bus;
  platform::Transform* showRoot = nullptr;
  platform::Transform* hiddenRoot = nullptr;
  platform::Transform* overlayRoot = nullptr;
};

}  // namespace test_support
