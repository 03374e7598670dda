/*
 * Builds a complete screen flow for a test and lets the test drive it frame by frame. The
 * constructor resets process-wide state, registers one asset builder per view, installs the flow
 * and subscribes to its signals. An open then goes through the manager and an asset load to a
 * presenter, whose hooks append lines to the shared journal in the order they run. A test notes
 * the journal's size, acts, steps frames with Frame, Settle or Await, and compares the lines added
 * since. A task that waits for an animation stays pending until frames are stepped.
 */
#pragma once
// An engine with an event system, a project container holding the screen
// flow (the real screen manager, asset library and signals; a recording log
// and a recording audio service), a UI canvas with its three roots, and a few
// test screens whose presenters write what happens to them into one journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corbelin/audio/i_audio_service.h"
#include "corbelin/screenflow/common_screen/screen_flow_assets.h"
#include "corbelin/screenflow/current_scene.h"
#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/screen_manager/screen_manager.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/timeline/playable_director.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/log_services.h"
#include "support/screen_flow_world.h"

namespace corbelin::testing {

using test_support::RecordingLogService;

// One journal for the whole test: presenters, views and signals append to it.
inline std::vector<std::string>& Journal() {
  // A function-local static in an inline function is one object for the whole program, built on
  // first use. It outlives each test, so the fixture's constructor has to clear it.
  static std::vector<std::string> journal;
  return journal;
}

class RecordingAudioService : public test_support::SilentAudioService {
 public:
  using SilentAudioService::PlaySound;
  // Overriding one overload would hide the others of the same name, which is why the
  // using-declaration above brings them back. The sound goes into the journal too, so tests that
  // compare exact journal lines also notice an unexpected sound.
  void PlaySound(const std::string& name, bool, float, float) override {
    sounds.push_back(name);
    Journal().push_back("sound " + name);
  }
  // Stops go to their own list and not to the journal, so they do not show up in journal
  // comparisons.
  void StopSound(const std::string& name) override { stopped.push_back(name); }
  std::vector<std::string> sounds;
  std::vector<std::string> stopped;
};

// [SECTION] Test views

class HomeScreenView : public platform::Cloneable<HomeScreenView, BaseView> {};
// The views need no members: a distinct type is enough to pair a presenter with its own asset
// template.
class ShopScreenView : public platform::Cloneable<ShopScreenView, BaseView> {};
class RewardPopupView : public platform::Cloneable<RewardPopupView, BaseView> {};
class BadgePopupView : public platform::Cloneable<BadgePopupView, BaseView> {};

// [SECTION] Test presenters

// Writes "<tag> <event>" for every hook the bases call.
template <class Base>
class JournalPresenter : public Base {
 public:
  using Base::Base;
  // This hook and Dispose only write their line and do not forward to Base, unlike OnViewReady
  // below.
  void OnOverlap() override { Note("overlap"); }
  void Dispose() override { Note("dispose"); }
  int bindCount = 0;
  int readyCount = 0;

