/*
 * Settles a clip's length once, at construction; NaN needs its own test because NaN < 0 is false.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <utility>

namespace platform {

AudioClip::AudioClip(std::string name, double lengthSeconds)
    : name_(std::move(name)),
      length_(std::isnan(lengthSeconds) || lengthSeconds < 0 ? 0.0 : lengthSeconds) {}

}  // namespace platform
