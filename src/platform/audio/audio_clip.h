#pragma once
// An audio clip asset: a name and a length. The stand-in keeps no samples;
// the length is all that playback needs (a one-shot ends after it). Clips are
// Objects so that a source holding one by handle hears silence, not garbage,
// once the asset is released.

#include <string>

#include "platform/scene/object.h"

namespace platform {

class AudioClip : public Object {
 public:
  // A negative or NaN length counts as 0.
  AudioClip(std::string name, double lengthSeconds);

  const std::string& Name() const { return name_; }
  // Seconds of sound in the clip, never negative.
  double Length() const { return length_; }

 private:
  std::string name_;
  double length_;
};

}  // namespace platform
