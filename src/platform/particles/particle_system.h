#pragma once
// Particle effects, as far as game code sees them: an effect plays for its
// duration and then stops by itself (unless it loops), in scaled game time,
// so a paused game holds it. Nothing is drawn here; a renderer would read
// the state.
//
//   Play       starts from time 0; a playing effect goes on.
//   Stop       stops and rewinds.
//   end        a non-looping effect stops at its duration; a looping one
//              starts its next cycle.
// With playOnAwake the effect plays each time its object becomes active (a
// pooled copy plays again when it is spawned again). An effect switched off
// stops. Time counts from the frame after Play.
//
// ParticleSystem is an effect in the world; UIParticle is one drawn on the
// UI canvas. They are separate kinds: looking one up never finds the other.

#include <cstdint>

#include "platform/core/color.h"
#include "platform/scene/game_object.h"

namespace platform {

class FrameLoop;

// The playback both kinds of effect share.
class ParticleEmitter : public Behaviour {
 public:
  // The settings of the effect's main module.
  struct MainModule {
    double duration = 5.0;  // seconds of one cycle
    bool loop = false;
    bool playOnAwake = true;
  };

  MainModule& Main() { return main_; }
  const MainModule& Main() const { return main_; }
  double Duration() const { return main_.duration; }

  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsStopped() const { return !playing_; }
  // Seconds into the current cycle.
  double Time() const { return time_; }

 protected:
  ParticleEmitter() = default;
  ParticleEmitter(const ParticleEmitter& other) : Behaviour(other), main_(other.main_) {}

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  MainModule main_;
  bool playing_ = false;
  double time_ = 0;
  std::int64_t playFrame_ = -1;
  FrameLoop* loop_ = nullptr;
};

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

class ParticleSystem : public Cloneable<ParticleSystem, ParticleEmitter> {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem&) = default;

  // [SECTION] The particles' start settings and the emission switch
  const MinMaxGradient& StartColor() const { return startColor_; }
  void SetStartColor(const MinMaxGradient& color) { startColor_ = color; }
  float StartSizeMultiplier() const { return startSizeMultiplier_; }
  void SetStartSizeMultiplier(float multiplier) { startSizeMultiplier_ = multiplier; }
  // The colour of each particle over its life, and of its trail along it.
  const MinMaxGradient& ColorOverLifetime() const { return colorOverLifetime_; }
  void SetColorOverLifetime(const MinMaxGradient& color) { colorOverLifetime_ = color; }
  const MinMaxGradient& TrailColorOverTrail() const { return trailColorOverTrail_; }
  void SetTrailColorOverTrail(const MinMaxGradient& color) { trailColorOverTrail_ = color; }

  // Whether a playing effect gives off particles (on by default).
  bool EmissionEnabled() const { return emissionEnabled_; }
  void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }

  // Removes the live particles of this effect and, with children, of every
  // effect on the objects below it; playing goes on. The particles are not
  // modelled: each effect counts how often it was cleared.
  void Clear(bool withChildren = true);
  int ClearCount() const { return clearCount_; }

 private:
  MinMaxGradient startColor_;
  MinMaxGradient colorOverLifetime_;
  MinMaxGradient trailColorOverTrail_;
  float startSizeMultiplier_ = 1.0F;
  bool emissionEnabled_ = true;
  int clearCount_ = 0;
};

class UIParticle : public Cloneable<UIParticle, ParticleEmitter> {
 public:
  UIParticle() = default;
  UIParticle(const UIParticle&) = default;
};

}  // namespace platform
