#pragma once
// A stepped frame loop with a manual clock and a scene manager on it, plus a
// component that records its life-cycle calls.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"

namespace platform::testing {

using CallLog = std::vector<std::string>;

// Fixed steps are off unless a test turns them on, so that frames of 1/60 s
// give exactly one Update each and nothing else.
struct SceneFixture {
  SceneFixture() {
    LogConsole::Instance().Clear();
    loop.SetFixedDeltaTime(0);
  }
  CallLog log;  // outlives the manager: teardown hooks still write to it
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  FrameLoop loop{clock};
  SceneManager scenes{loop};
  void Frame() { loop.Step(1.0 / 60); }
};

// Writes "<tag>:<Hook>" for every hook into a shared log.
class Probe : public Cloneable<Probe> {
 public:
  Probe(CallLog* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int updates = 0;

 protected:
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update() override {
    ++updates;
    Write("Update");
  }
  void LateUpdate() override { Write("LateUpdate"); }
  void FixedUpdate() override { Write("FixedUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }

 private:
  void Write(const char* hook) {
    if (log_) log_->push_back(tag_ + ":" + hook);
  }
  CallLog* log_;
  std::string tag_;
};

}  // namespace platform::testing
