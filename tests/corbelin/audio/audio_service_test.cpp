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
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "platform/assets/asset_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_playback.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"
#include "support/log_services.h"

namespace corbelin {
namespace {

using platform::AudioSource;
using platform::PlayingSound;

// A service whose volume hooks are overridden, to see they are reached by
// dispatch.
class CountingAudioService : public AudioService {
 public:
  using AudioService::AudioService;
  void SetMusicValue(float value) override {
    musicValues.push_back(value);
    AudioService::SetMusicValue(value);
  }
  void SetSoundValue(float value) override {
    soundValues.push_back(value);
    AudioService::SetSoundValue(value);
  }
  std::vector<float> musicValues;
  std::vector<float> soundValues;
};

// The scene, asset system and audio output of one test, a pool of three
// audio sources made before the first sound (as the loading screen does), and
// the service on top. Clips: "click" 0.5 s, "whoosh" 1 s, "mixing" and the
// music "menu", "forest" 100 s each. Loads complete one frame after they are
// asked for.
class AudioServiceTest : public ::testing::Test {
 protected:
  AudioServiceTest() : AudioServiceTest(true) {}
  explicit AudioServiceTest(bool withPool) {
    platform::LogConsole::Instance().Clear();
    loop.SetFixedDeltaTime(0);
    RegisterFoundationAudioAssets(assets);
    for (auto [key, seconds] : std::vector<std::pair<std::string, double>>{
             {"click", 0.5}, {"whoosh", 1}, {"mixing", 100}, {"menu", 100}, {"forest", 100}}) {
      assets.RegisterAsset(key, std::make_shared<platform::AudioClip>(key, seconds));
    }
    signalBus->DeclareSignal<UserDataLoadedSignal>();
    service->Initialize();
    if (withPool) pools->CreatePool(std::string(AudioService::AudioSourceKey), 3).Forget();
    Frames(2);
  }
  ~AudioServiceTest() override { service->Dispose(); }

  // Frames of 0.25 s keep the clip arithmetic exact.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop.Step(0.25);
  }

  // Pooled sources handed out now (active), and all that the pool made.
  int SpawnedSources() const {
    return static_cast<int>(scenes.FindObjectsOfType<AudioSource>().size());
  }
  int AllSources() const {
    return static_cast<int>(scenes.FindObjectsOfType<AudioSource>(true).size());
  }
  std::vector<std::string> Heard() const {
    std::vector<std::string> clips;
    for (const PlayingSound& sound : device.Audible()) clips.push_back(sound.clipName);
    return clips;
  }
  const PlayingSound* Find(const std::string& clip) const {
    playing_ = device.Playing();
    auto it = std::find_if(playing_.begin(), playing_.end(),
                           [&](const PlayingSound& sound) { return sound.clipName == clip; });
    return it == playing_.end() ? nullptr : &*it;
  }
  std::vector<std::string> Unhandled() const { return platform::LogConsole::Instance().Unhandled(); }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::FrameLoop loop{clock};
  platform::SceneManager scenes{loop};
  platform::AssetSystem assets{loop, scenes};
  platform::AudioDevice device{loop};
  platform::AudioPlayback playback{device};
  std::shared_ptr<platform::SignalBus> signalBus = std::make_shared<platform::SignalBus>();
  std::shared_ptr<SoundSetting> soundSetting = std::make_shared<SoundSetting>();
  std::shared_ptr<test_support::RecordingLogService> logService = std::make_shared<test_support::RecordingLogService>();
  std::shared_ptr<GameAssets> gameAssets = std::make_shared<GameAssets>();
  std::shared_ptr<ObjectPoolManager> pools = std::make_shared<ObjectPoolManager>(gameAssets);
  std::shared_ptr<CountingAudioService> service =
      std::make_shared<CountingAudioService>(signalBus, soundSetting, gameAssets, pools, logService);

