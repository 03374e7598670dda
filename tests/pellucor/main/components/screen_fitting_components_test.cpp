// The scene components that fit objects to the screen, swing one on an arc
// and play an audio source under the player's sound and music settings.

#include <memory>

#include <gtest/gtest.h>

#include "corbelin/models/sound_setting.h"
#include "corbelin/screenflow/screen_flow_fixture.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "pellucor/main/components/audio_service_manager.h"
#include "pellucor/main/components/move_around_target_anim_2d_helper.h"
#include "pellucor/main/components/scale_with_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/core/device.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {
namespace {

// Gives each test its own engine on a manual clock, so time moves only when a test steps it. The
// screen size is static state outside the engine; the destructor puts back 1080 x 1920 for the
// tests that follow.
class ScreenFitTest : public ::testing::Test {
 protected:
  ~ScreenFitTest() override { platform::Device::SetScreenSize(1080, 1920); }
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

TEST_F(ScreenFitTest, ScaleFollowsTheSideTheOrientationNames) {
  struct Case {
    ScreenOrientation orientation;
    int width, height;
    glm::ivec2 reference;
    float scale;
  };
  // In the first three rows both sides give 1.5, for example 1080 / 720 and 1920 / 1280. The last
  // row tells them apart: the width would give 1080 / 720 = 1.5, the height gives 1920 / 960 = 2,
  // so Auto on a tall screen goes by height.
  const Case cases[] = {
      {ScreenOrientation::Portrait, 1080, 1920, {720, 1280}, 1.5F},
      {ScreenOrientation::Landscape, 1080, 1920, {720, 1280}, 1.5F},
      {ScreenOrientation::Auto, 1920, 1080, {1280, 720}, 1.5F},
      {ScreenOrientation::Auto, 1080, 1920, {720, 960}, 2.0F},
  };
  for (const Case& c : cases) {
    platform::Device::SetScreenSize(c.width, c.height);
    platform::GameObject& object = platform::GameObject::Create("Scaled");
    // The object stays inactive while the fields are set, because the scaler does its work on
    // activation. Added to an active object, it would scale with its default fields.
    object.SetActive(false);
    auto& scaler = object.AddComponent<ScaleWithScreen>();
    scaler.screenOrientation = c.orientation;
    scaler.rootScreenSize = c.reference;
    object.SetActive(true);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(c.scale))
        << static_cast<int>(c.orientation) << " on " << c.width << " x " << c.height;
  }
  platform::GameObject& object = platform::GameObject::Create("Bad");
  auto& scaler = object.AddComponent<ScaleWithScreen>();
  // A value outside the enum must be refused with an exception, not fall through to some default
  // side.
  scaler.screenOrientation = static_cast<ScreenOrientation>(7);
  EXPECT_THROW(scaler.Scale(), std::out_of_range);
}

TEST_F(ScreenFitTest, RectStretchCoversTheScreen) {
  platform::Device::SetScreenSize(1080, 2340);
  platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("Stretch");
  auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
  // An offset other than zero, so that the check for (0, 0) proves the component resets it.
  rect.SetAnchoredPosition({5, 5});
  object.AddComponent<RectStretchWithScreenSize>();
  EXPECT_EQ(rect.AnchorMin(), glm::vec2(0, 0));
  EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
  EXPECT_EQ(rect.SizeDelta(), glm::vec2(1080, 2340));
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 0));
}

TEST_F(ScreenFitTest, PingPongTurnsBackAtTheBoundsOfTheSwing) {
  engine.loop.SetFixedDeltaTime(0);
  platform::GameObject& centre = platform::GameObject::Create("Centre");
  platform::GameObject& moved = platform::GameObject::Create("Moved");
  // As a child of the centre, the moved object's local position is its offset from the centre,
  // which the radius checks below rely on.
  moved.GetTransform().SetParent(&centre.GetTransform(), false);
  centre.SetActive(false);
  auto& swing = centre.AddComponent<MoveAroundTargetAnim2DHelper>();
  swing.moveObj = &moved.GetTransform();
  // The start angle is copied into range as it stands, yet the bounds are compared with range x 2
  // pi. A range of 1 is therefore an angle of about 6.28, already above endAngle.
  swing.startAngle = 1.0F;  // compared with range x 2 pi
  swing.endAngle = 2.0F;
  swing.radius = 2.0F;
  swing.speed = 0.1F;
  centre.SetActive(true);
  EXPECT_EQ(swing.range, 1.0F) << "starts at startAngle";
  EXPECT_EQ(swing.timeMultiply, -1.0F) << "counter-clockwise";
  // One step moves range by speed x time = 0.1 x 0.5 = 0.05.
  engine.loop.Step(0.5);
  // Angle 2 pi is above endAngle: it turns (stays at -1) and moves down.
  EXPECT_NEAR(swing.range, 0.95F, 1e-5);
  const float angle = swing.Angle();
  // The point lies at (-cos, sin) x radius, so x is mirrored against the usual circle. Angle() is
  // read after the step because the position belongs to the new range.
  EXPECT_NEAR(moved.GetTransform().LocalPosition().x, -std::cos(angle) * 2.0F, 1e-5);
  EXPECT_NEAR(moved.GetTransform().LocalPosition().y, std::sin(angle) * 2.0F, 1e-5);
  swing.range = 0.1F;  // angle about 0.63, below startAngle
  // The turn comes before the move within the same step: 0.1 + 0.05 = 0.15. Moving first would
  // have given 0.05.
  engine.loop.Step(0.5);
  EXPECT_EQ(swing.timeMultiply, 1.0F);
  EXPECT_NEAR(swing.range, 0.15F, 1e-5);
}

