/*
 * Injects pointer input into an event system and checks what the button components under a canvas
 * do with it: the scale of the target, the active flags of particle objects and the clips that the
 * audio engine is playing. Input takes effect once the loop is stepped, so injections are followed
 * by Frames. The fixture sets up the canvas, clips, audio service and source pool that the tests
 * share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/audio/audio_service.h"
#include "corbelin/audio/foundation_audio_assets.h"
#include "corbelin/models/sound_setting.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/utilities/animation_button.h"
#include "corbelin/screenflow/utilities/mech_button.h"
#include "corbelin/screenflow/utilities/mech_pointer_event.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log_console.h"
#include "platform/di/signal_bus.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/log_services.h"

namespace corbelin {
namespace {

// An engine with an event system, a 1000 x 1000 canvas, the audio service
// (one pooled source) and the clips the buttons play.
class ButtonsTest : public ::testing::Test {
 protected:
  ButtonsTest() {
    platform::LogConsole::Instance().Clear();
    engine.loop.SetFixedDeltaTime(0);
    events = &platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("Canvas");
    platform::Canvas& canvas = canvasObject.AddComponent<platform::Canvas>();
    // With equal reference resolution and screen size, canvas units match pointer coordinates: a
    // target placed at (100, 100) covers 100 to 200 on both axes, and a pointer at (150, 150) hits
    // its centre.
    canvas.SetReferenceResolution({1000.0F, 1000.0F});
    canvas.SetScreenSize({1000.0F, 1000.0F});
    canvasTransform = &canvasObject.GetTransform();

    RegisterFoundationAudioAssets(engine.assets);
    for (const char* clip : {MechButton::kClickSound, "hover_blip"}) {
      engine.assets.RegisterAsset(clip, std::make_shared<platform::AudioClip>(clip, 0.5));
    }
    signalBus->DeclareSignal<UserDataLoadedSignal>();
    audio->Initialize();
    // Forget does not wait for the task, so the frames below give it time to run before a test
    // begins.
    pools->CreatePool(std::string(AudioService::AudioSourceKey), 2).Forget();
    Frames(2);
  }
  // Runs while the engine, pools and bus still exist, since members are destroyed after the
  // destructor body.
  ~ButtonsTest() override { audio->Dispose(); }

  // A 100 x 100 hit target at (x, y) under the canvas.
  platform::GameObject& MakeTarget(const std::string& name, float x, float y) {
    platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>(name);
    auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
    rect.SetParent(canvasTransform, false);
    // Anchors and pivot all sit in the same corner, so the anchored position is the distance of
    // that corner from the canvas's own.
    rect.SetAnchorMin({0.0F, 0.0F});
    rect.SetAnchorMax({0.0F, 0.0F});
    rect.SetPivot({0.0F, 0.0F});
    rect.SetSizeDelta({100.0F, 100.0F});
    rect.SetAnchoredPosition({x, y});
    object.AddComponent<platform::Image>();
    return object;
  }
  // A plain object is enough, because the tests read nothing but its active flag.
  platform::GameObject& MakeParticle(const std::string& name, bool active) {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.SetActive(active);
    return object;
  }

  void Frames(int count, double dt = 0.05) {
    for (int i = 0; i < count; ++i) engine.loop.Step(dt);
  }
  // Counts sources playing at this moment, not sounds played so far; a clip that has ended no
  // longer counts.
  int Played(const std::string& clip) const {
    int count = 0;
    for (const auto& sound : engine.audio.Playing()) count += sound.clipName == clip ? 1 : 0;
    return count;
  }
  float Scale(const platform::GameObject& object) const { return object.GetTransform().LocalScale().x; }

  // Members are built in this order and destroyed in reverse: the assets need the engine, the
  // pools need the assets, and the audio service needs both the assets and the pools.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  platform::EventSystem* events = nullptr;
  platform::Transform* canvasTransform = nullptr;
  std::shared_ptr<platform::SignalBus> signalBus = std::make_shared<platform::SignalBus>();
  std::shared_ptr<GameAssets> gameAssets = std::make_shared<GameAssets>(engine.assets);
  std::shared_ptr<ObjectPoolManager> pools = std::make_shared<ObjectPoolManager>(gameAssets);
  std::shared_ptr<AudioService> audio = std::make_shared<AudioService>(
      signalBus, std::make_shared<SoundSetting>(), gameAssets, pools, std::make_shared<test_support::RecordingLogService>());
};

TEST_F(ButtonsTest, AnimationButtonShrinksOnPressAndPopsOnRelease) {
  platform::GameObject& object = MakeTarget("Play", 100, 100);
  object.AddComponent<AnimationButton>();
  events->InjectPointerDown(150, 150);
  Frames(1);  // the press is handled; the tween starts
  Frames(1);
  // The press goes from 1.0 to 0.92 in 0.1 s, which is two frames of 0.05 s.
  EXPECT_NEAR(Scale(object), 0.96F, 1e-4);  // linear: half way after 0.05 s
  Frames(1);
  EXPECT_NEAR(Scale(object), 0.92F, 1e-4);

  // Released with the game paused: the pop still plays, on real time.
  engine.loop.SetTimeScale(0);
  events->InjectPointerUp(150, 150);
  Frames(1);
  // The pop has three legs of two frames each: from 0.92 up to 1.08, down to 0.92, then back to
  // 1.0. The last entry shows that the scale stays there.
  const std::vector<float> expected = {1.0F, 1.08F, 1.0F, 0.92F, 0.96F, 1.0F, 1.0F};
  std::vector<float> seen;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Frames(1);
    seen.push_back(Scale(object));
  }
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4) << "frame " << i;
}

TEST_F(ButtonsTest, AnimationButtonScaleIsResetWhenEnabledOrDisabled) {
  platform::GameObject& object = MakeTarget("Play", 100, 100);
  auto& button = object.AddComponent<AnimationButton>();
  // 0.5 is a scale that the button's own animation does not reach, so reading 1.0 afterwards
  // proves a reset.
  object.GetTransform().SetLocalScale(glm::vec3(0.5F));
  button.SetEnabled(false);
  EXPECT_EQ(Scale(object), 1.0F);
  object.GetTransform().SetLocalScale(glm::vec3(0.5F));
  button.SetEnabled(true);
  EXPECT_EQ(Scale(object), 1.0F);
}

TEST_F(ButtonsTest, MechButtonPlaysItsSoundAndShowsParticles) {
  platform::GameObject& object = MakeTarget("Shop", 100, 100);
  // Adding the component to an inactive object holds back its waking, which lets the test see the
  // state before it: no button yet, and a sound name that can still be edited.
  object.SetActive(false);
  auto& mech = object.AddComponent<MechButton>();
  mech.sfxName = "edited";  // replaced when the component wakes
  EXPECT_EQ(mech.Btn(), nullptr);
  object.SetActive(true);
  ASSERT_NE(mech.Btn(), nullptr);
  EXPECT_EQ(mech.Btn(), object.GetComponent<platform::Button>());
  EXPECT_EQ(mech.sfxName, MechButton::kClickSound);

  platform::GameObject& press = MakeParticle("press", false);
  platform::GameObject& hover = MakeParticle("hover", false);
  mech.pressParticles = {press};
  mech.hoverParticles = {hover};

  struct Case {
    const char* name;
    bool interactable;
    bool hoverOn;
    bool hoverShown;
  };
  // Hover particles need both the hover switch and an interactable button. The last case leaves
  // the switch on to show that it is not enough alone.
  const std::vector<Case> cases = {
      {"hover off", true, false, false},
      {"hover on", true, true, true},
      {"not interactable", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A click leaves these particles shown, so without the reset a later case would pass on the
    // result of the one before.
    press.SetActive(false);
    mech.Btn()->SetInteractable(c.interactable);
    mech.SetActiveHover(c.hoverOn);
    events->InjectPointerMove(150, 150);
    Frames(1);
    EXPECT_EQ(hover.ActiveSelf(), c.hoverShown);
    // A click plays and shows the press particles whether or not the
    // button can be used.
    events->InjectClick(150, 150);
    Frames(3);  // the clip loads in a frame
    EXPECT_TRUE(press.ActiveSelf());
    EXPECT_EQ(Played(MechButton::kClickSound), 1);
    // This point lies outside the target, so the pointer leaves it and the hover particles go
    // away.
    events->InjectPointerMove(900, 900);
    Frames(1);
    EXPECT_FALSE(hover.ActiveSelf());
    // 20 frames of 0.05 s make one second. Without the wait, the sound of this case could still be
    // counted by Played in the next.
    Frames(20);  // the 0.5 s clip ends and frees the source
  }
}

TEST_F(ButtonsTest, MechButtonParticleGroups) {
  platform::GameObject& object = MakeTarget("Shop", 100, 100);
  auto& mech = object.AddComponent<MechButton>();
  platform::GameObject& def = MakeParticle("default", false);
  platform::GameObject& appear = MakeParticle("appear", false);
  // The press and hover objects start active, so that the checks after SetDisableAllFx can tell a
  // group that was hidden from one that was left alone.
  platform::GameObject& press = MakeParticle("press", true);
  platform::GameObject& hover = MakeParticle("hover", true);
  platform::GameObject& gone = MakeParticle("gone", false);
  mech.defaultParticles = {def, gone};
  mech.appearParticles = {appear};
  mech.pressParticles = {press};
  mech.hoverParticles = {hover};
  platform::DestroyImmediate(gone);  // a destroyed entry is skipped

  // This call also turns the hover switch on, as IsActiveHover shows.
  mech.SetDefaultParticleActive(true);
  EXPECT_TRUE(def.ActiveSelf());
  EXPECT_TRUE(mech.IsActiveHover());
  mech.EnableAppearParticle();
  EXPECT_TRUE(appear.ActiveSelf());

  // Hides the default, appear and press groups. For hover it clears only the switch: an object
  // already shown stays active.
  mech.SetDisableAllFx();
  EXPECT_FALSE(def.ActiveSelf());
  EXPECT_FALSE(appear.ActiveSelf());
  EXPECT_FALSE(press.ActiveSelf());
  EXPECT_TRUE(hover.ActiveSelf());
  EXPECT_FALSE(mech.IsActiveHover());
}

TEST_F(ButtonsTest, PointerEventPlaysOnEnterAndMissingNamesAreLogged) {
  platform::GameObject& object = MakeTarget("Hint", 100, 100);
  auto& sfx = object.AddComponent<MechPointerEvent>();
  // The conversion moves the clip's name into sfxName and then clears obj, so the name alone is
  // left to choose the sound.
  sfx.obj = std::make_shared<platform::AudioClip>("hover_blip", 0.5);
  sfx.ConvertClipToString();
  EXPECT_EQ(sfx.sfxName, "hover_blip");
  EXPECT_EQ(sfx.obj, nullptr);
  sfx.ConvertClipToString();  // nothing picked: the name stays
  EXPECT_EQ(sfx.sfxName, "hover_blip");

  // Entering the target is enough to play the sound; no click is sent.
  events->InjectPointerMove(150, 150);
  Frames(3);
  EXPECT_EQ(Played("hover_blip"), 1);

  sfx.sfxName.clear();
  // Emptied first so that the single entry expected below comes from OnPlaySfx. With no name to
  // play, it logs an error that starts with the object's name.
  platform::LogConsole::Instance().Clear();
  sfx.OnPlaySfx();
  const auto entries = platform::LogConsole::Instance().Entries();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].kind, platform::LogKind::Error);
  EXPECT_EQ(entries[0].text, "Hint missing sfx");
}

}  // namespace
}  // namespace corbelin
