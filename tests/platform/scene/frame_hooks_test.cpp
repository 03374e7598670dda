// The manager walks only components whose class has the frame hook; these
// cases pin down that skipping changes nothing a component can observe.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace platform {
namespace {

using testing::CallLog;
using testing::SceneFixture;

class FrameHooksTest : public ::testing::Test, public SceneFixture {};

// Writes "<name>:<hook>" from the hooks it overrides (kept private, as
// component code often has them).
class Recorder : public Cloneable<Recorder> {
 public:
  explicit Recorder(CallLog* log) : log_(log) {}

 protected:
  void Write(const char* hook) { log_->push_back(Name() + ":" + hook); }

 private:
  CallLog* log_;
};

class LateOnly : public Cloneable<LateOnly, Recorder> {
 public:
  using Cloneable::Cloneable;

 private:
  void LateUpdate() override { Write("LateUpdate"); }
};

class FixedOnly : public Cloneable<FixedOnly, Recorder> {
 public:
  using Cloneable::Cloneable;

 private:
  void FixedUpdate() override { Write("FixedUpdate"); }
};

class StartOnly : public Cloneable<StartOnly, Recorder> {
 public:
  using Cloneable::Cloneable;

 private:
  void Start() override { Write("Start"); }
};

// Update comes from a base class; the class added declares no hook itself.
class UpdateBase : public Cloneable<UpdateBase, Recorder> {
 public:
  using Cloneable::Cloneable;

 protected:
  void Update() override { Write("Update"); }
};
class InheritsUpdate : public Cloneable<InheritsUpdate, UpdateBase> {
 public:
  using Cloneable::Cloneable;
};

class NoHooks : public Cloneable<NoHooks, Recorder> {
 public:
  using Cloneable::Cloneable;
};

TEST(FrameHooksOfTest, DetectsOverridesWhateverTheirAccessAndWhereverDeclared) {
  static_assert(FrameHooksOf::Mask<NoHooks>() == 0);
  static_assert(FrameHooksOf::Mask<Transform>() == 0);
  static_assert(FrameHooksOf::Mask<LateOnly>() == kLateUpdateHook);
  static_assert(FrameHooksOf::Mask<FixedOnly>() == kFixedUpdateHook);
  static_assert(FrameHooksOf::Mask<StartOnly>() == kStartHook);
  static_assert(FrameHooksOf::Mask<UpdateBase>() == kUpdateHook);
  static_assert(FrameHooksOf::Mask<InheritsUpdate>() == kUpdateHook);
  SUCCEED();
}

TEST_F(FrameHooksTest, EachHookReachesTheComponentsThatOverrideOnlyIt) {
  loop.SetFixedDeltaTime(0.02);
  GameObject& go = GameObject::Create("go");
  go.AddComponent<NoHooks>(&log);
  go.AddComponent<LateOnly>(&log);
  go.AddComponent<FixedOnly>(&log);
  go.AddComponent<StartOnly>(&log);
  go.AddComponent<InheritsUpdate>(&log);
  loop.Step(0.02);  // the fixed step runs before the first Start: skipped
  EXPECT_EQ(log, (CallLog{"go:Start", "go:Update", "go:LateUpdate"}));
  log.clear();
  loop.Step(0.02);
  EXPECT_EQ(log, (CallLog{"go:FixedUpdate", "go:Update", "go:LateUpdate"}));
}

TEST_F(FrameHooksTest, LateUpdateOnlyComponentFollowsEnableStateAndCloning) {
  GameObject& go = GameObject::Create("late");
  auto& late = go.AddComponent<LateOnly>(&log);
  Frame();
  EXPECT_EQ(log, (CallLog{"late:LateUpdate"}));
  log.clear();
  late.SetEnabled(false);
  Frame();
  EXPECT_TRUE(log.empty());
  late.SetEnabled(true);
  GameObject& copy = Instantiate(go);
  copy.SetName("copy");
  Frame();
  EXPECT_EQ(log, (CallLog{"late:LateUpdate", "copy:LateUpdate"}));
  log.clear();
  Destroy(go);
  Frame();  // the destroy lands at the end of this frame
  log.clear();
  Frame();
  EXPECT_EQ(log, (CallLog{"copy:LateUpdate"}));
}

// A clone made by hand from a constructor (not a copy): its class was never
// seen by AddComponent, so every hook must still be walked.
class HandCloned : public Behaviour {
 public:
  explicit HandCloned(CallLog* log) : log_(log) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<HandCloned>(log_); }

 protected:
  void Update() override { log_->push_back(Name() + ":Update"); }

 private:
  CallLog* log_;
};

TEST_F(FrameHooksTest, ComponentsOfUnknownClassAreStillUpdated) {
  GameObject& original = GameObject::CreateTemplate("hand");
  original.AddComponent<HandCloned>(&log);
  Instantiate(original).SetName("copy");
  Frame();
  EXPECT_EQ(log, (CallLog{"copy:Update"}));
}

// Switches others on from its Start, as set-up code does.
class Enabler : public Cloneable<Enabler, Recorder> {
 public:
  using Cloneable::Cloneable;
  std::vector<Behaviour*> others;

 private:
  void Start() override {
    Write("Start");
    for (Behaviour* other : others) other->SetEnabled(true);
  }
  void Update() override { Write("Update"); }
};

class Starter : public Cloneable<Starter, Recorder> {
 public:
  using Cloneable::Cloneable;

 private:
  void Start() override { Write("Start"); }
  void Update() override { Write("Update"); }
};

TEST_F(FrameHooksTest, StartsSwitchedOnDuringTheStartPassKeepCreationOrder) {
  // The enabler's Start switches on one component made before it and one made
  // after it: the later one is still reached in this start pass, the earlier
  // one was passed already and starts in the next frame.
  auto& earlier = GameObject::Create("earlier").AddComponent<Starter>(&log);
  earlier.SetEnabled(false);
  auto& enabler = GameObject::Create("enabler").AddComponent<Enabler>(&log);
  GameObject::Create("middle").AddComponent<Starter>(&log);
  auto& later = GameObject::Create("later").AddComponent<Starter>(&log);
  later.SetEnabled(false);
  enabler.others = {&earlier, &later};
  Frame();
  EXPECT_EQ(log, (CallLog{"enabler:Start", "middle:Start", "later:Start", "enabler:Update",
                          "middle:Update", "later:Update"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (CallLog{"earlier:Start", "earlier:Update", "enabler:Update", "middle:Update",
                          "later:Update"}));
}

}  // namespace
}  // namespace platform