// [SECTION] Audio under the settings

class AudioServiceManagerTest : public corbelin::testing::ScreenFlowTest {
 protected:
  AudioServiceManagerTest() {
    settings = std::make_shared<halvane::HalvaneSettingDataController>(
        std::make_shared<halvane::HalvaneUserSettingData>(), std::make_shared<corbelin::SoundSetting>());
  }
  // Builds an audio object whose settings and service are assigned by hand while it is inactive,
  // so that they are in place when activation starts the component. Each call overwrites `source`;
  // a test that places two objects must copy the pointer after each call.
  AudioServiceManager& Place(AudioType type, bool playOnAwake = true) {
    platform::GameObject& object = platform::GameObject::Create("Audio");
    object.SetActive(false);
    source = &object.AddComponent<platform::AudioSource>();
    auto& placed = object.AddComponent<AudioServiceManager>();
    placed.audioType = type;
    placed.playOnAwake = playOnAwake;
    placed.settingDataController = settings;
    placed.audioService = audio;
    object.SetActive(true);
    return placed;
  }
  std::shared_ptr<halvane::HalvaneSettingDataController> settings;
  platform::AudioSource* source = nullptr;
};

TEST_F(AudioServiceManagerTest, SettingsMuteTheirOwnTypeAtTheNextLateFrame) {
  AudioServiceManager& music = Place(AudioType::Background);
  platform::AudioSource* musicSource = source;
  AudioServiceManager& sfx = Place(AudioType::Sfx);
  platform::AudioSource* sfxSource = source;
  engine.loop.Step(0.02);
  EXPECT_TRUE(musicSource->Loop()) << "background always loops";
  EXPECT_FALSE(sfxSource->Loop());
  EXPECT_FALSE(musicSource->Mute());
  EXPECT_FALSE(sfxSource->Mute());

  // The setting is a toggle, and both start switched on, as the unmuted sources above show. The
  // source follows only when the next frame is stepped, so each change needs a Step before its
  // check.
  settings->SetMusicOnOff();
  engine.loop.Step(0.02);
  EXPECT_TRUE(musicSource->Mute());
  EXPECT_FALSE(sfxSource->Mute());
  settings->SetSoundOnOff();
  engine.loop.Step(0.02);
  EXPECT_TRUE(sfxSource->Mute());
  (void)music;
  (void)sfx;
}

TEST_F(AudioServiceManagerTest, BackgroundStopsTheAppMusicBeforePlaying) {
  int stops = 0;
  class CountingAudio : public corbelin::testing::RecordingAudioService {
   public:
    explicit CountingAudio(int& stops) : stops_(stops) {}
    void StopAllPlayList() override { ++stops_; }

   private:
    int& stops_;
  };
  // Must come before Place(), which hands the current `audio` to the component; a service swapped
  // in later would count nothing.
  audio = std::make_shared<CountingAudio>(stops);
  Place(AudioType::Sfx);
  engine.loop.Step(0.02);
  EXPECT_EQ(stops, 0);
  Place(AudioType::Background);
  engine.loop.Step(0.02);
  EXPECT_EQ(stops, 1);
  // The count staying at 1 shows two things: a background source that does not play on awake
  // leaves the app music alone, and the one placed earlier does not stop it again on later frames.
  Place(AudioType::Background, false);
  engine.loop.Step(0.02);
  EXPECT_EQ(stops, 1) << "not played on awake";
}

}  // namespace
}  // namespace pellucor
