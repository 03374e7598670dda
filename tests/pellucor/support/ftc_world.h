#pragma once
// The real main scene at a feed-the-cat level, for tests of the mode: the
// game boots with a stored level and cat, loads the main scene and the
// mode runs as it does in the game. The test plays it with injected
// touches (the finger on the scene and taps on the UI) on the stepped
// clock, with the physics on its fixed step.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "halvane/others/state_machine/state_signals.h"
#include "pellucor/main/gameplay/ftc/bowl/bow_item_controller.h"
#include "pellucor/main/gameplay/ftc/ftc_state_machine.h"
#include "pellucor/main/game_state/game_state_machine.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/scenes/main/main_scene.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/core/log_console.h"
#include "platform/di/type_name.h"
#include "platform/input/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "pellucor/support/game_loading_world.h"

namespace pellucor::testing {

class FtcWorld : public GameLoadingWorld {
 public:
  static constexpr double kPhysicsStep = 0.02;

  ~FtcWorld() override { platform::Input::ResetForTests(); }

  // Boots at `level` with the cat "Mochi" aged `months` and loads the main
  // scene; false when it does not load.
  bool StartAtLevel(int level, int months = 6) {
    StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":)" + std::to_string(level) + "}");
    StoreRecord("CatLocalData", R"({"CharacterIdToCatData":{"Mochi":{"Id":"Mochi","FamilyData":null,"CatStat":{"Months":)" +
                                    std::to_string(months) + R"(,"Skin":"","HellPoint":0,"HeavenPoint":0},"CatState":0}}})");
    platform::Input::ResetForTests();
    Boot();
    engine.loop.SetFixedDeltaTime(kPhysicsStep);
    RegisterMainScene(engine.scenes, [this](platform::SceneContext& context) { Listen(context.Container()); });
    return LoadToMain();
  }

  platform::DiContainer& Scene() {
    auto* holder = engine.scenes.FindFirstObjectOfType<halvane::SceneContextHolder>();
    return holder->Context()->Container();
  }
  template <class T>
  std::shared_ptr<T> InScene() {
    return Scene().Resolve<T>();
  }

  // The feed-the-cat machine's state, "none" before the first.
  std::string FtcState() {
    const std::shared_ptr<halvane::IState> state = InScene<FtcStateMachine>()->CurrentState();
    if (!state) return "none";
    const halvane::IState& current = *state;
    return platform::ShortTypeName(typeid(current));
  }
  bool RunUntilFtc(const std::string& state) {
    return RunUntil([&] { return FtcState() == state; });
  }
  int CurrentLevel() { return Resolve<halvane::HalvaneLevelDataController>()->CurrentLevel(); }
  int Months() { return Resolve<UserLocalDataController>()->GetCurrentCatData()->CatStat.Months; }

  // The topmost presenter of class T when it is open, or null.
  template <class T>
  std::shared_ptr<T> Open() {
    std::shared_ptr<T> top = std::dynamic_pointer_cast<T>(Resolve<ScreenProvider>()->CurrentActiveScreen());
    return top && top->ScreenStatus() == corbelin::ScreenStatus::Opened ? top : nullptr;
  }
  template <class T>
  std::shared_ptr<T> WaitOpen() {
    std::shared_ptr<T> found;
    RunUntil([&] { return (found = Open<T>()) != nullptr; });
    return found;
  }

  // [SECTION] The finger on the scene

  glm::vec2 ScreenOf(const platform::GameObject& object) {
    const glm::vec3 at = platform::Camera::Main()->WorldToScreenPoint(object.GetTransform().Position());
    return {at.x, at.y};
  }
  platform::GameObject& Named(const std::string& name) {
    for (platform::Transform* t : engine.scenes.FindObjectsOfType<platform::Transform>()) {
      if (t->GetGameObject().Name() == name) return t->GetGameObject();
    }
    throw std::runtime_error("no object named " + name);
  }
  void Press(glm::vec2 at) {
    platform::Input::InjectTouchBegan(0, at);
    Frame();
  }
  void MoveTo(glm::vec2 at) {
    platform::Input::InjectTouchMoved(0, at);
    Frame();
  }
  void Lift(glm::vec2 at) {
    platform::Input::InjectTouchEnded(0, at);
    Frame();
    Frame();
  }
  // Picks the object and carries it to the bowl's screen point.
  void CarryToBowl(const std::string& food) {
    const glm::vec2 from = ScreenOf(Named(food));
    const glm::vec2 to = ScreenOf(Named("Bowl"));
    Press(from);
    for (int step = 1; step <= 4; ++step) MoveTo(from + (to - from) * (static_cast<float>(step) / 4.0F));
  }

  // [SECTION] Taps on the UI

  // A tap the event system would route to `button`.
  void Tap(platform::Button& button) {
    button.OnPointerClick(platform::PointerEventData{});
    Frame();
  }

  // How many times the log says a machine entered `state`.
  static long EnteredCount(const std::string& state) {
    const std::string line = "Enter " + state + " State!!!";
    long count = 0;
    for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) count += entry.text == line;
    return count;
  }
  // The feed-the-cat states entered, in order, as the log has them.
  static std::vector<std::string> FtcStatesEntered() {
    std::vector<std::string> states;
    for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
      if (entry.text.rfind("Enter Ftc", 0) == 0) states.push_back(entry.text.substr(6, entry.text.size() - 6 - 9));
    }
    return states;
  }

  // What was asked of the main game state machine, by class name.
  std::vector<std::string> gameStateRequests;
  // Every state entered by any machine, by class name, in order.
  std::vector<std::string> entered;

 private:
  void Listen(platform::DiContainer& scene) {
    auto bus = scene.Resolve<platform::SignalBus>();
    subscriptions_.push_back(bus->Subscribe<ChangeGameStateSignal>([this](const ChangeGameStateSignal& s) {
      const std::string full = platform::FullTypeName(s.Type);
      gameStateRequests.push_back(full.substr(full.rfind(':') + 1));
    }));
    subscriptions_.push_back(bus->Subscribe<halvane::OnStateEnterSignal>([this](const halvane::OnStateEnterSignal& s) {
      const halvane::IState& state = *s.State;
      entered.push_back(platform::ShortTypeName(typeid(state)));
    }));
  }

  std::vector<platform::SignalSubscription> subscriptions_;
};

}  // namespace pellucor::testing
