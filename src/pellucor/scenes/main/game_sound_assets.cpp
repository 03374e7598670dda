#include "pellucor/scenes/main/game_sound_assets.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "pellucor/extensions/static_value/static_value.h"
#include "platform/audio/audio_clip.h"

namespace pellucor {

namespace {

// Silent stand-ins: a short one-shot, and a longer loop for the music.
constexpr double kSoundSeconds = 1.0;
constexpr double kMusicSeconds = 30.0;

constexpr std::array<std::string_view, 13> kSoundKeys{
    SoundId::BgSound,    SoundId::ClickButton, SoundId::IncorrectAnswer, SoundId::CorrectAnswer, SoundId::BadCat,
    SoundId::GoodCat,    SoundId::ConfettiSfx, SoundId::ShowResult,      SoundId::UpgradeSfx,    SoundId::EndDIYStep,
    SoundId::EndDIY,     SoundId::ChewFood,    SoundId::MixFood};

// Sounds the game's views name beyond its own ids: the daily-reward popup's
// claim (played as its coins fly).
constexpr std::array<std::string_view, 1> kViewSoundKeys{"claim_reward"};

}  // namespace

void RegisterGameSoundAssets(platform::AssetSystem& assets) {
  for (std::string_view view : kSoundKeys) {
    const std::string key(view);
    if (assets.IsKnownKey(key)) continue;
    const double seconds = view == SoundId::BgSound ? kMusicSeconds : kSoundSeconds;
    assets.RegisterAsset(key, std::make_shared<platform::AudioClip>(key, seconds));
  }
  for (std::string_view view : kViewSoundKeys) {
    const std::string key(view);
    if (!assets.IsKnownKey(key)) assets.RegisterAsset(key, std::make_shared<platform::AudioClip>(key, kSoundSeconds));
  }
}

}  // namespace pellucor