 protected:
  // The line is the tag, one space and the event, such as "reward bind 5". Tests match these
  // strings exactly, so changing the format breaks them.
  void Note(const std::string& what) const { Journal().push_back(std::string(Tag()) + " " + what); }
  virtual const char* Tag() const = 0;
  // Base runs first, so the count rises only when the base's own work has returned without
  // throwing.
  void OnViewReady() override {
    Base::OnViewReady();
    ++readyCount;
  }
};

class HomeScreenPresenter : public JournalPresenter<BaseScreenPresenter<HomeScreenView>> {
 public:
  // The string is the key under which the fixture registers the view's template; the two must stay
  // equal or the load finds no builder. The type argument names the owning class, because a
  // derived presenter does not inherit this metadata.
  static constexpr ScreenInfo<HomeScreenPresenter> kScreenInfo{"HomeScreenView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using JournalPresenter::JournalPresenter;
  // The returned task is already complete, so binding itself adds no frame to an open.
  platform::Task<> BindData() override {
    ++bindCount;
    Note("bind");
    return platform::Task<>::Completed();
  }
  const char* Tag() const override { return "home"; }
};

class ShopScreenPresenter : public JournalPresenter<BaseScreenPresenter<ShopScreenView>> {
 public:
  static constexpr ScreenInfo<ShopScreenPresenter> kScreenInfo{"ShopScreenView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using JournalPresenter::JournalPresenter;
  platform::Task<> BindData() override {
    ++bindCount;
    Note("bind");
    return platform::Task<>::Completed();
  }
  const char* Tag() const override { return "shop"; }
};

// Kept an aggregate so that a test can write RewardModel{5} directly.
struct RewardModel {
  int Amount = 0;
};

// A non-overlay popup with a model.
class RewardPopupPresenter : public JournalPresenter<BasePopupPresenter<RewardPopupView, RewardModel>> {
 public:
  static constexpr PopupInfo<RewardPopupPresenter> kPopupInfo{"RewardPopupView"};
  using Inject = platform::Inject<platform::SignalBus, ILogService>;
  using JournalPresenter::JournalPresenter;
  using JournalPresenter::BindData;
  // The model is read at once, so it must not be null. The amount is part of the journal line,
  // which lets a test see which model arrived.
  platform::Task<> BindData(std::shared_ptr<RewardModel> model) override {
    ++bindCount;
    boundAmount = model->Amount;
    Note("bind " + std::to_string(model->Amount));
    return platform::Task<>::Completed();
  }
  const char* Tag() const override { return "reward"; }
  // Starts at -1, which differs from a default model's amount of 0, so a presenter that was not
  // bound can be told from one bound to an empty model.
  int boundAmount = -1;
};

// An overlay popup without a model.
class BadgePopupPresenter : public JournalPresenter<BasePopupPresenter<BadgePopupView>> {
 public:
  static constexpr PopupInfo<BadgePopupPresenter> kPopupInfo{"BadgePopupView", true, true, true};
  using Inject = platform::Inject<platform::SignalBus>;
  using JournalPresenter::JournalPresenter;
  platform::Task<> BindData() override {
    ++bindCount;
    Note("bind");
    return platform::Task<>::Completed();
  }
  const char* Tag() const override { return "badge"; }
};

// [SECTION] The fixture

constexpr double kFrame = 1.0 / 60;
constexpr double kIntroSeconds = 0.25;
constexpr double kOutroSeconds = 0.25;

// The engine, container, bus, manager and roots come from the ScreenFlowWorld base, which is
// complete before this constructor's body runs.
class ScreenFlowTest : public ::testing::Test, public test_support::ScreenFlowWorld {
 protected:
  // The resets come first so that nothing left by an earlier test is counted in this one. The log
  // and audio services already exist here, because default member initializers run before the
  // constructor body.
  ScreenFlowTest() : ScreenFlowWorld(1) {
    Journal().clear();
    platform::LogConsole::Instance().Clear();
    platform::Application::Instance().ResetForTests();
    // The scene name is static state and forms the first part of a screen's id, as in
    // "2.ColoringScene/HomeScreenView", so it is set before any screen is requested.
    CurrentScene::Name = "1.MainScene";
    RegisterScreenFlowAssets(engine.assets);
    RegisterView<HomeScreenView>("HomeScreenView");
    RegisterView<ShopScreenView>("ShopScreenView");
    RegisterView<RewardPopupView>("RewardPopupView");
    RegisterView<BadgePopupView>("BadgePopupView");
    InstallScreenFlow(log, audio);
    BuildRoots();
    JournalSignals();
  }
  // Clears the static name so that the next test does not start with this one's scene.
  ~ScreenFlowTest() override { CurrentScene::Name.clear(); }