 private:
  mutable std::vector<PlayingSound> playing_;
};

TEST_F(AudioServiceTest, InstanceIsTheLatestServiceAlive) {
  EXPECT_EQ(AudioService::Instance(), service.get());
  {
    AudioService newer(signalBus, soundSetting, gameAssets, pools, logService);
    EXPECT_EQ(AudioService::Instance(), &newer);
  }
  EXPECT_EQ(AudioService::Instance(), nullptr);
}

TEST_F(AudioServiceTest, ContainerMakesItUnderItsInterfacesOnlyAndRunsItsHooks) {
  service->Dispose();  // only the container's service listens from here on
  platform::DiContainer container;
  container.Bind<platform::SignalBus, platform::SignalSink>().FromInstance(signalBus);
  container.Bind<SoundSetting>().FromInstance(soundSetting);
  container.Bind<IGameAssets>().FromInstance(gameAssets);
  container.Bind<ObjectPoolManager>().FromInstance(pools);
  container.Bind<ILogService>().FromInstance(std::static_pointer_cast<ILogService>(logService));
  container.BindInterfacesTo<AudioService>().AsSingle().NonLazy();
  container.FinishInstall();

  std::shared_ptr<IAudioService> made = container.Resolve<IAudioService>();
  EXPECT_EQ(AudioService::Instance(), dynamic_cast<AudioService*>(made.get()));
  EXPECT_FALSE(container.HasBinding<AudioService>());

  soundSetting->MusicValue.SetValue(0.25f);
  signalBus->Fire<UserDataLoadedSignal>();  // Initialize subscribed to it
  EXPECT_FLOAT_EQ(playback.MusicVolume(), 0.25f);
  container.Dispose();  // Dispose ended the link
  soundSetting->MusicValue.SetValue(0.75f);
  EXPECT_FLOAT_EQ(playback.MusicVolume(), 0.25f);
}

// [SECTION] Volumes

TEST_F(AudioServiceTest, StoredVolumesReachThePackageOnlyOnceUserDataHasLoaded) {
  soundSetting->MusicValue.SetValue(0.3f);
  soundSetting->SoundValue.SetValue(0.6f);
  EXPECT_FLOAT_EQ(playback.MusicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(playback.SoundVolume(), 1.0f);
  EXPECT_TRUE(service->musicValues.empty());

  signalBus->Fire<UserDataLoadedSignal>();
  EXPECT_FLOAT_EQ(playback.MusicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(playback.SoundVolume(), 0.6f);

  soundSetting->MusicValue.SetValue(0.1f);
  soundSetting->SoundValue.SetValue(0.2f);
  EXPECT_FLOAT_EQ(playback.MusicVolume(), 0.1f);
  EXPECT_FLOAT_EQ(playback.SoundVolume(), 0.2f);
  // Every change went through the overridable hooks.
  EXPECT_EQ(service->musicValues.back(), 0.1f);
  EXPECT_EQ(service->soundValues.back(), 0.2f);

  // The mute flags are not this service's business.
  soundSetting->MuteMusic.SetValue(true);
  soundSetting->MasterVolume.SetValue(false);
  EXPECT_FLOAT_EQ(playback.MusicVolume(), 0.1f);

  // A second signal links once, not twice.
  signalBus->Fire<UserDataLoadedSignal>();
  service->musicValues.clear();
  soundSetting->MusicValue.SetValue(0.4f);
  EXPECT_EQ(service->musicValues, std::vector<float>{0.4f});

  service->Dispose();
  soundSetting->MusicValue.SetValue(0.9f);
  signalBus->Fire<UserDataLoadedSignal>();
  EXPECT_FLOAT_EQ(playback.MusicVolume(), 0.4f);
}

TEST_F(AudioServiceTest, WhatIsHeardIsTheScaleTimesTheStoredVolume) {
  soundSetting->MusicValue.SetValue(0.5f);
  soundSetting->SoundValue.SetValue(0.4f);
  signalBus->Fire<UserDataLoadedSignal>();

  service->PlaySound("mixing", true, 0.5f, 0);
  service->PlayPlayList("menu", false, 0.8f, 0);
  service->PlaySound("click", false, 0.1f, 0);  // a one-shot ignores the scale
  Frames(1);
  ASSERT_NE(Find("mixing"), nullptr);
  ASSERT_NE(Find("menu"), nullptr);
  ASSERT_NE(Find("click"), nullptr);
  EXPECT_FLOAT_EQ(Find("mixing")->volume, 0.2f);
  EXPECT_FLOAT_EQ(Find("menu")->volume, 0.4f);
  EXPECT_FLOAT_EQ(Find("click")->volume, 0.4f);

  // A later change of the stored volumes reaches what plays.
  soundSetting->SoundValue.SetValue(1.0f);
  soundSetting->MusicValue.SetValue(0.0f);
  EXPECT_FLOAT_EQ(Find("mixing")->volume, 0.5f);
  EXPECT_FLOAT_EQ(Find("menu")->volume, 0.0f);
}

TEST_F(AudioServiceTest, TakenSourcesStartFromVolumeOneAndNoClip) {
  service->PlaySound("mixing", true, 1, 0);
  Frames(1);
  platform::AudioSource* first = scenes.FindFirstObjectOfType<AudioSource>();
  ASSERT_NE(first, nullptr);
  first->SetVolume(0.1f);
  service->StopAllSound();
  EXPECT_EQ(SpawnedSources(), 0);
  service->PlaySound("whoosh");
  Frames(1);
  platform::AudioSource* again = scenes.FindFirstObjectOfType<AudioSource>();
  ASSERT_EQ(again, first);  // the most recently returned source is reused
  EXPECT_FLOAT_EQ(again->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(Find("whoosh")->volume, 1.0f);
}

// [SECTION] Sounds

TEST_F(AudioServiceTest, OneShotSourceGoesBackAfterTheClipsLengthOfGameTime) {
  struct Case {
    const char* what;
    double timeScale;
    bool stopEarly;
    int framesToReturn;  // after the frame in which it started
  };
  const std::vector<Case> cases = {
      {"plays out", 1, false, 2},
      {"silenced early, still back after its length", 1, true, 2},
      {"double speed", 2, false, 1},
  };
  for (const Case& c : cases) {
    loop.SetTimeScale(c.timeScale);
    service->PlaySound("click");
    EXPECT_EQ(SpawnedSources(), 0) << c.what;  // still loading
    Frames(1);
    ASSERT_EQ(SpawnedSources(), 1) << c.what;
    EXPECT_EQ(Heard(), std::vector<std::string>{"click"}) << c.what;
    if (c.stopEarly) {
      service->StopAllSound();
      EXPECT_TRUE(Heard().empty()) << c.what;
    }
    Frames(c.framesToReturn - 1);
    EXPECT_EQ(SpawnedSources(), 1) << c.what;
    Frames(1);
    EXPECT_EQ(SpawnedSources(), 0) << c.what;
    gameAssets->ReleaseAsset("click");  // the next case loads it again
  }
  EXPECT_EQ(AllSources(), 3);
  EXPECT_TRUE(Unhandled().empty());
}

TEST_F(AudioServiceTest, TimeScaleZeroHoldsTheOneShotSource) {
  service->PlaySound("click");
  Frames(1);
  loop.SetTimeScale(0);
  Frames(20);
  EXPECT_TRUE(Heard().empty());     // the clip itself has played out in real time
  EXPECT_EQ(SpawnedSources(), 1);   // but its source waits for game time
  loop.SetTimeScale(1);
  Frames(2);
  EXPECT_EQ(SpawnedSources(), 0);
}

TEST_F(AudioServiceTest, LoopPlaysUntilStopAllSoundAndOnlyOncePerName) {
  service->PlaySound("mixing", true, 1, 1);
  Frames(1);
  ASSERT_EQ(SpawnedSources(), 1);
  Frames(40);  // well past the one-shot rule: a loop is not returned by time
  EXPECT_EQ(SpawnedSources(), 1);
  ASSERT_NE(Find("mixing"), nullptr);
  EXPECT_TRUE(Find("mixing")->loop);

  service->PlaySound("mixing", true, 1, 1);
  Frames(1);
  EXPECT_EQ(SpawnedSources(), 1);
  EXPECT_EQ(logService->Texts("warning"),
            std::vector<std::string>{
                "You already played  looping - mixing!!!!, do you want to play it again?"});
  EXPECT_EQ(device.Playing().size(), 1u);

  service->StopAllSound();
  EXPECT_EQ(SpawnedSources(), 0);
  EXPECT_TRUE(device.Playing().empty());
  // Stopped, the name may loop again.
  service->PlaySound("mixing", true, 1, 1);
  Frames(1);
  EXPECT_EQ(SpawnedSources(), 1);
  EXPECT_EQ(logService->Texts("warning").size(), 1u);
}

TEST_F(AudioServiceTest, StopAllSoundKeepsTheMusicAndStopAllEndsIt) {
  service->PlayPlayList("menu");
  service->PlaySound("mixing", true);
  service->PlaySound("whoosh");
  Frames(1);
  ASSERT_EQ(SpawnedSources(), 3);

  service->StopAllSound();
  EXPECT_EQ(Heard(), std::vector<std::string>{"menu"});
  EXPECT_EQ(SpawnedSources(), 2);  // the one-shot's source waits out its clip
  ASSERT_TRUE(service->MusicAudioSource());

  service->StopAll();
  EXPECT_TRUE(Heard().empty());
  EXPECT_FALSE(service->MusicAudioSource());
  EXPECT_EQ(SpawnedSources(), 1);
  Frames(4);
  EXPECT_EQ(SpawnedSources(), 0);
  // Stopping with nothing playing changes nothing.
  service->StopAll();
  service->StopPlayList();
  EXPECT_TRUE(Unhandled().empty());
}

TEST_F(AudioServiceTest, SoundOnTheSendersOwnSourceTakesNothingFromThePool) {
  platform::GameObject& button = platform::GameObject::Create("Button");
  AudioSource& own = button.AddComponent<AudioSource>();
  service->PlaySound("click", &own);  // a pointer is a sender, not a loop flag
  Frames(1);
  EXPECT_EQ(SpawnedSources(), 1);  // the button's own source, no pooled one
  ASSERT_NE(Find("click"), nullptr);
  EXPECT_EQ(Find("click")->sourceName, "Button");
  EXPECT_TRUE(Find("click")->oneShot);

  // A sender gone before the clip has loaded hears nothing and breaks nothing.
  service->PlaySound("whoosh", platform::ObjectRef<AudioSource>(own));
  platform::DestroyImmediate(button);
  Frames(1);
  EXPECT_EQ(Find("whoosh"), nullptr);
  EXPECT_TRUE(Unhandled().empty());
}

TEST_F(AudioServiceTest, FailedClipLoadPlaysNothingAndIsReportedAsUnhandled) {
  assets.FailKey("whoosh", "no such clip");
  service->PlaySound("whoosh");
  service->PlaySound("whoosh", true);
  service->PlayPlayList("whoosh");
  Frames(2);
  EXPECT_TRUE(device.Playing().empty());
  EXPECT_EQ(SpawnedSources(), 0);
  EXPECT_EQ(Unhandled().size(), 3u);
  // An unknown key fares the same.
  service->PlaySound("nothing-here");
  Frames(2);
  EXPECT_EQ(Unhandled().size(), 4u);
}

// [SECTION] Music

TEST_F(AudioServiceTest, NewPlaylistStopsTheOldMusicBeforeItsClipLoads) {
  for (bool random : {false, true}) {
    service->PlayPlayList("menu", random);
    Frames(1);
    platform::ObjectRef<AudioSource> first = service->MusicAudioSource();
    ASSERT_TRUE(first) << random;
    EXPECT_EQ(Heard(), std::vector<std::string>{"menu"}) << random;

    service->PlayPlayList("forest", random);
    EXPECT_FALSE(first->IsActiveAndEnabled()) << random;  // back in the pool
    EXPECT_FALSE(service->MusicAudioSource()) << random;
    EXPECT_TRUE(Heard().empty()) << random;
    Frames(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"forest"}) << random;
    EXPECT_TRUE(Find("forest")->loop) << random;
    EXPECT_EQ(SpawnedSources(), 1) << random;
    service->StopAllPlayList();
    EXPECT_EQ(SpawnedSources(), 0) << random;
    gameAssets->ReleaseAsset("menu");
    gameAssets->ReleaseAsset("forest");
  }
}

TEST_F(AudioServiceTest, OnlyTheNewestOfOverlappingMusicRequestsPlays) {
  struct Case {
    const char* what;
    int firstClipFrames;   // frames the first request's clip takes to load
    int secondClipFrames;
  };
  const std::vector<Case> cases = {
      {"the older finishes first", 1, 3},
      {"the older finishes last", 3, 1},
      {"both at once", 2, 2},
  };
  for (const Case& c : cases) {
    assets.DelayKey("menu", c.firstClipFrames);
    assets.DelayKey("forest", c.secondClipFrames);
    service->PlayPlayList("menu");
    service->PlayPlayList("forest");
    Frames(4);
    EXPECT_EQ(Heard(), std::vector<std::string>{"forest"}) << c.what;
    EXPECT_EQ(SpawnedSources(), 1) << c.what;
    ASSERT_TRUE(service->MusicAudioSource()) << c.what;
    EXPECT_EQ(service->MusicAudioSource()->Clip()->Name(), "forest") << c.what;
    service->StopPlayList();
    EXPECT_EQ(SpawnedSources(), 0) << c.what;
    EXPECT_TRUE(device.Playing().empty()) << c.what;
    gameAssets->ReleaseAsset("menu");
    gameAssets->ReleaseAsset("forest");
  }
  EXPECT_TRUE(Unhandled().empty());
}

// Before the loading screen has made the pool: the first source takes a load.
class AudioServiceWithoutPoolTest : public AudioServiceTest {
 protected:
  AudioServiceWithoutPoolTest() : AudioServiceTest(false) {}
};

TEST_F(AudioServiceWithoutPoolTest, OvertakenMusicWaitingForItsSourceHandsItBack) {
  // Both clips are loaded already; only the source is still to come.
  service->PlayPlayList("menu");
  service->PlayPlayList("forest");
  service->StopPlayList();
  Frames(1);
  ASSERT_EQ(AllSources(), 0);
  assets.DelayKey(std::string(AudioService::AudioSourceKey), 2);

  service->PlayPlayList("menu");    // waits for its source
  service->PlayPlayList("forest");  // and is overtaken meanwhile
  Frames(1);
  EXPECT_EQ(AllSources(), 0);
  Frames(2);
  EXPECT_EQ(Heard(), std::vector<std::string>{"forest"});
  EXPECT_EQ(SpawnedSources(), 1);
  EXPECT_EQ(service->MusicAudioSource()->Clip()->Name(), "forest");
  EXPECT_TRUE(Unhandled().empty());
}

TEST_F(AudioServiceTest, StopPlayListCancelsMusicStillLoading) {
  service->PlayPlayList("menu");
  service->StopPlayList();
  Frames(2);
  EXPECT_TRUE(device.Playing().empty());
  EXPECT_EQ(SpawnedSources(), 0);
  EXPECT_FALSE(service->MusicAudioSource());
}

TEST_F(AudioServiceTest, StopAllSoundCancelsLoopsStillLoading) {
  service->PlaySound("mixing", true);
  service->PlaySound("whoosh");  // a one-shot asked before the stop still plays
  service->StopAllSound();
  Frames(1);
  EXPECT_EQ(Heard(), std::vector<std::string>{"whoosh"});
  EXPECT_EQ(SpawnedSources(), 1);
  // Not remembered as looping: the next request plays without a warning.
  service->PlaySound("mixing", true);
  Frames(1);
  EXPECT_NE(Find("mixing"), nullptr);
  EXPECT_TRUE(logService->Texts("warning").empty());
}

TEST_F(AudioServiceTest, StopSoundStopsOnlyThatClipLoopingOrOneShot) {
  service->PlaySound("mixing", true);
  service->PlaySound("forest", true);
  service->PlaySound("whoosh");
  service->PlaySound("click");
  service->PlayPlayList("menu");
  Frames(1);
  service->StopSound("mixing");
  Frames(1);
  EXPECT_EQ(Find("mixing"), nullptr);
  EXPECT_NE(Find("forest"), nullptr);
  EXPECT_NE(Find("whoosh"), nullptr);
  service->StopSound("whoosh");
  Frames(1);
  EXPECT_EQ(Find("whoosh"), nullptr);
  EXPECT_NE(Find("forest"), nullptr);
  EXPECT_NE(Find("menu"), nullptr);
  // The stopped one-shot's source was returned at once, not twice later.
  Frames(8);
  EXPECT_TRUE(Unhandled().empty());

  // A loop of that name still loading does not start; the name may loop again later.
  service->PlaySound("mixing", true);
  service->StopSound("mixing");
  Frames(1);
  EXPECT_EQ(Find("mixing"), nullptr);
  service->PlaySound("mixing", true);
  Frames(1);
  EXPECT_NE(Find("mixing"), nullptr);
  EXPECT_TRUE(logService->Texts("warning").empty());
}

// [SECTION] Pause

TEST_F(AudioServiceTest, PauseEverythingHoldsAllAudioAndResumeRestoresIt) {
  service->PlayPlayList("menu");
  service->PlaySound("mixing", true);
  service->PlaySound("whoosh");
  Frames(1);
  ASSERT_EQ(device.Playing().size(), 3u);

  service->PauseEverything();
  EXPECT_TRUE(device.IsPaused());
  EXPECT_TRUE(Heard().empty());
  const double whooshAt = Find("whoosh")->time;
  Frames(2);
  EXPECT_DOUBLE_EQ(Find("whoosh")->time, whooshAt);
  // A sound started during the pause is held too, by the listener.
  service->PlaySound("click");
  Frames(1);
  EXPECT_TRUE(Heard().empty());

  service->ResumeEverything();
  EXPECT_FALSE(device.IsPaused());
  std::vector<std::string> heard = Heard();
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"click", "menu", "mixing", "whoosh"}));
}

}  // namespace
}  // namespace corbelin
