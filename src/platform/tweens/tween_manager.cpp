/*
 * Advances a list of shared tween cores once per frame, from a callback registered on the loop's
 * Tweens phase. Create and CreateSequence append to tweens_, Update moves each core and finishes
 * it, and Sweep erases killed and nested ones afterwards. Callbacks may create or kill tweens in
 * the middle of a pass, so updating_ tells the kill methods to mark cores only and leave the
 * erasing to the pass that is running.
 */
#include "platform/tweens/tween_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

std::vector<TweenManager*>& Managers() {
  static std::vector<TweenManager*> managers;
  return managers;
}

// Sets a flag for a scope, restoring the old value.
class FlagScope {
 public:
  // Restores the earlier value instead of writing false: a KillAll called from a tween callback
  // sets true over true, and the outer Update still counts as running when it returns.
  explicit FlagScope(bool& flag) : flag_(flag), old_(std::exchange(flag, true)) {}
  ~FlagScope() { flag_ = old_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool old_;
};

}  // namespace

TweenManager::TweenManager(FrameLoop& loop) : loop_(loop) {
  Managers().push_back(this);
  registration_ = loop_.Add(FramePhase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
  // Unregistered first, as the registered lambda holds `this` and must not run during the teardown
  // below.
  registration_.Reset();
  // Nothing will play these tweens to their end any more, so a coroutine
  // awaiting one would wait forever, keeping the tween and all it holds (a
  // handle to that very tween included) alive. Like the frame loop does with
  // its own waiters, such coroutines are destroyed without resuming; their
  // tasks count as cancelled. Destroying them may make more tweens: repeat.
  while (!tweens_.empty()) {
    std::vector<std::shared_ptr<detail::TweenCore>> ending;
    // The exchange detaches the list before walking it, so tweens made meanwhile land in a fresh
    // tweens_ for the next round. Nested tweens are collected through their sequence because Sweep
    // has usually dropped them from the list.
    for (auto& core : std::exchange(tweens_, {})) {
      core->CollectNested(ending);
      ending.push_back(std::move(core));
    }
    for (const auto& core : ending) {
      // Every core is marked before the first coroutine is destroyed, so code run by that
      // destruction finds none of them still playing.
      core->killed = true;
      core->manager = nullptr;
    }
    for (const auto& core : ending) {
      if (core->done) core->done->GetTask().SharedState()->Abandon();
    }
  }
  std::erase(Managers(), this);
}

TweenManager* TweenManager::Current() {
  const auto& managers = Managers();
  return managers.empty() ? nullptr : managers.front();
}

TweenManager& TweenManager::Require() {
  TweenManager* manager = Current();
  if (!manager) throw std::logic_error("No tween manager: make one for the frame loop first");
  return *manager;
}

std::shared_ptr<detail::TweenCore> TweenManager::NewCore() {
  auto core = std::make_shared<detail::TweenCore>();
  core->manager = this;
  core->createdFrame = loop_.InFrame() ? loop_.Time().frameCount : -1;
  return core;
}

Tween TweenManager::Create(double duration, std::function<void()> startup,
                           std::function<void(float)> apply, const Object* target) {
  auto core = NewCore();
  // Negative and NaN durations both fail the comparison and become 0.
  core->duration = duration > 0 ? duration : 0;
  core->startup = std::move(startup);
  core->apply = std::move(apply);
  // An id is stored, not the pointer, so KillTweensOf can compare targets without touching an
  // object that may be gone.
  if (target) core->target = target->InstanceId();
  tweens_.push_back(core);
  return Tween(std::move(core));
}

Sequence TweenManager::CreateSequence() {
  auto core = NewCore();
  core->isSequence = true;
  core->ease = Ease::Linear;
  tweens_.push_back(core);
  return Sequence(std::move(core));
}

void TweenManager::Update() {
  const FrameTime& time = loop_.Time();
  {
    FlagScope scope(updating_);
    // Tweens made by callbacks during this pass wait for the next frame.
    const std::size_t count = tweens_.size();
    // Indexes are used because a callback's push_back may reallocate the vector. The shared_ptr
    // copy below keeps the core alive through its own callbacks for the same reason.
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
      const std::shared_ptr<detail::TweenCore> core = tweens_[i];
      if (core->killed || core->paused || core->inSequence) continue;
      // A tween made earlier in this same frame gets no time yet, so it starts at position 0 and
      // not one delta in.
      double delta = core->createdFrame == time.frameCount
                         ? 0.0
                         : (core->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
      if (core->delayElapsed < core->delay) {
        core->delayElapsed += delta;
        if (core->delayElapsed < core->delay) continue;
        // Time left over from the delay goes into the tween: delay 0.5, elapsed 0.49 and delta
        // 0.02 leave 0.01 to play.
        delta = core->delayElapsed - core->delay;
        core->delayElapsed = core->delay;
      }
      const double full = core->FullDuration();
      const double next = std::min(core->position + delta, full);
      if (!core->MoveTo(next)) {
        core->Kill(false);  // the target was destroyed
        continue;
      }
      // MoveTo can run callbacks that kill this tween, which must then not finish as well.
      if (!core->killed && next >= full) core->Finish();
    }
  }
  Sweep();
}

void TweenManager::Sweep() {
  std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& core) {
    return core->killed || core->inSequence;
  });
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
  const ObjectId id = target.InstanceId();
  std::vector<std::shared_ptr<detail::TweenCore>> matches;
  for (const auto& core : tweens_) {
    if (!core->killed && !core->inSequence && core->target == id) matches.push_back(core);
  }
  {
    FlagScope scope(updating_);
    // Kill can run callbacks that add tweens, so it works through the gathered copy and not
    // through tweens_.
    for (const auto& core : matches) core->Kill(complete);
  }
  // Erasing inside a pass would shift the indexes Update is walking and skip tweens; Update sweeps
  // at its end anyway.
  if (!updating_) Sweep();
  return static_cast<int>(matches.size());
}

int TweenManager::KillAll(bool complete) {
  std::vector<std::shared_ptr<detail::TweenCore>> all;
  for (const auto& core : tweens_) {
    if (!core->killed && !core->inSequence) all.push_back(core);
  }
  {
    FlagScope scope(updating_);
    for (const auto& core : all) core->Kill(complete);
  }
  if (!updating_) Sweep();
  return static_cast<int>(all.size());
}

int TweenManager::ActiveCount() const {
  // The list size would be too high, since killed and nested cores stay in it until the next
  // sweep.
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& core) {
    return !core->killed && !core->inSequence;
  }));
}

}  // namespace platform