  // A view template: the view, a canvas group and a transition whose intro and
  // outro are two timeline players on the view's own object.
  template <class TView>
  void RegisterView(const std::string& key, double intro = kIntroSeconds, double outro = kOutroSeconds) {
    // The builder runs later, when the asset is loaded, so it captures the key and durations by
    // value; references to the parameters would dangle by then.
    engine.assets.RegisterObjectBuilder(key, [key, intro, outro]() -> platform::GameObject& {
      platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(key);
      root.AddComponent<platform::CanvasGroup>();
      // Both players have the same component type on the same object, so a lookup by type could
      // not tell intro from outro. The transition is handed each one explicitly below.
      auto& introPlayer = root.AddComponent<platform::PlayableDirector>(
          std::make_shared<platform::TimelineAsset>(platform::TimelineAsset{"intro", intro}));
      auto& outroPlayer = root.AddComponent<platform::PlayableDirector>(
          std::make_shared<platform::TimelineAsset>(platform::TimelineAsset{"outro", outro}));
      auto& transition = root.AddComponent<UIScreenTransition>();
      transition.SetIntroAnimation(&introPlayer);
      transition.SetOutroAnimation(&outroPlayer);
      root.AddComponent<TView>();
      return root;
    });
  }

  void JournalSignals() {
    // typeid on the dereferenced pointer gives the runtime type, so the line names the concrete
    // presenter, as in "ScreenShow ShopScreenPresenter". The signal must therefore carry a
    // non-null presenter.
    auto name = [](const std::shared_ptr<IScreenPresenter>& p) { return platform::ShortTypeName(typeid(*p)); };
    // The handles are stored in the fixture so that the subscriptions last for the whole test and
    // not just for this call.
    subscriptions.push_back(bus->Subscribe<ScreenShowSignal>(
        [name](const ScreenShowSignal& s) { Journal().push_back("ScreenShow " + name(s.ScreenPresenter)); }));
    subscriptions.push_back(bus->Subscribe<PopupShowedSignal>(
        [name](const PopupShowedSignal& s) { Journal().push_back("PopupShowed " + name(s.ScreenPresenter)); }));
    subscriptions.push_back(bus->Subscribe<PopupHiddenSignal>(
        [name](const PopupHiddenSignal& s) { Journal().push_back("PopupHidden " + name(s.ScreenPresenter)); }));
    subscriptions.push_back(bus->Subscribe<ScreenCloseSignal>(
        [name](const ScreenCloseSignal& s) { Journal().push_back("ScreenClose " + name(s.ScreenPresenter)); }));
  }

  void Frame(int frames = 1) { engine.loop.StepFrames(frames, kFrame); }
  // Enough frames for any intro or outro of these tests to finish.
  void Settle() { Frame(static_cast<int>((kIntroSeconds + kOutroSeconds) / kFrame) + 6); }

  // Runs `task` to its end, stepping frames; fails the test when it hangs.
  template <class T>
  T Await(const platform::Task<T>& task, int maxFrames = 600) {
    // A task that is already done steps no frame, so awaiting it leaves the engine's time
    // unchanged. The default limit of 600 frames is 10 simulated seconds.
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frame();
    // An EXPECT is used because gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(task.IsDone()) << "the task did not finish";
    if constexpr (!std::is_void_v<T>) {
      return task.Result();
    } else {
      // Called although there is no value to return, because asking for the result is how a
      // failure stored in the task comes out.
      task.Result();
    }
  }

  template <class T>
  std::shared_ptr<T> Open() {
    return Await(manager->OpenScreen<T>());
  }

  // Works only while the view object is alive: neither the transform nor the component is checked
  // for null.
  static BaseView& ViewOf(const IScreenPresenter& presenter) {
    return *presenter.CurrentTransform()->GetGameObject().GetComponent<BaseView>();
  }
  static float AlphaOf(const IScreenPresenter& presenter) {
    return presenter.CurrentTransform()->GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha();
  }
  // Returns a copy, so later journal entries do not change it. The mark is the journal's size
  // noted before the action and must not exceed the current size.
  std::vector<std::string> JournalSince(std::size_t mark) const {
    return {Journal().begin() + static_cast<std::ptrdiff_t>(mark), Journal().end()};
  }

  std::shared_ptr<RecordingLogService> log = std::make_shared<RecordingLogService>();
  std::shared_ptr<RecordingAudioService> audio = std::make_shared<RecordingAudioService>();
  // Derived members are destroyed before base classes, so these handles go while the world they
  // subscribed in still exists.
  std::vector<platform::SignalSubscription> subscriptions;
};

}  // namespace corbelin::testing
