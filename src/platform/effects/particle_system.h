#pragma once
// A particle emitter stand-in: no particles are drawn, but the emitter keeps
// the state code relies on, stepped by the frame loop's scaled time in its
// Update: playing or not, emission on or off, the live particle count (each
// particle lives StartLifetime seconds), and the start settings (colour,
// size multiplier).
//
// A non-looping emitter emits for Duration seconds after Play; it stops
// playing once that time is over and its last particle has died. With
// PlayOnAwake (the default) it starts playing whenever its object becomes
// active. Settings are plain fields of the stand-in; a template sets them.

#include <deque>

#include "platform/core/color.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/component.h"

namespace platform {

// A colour setting that is one colour or a random pick between two.
struct MinMaxGradient {
  enum class Mode { Color, TwoColors };
  Mode mode = Mode::Color;
  Color colorMin = Color::White();
  Color colorMax = Color::White();

  static MinMaxGradient Constant(const Color& color) { return {Mode::Color, color, color}; }
  // The one colour (the upper one for two colours).
  const Color& GetColor() const { return colorMax; }
};

class ParticleSystem : public Cloneable<ParticleSystem> {
 public:
  // [SECTION] Settings
  float duration = 1.0F;
  bool loop = false;
  bool playOnAwake = true;
  float startLifetime = 1.0F;
  float rateOverTime = 10.0F;  // particles a second while emitting
  int maxParticles = 1000;

  const MinMaxGradient& StartColor() const { return startColor_; }
  void SetStartColor(const MinMaxGradient& color) { startColor_ = color; }
  float StartSizeMultiplier() const { return startSizeMultiplier_; }
  void SetStartSizeMultiplier(float multiplier) { startSizeMultiplier_ = multiplier; }
  bool EmissionEnabled() const { return emissionEnabled_; }
  void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }

  // [SECTION] Playing
  // Starts (or keeps) playing from time 0; with children, every emitter
  // below the object too.
  void Play(bool withChildren = true);
  // Stops playing and emitting; live particles are kept (Clear drops them).
  void Stop(bool withChildren = true);
  // Removes every live particle (of the emitters below too, with children).
  void Clear(bool withChildren = true);
  bool IsPlaying() const { return isPlaying_; }
  // Playing, emission on, and within Duration (or looping).
  bool IsEmitting() const;
  int ParticleCount() const { return static_cast<int>(births_.size()); }
  // Seconds since the last Play.
  float Time() const { return time_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ForEachEmitter(bool withChildren, void (ParticleSystem::*action)());
  void PlaySelf();
  void StopSelf();
  void ClearSelf();

  MinMaxGradient startColor_;
  float startSizeMultiplier_ = 1.0F;
  bool emissionEnabled_ = true;
  bool isPlaying_ = false;
  float time_ = 0.0F;
  float emitDebt_ = 0.0F;
  float age_ = 0.0F;          // seconds the emitter has been updated
  std::deque<float> births_;  // age_ at the birth of each live particle
};

// The renderer of a particle emitter (sorting and mask settings).
class ParticleSystemRenderer : public Cloneable<ParticleSystemRenderer, Renderer> {};

}  // namespace platform
