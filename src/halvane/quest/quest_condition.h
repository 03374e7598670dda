#pragma once
// The contract of quest conditions, in three levels: a condition (plain data
// read from a quest-table cell) makes a progress object (plain data kept
// with the player data), and a progress object names the handler class that
// evaluates it while its quest needs it. A condition is satisfied when its
// handler's current progress has reached its maximum.
//
// Handlers are made by the container, so they take their services through
// their constructors; they never save anything: what must outlive them is
// in their progress object.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/di/di_container.h"
#include "platform/di/type_name.h"

namespace halvane {

class ICondition {
 public:
  class IProgress;

  virtual ~ICondition() = default;
  // A new progress object for this condition, every member at its start.
  virtual std::shared_ptr<IProgress> SetupProgress() const = 0;
};

class ICondition::IProgress {
 public:
  class IHandler;

  // The class of a handler and how a container makes one.
  struct HandlerClass {
    platform::TypeId type = nullptr;
    std::shared_ptr<IHandler> (*create)(platform::DiContainer& container) = nullptr;

    template <class THandler>
    static HandlerClass Of() {
      return {platform::TypeIdOf<THandler>(), [](platform::DiContainer& container) -> std::shared_ptr<IHandler> {
                return container.Instantiate<THandler>();
              }};
    }
  };

  // Stored progress lists hold entries of many classes: "$type" names the
  // class, from the closed list of registered progress classes.
  static constexpr bool kJsonPolymorphic = true;

  virtual ~IProgress() = default;
  // Computed from the class, never stored.
  virtual HandlerClass HandlerType() const = 0;
};

class ICondition::IProgress::IHandler {
 public:
  virtual ~IHandler() = default;
  // Set only, before Initialize(): the condition and the progress object
  // this handler evaluates. A condition or progress of another class than
  // the handler's throws std::invalid_argument.
  virtual void Condition(std::shared_ptr<const ICondition> condition) = 0;
  virtual void Progress(std::shared_ptr<IProgress> progress) = 0;
  virtual float CurrentProgress() const = 0;
  virtual float MaxProgress() const = 0;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

// The base of every condition class: SetupProgress() returns a new instance
// of the class's own nested Progress class.
class BaseCondition : public ICondition {
 public:
  class BaseProgress;

  std::shared_ptr<IProgress> SetupProgress() const override = 0;
};

// The base of every nested Progress class: HandlerType() names its own
// nested Handler class.
class BaseCondition::BaseProgress : public ICondition::IProgress {
 public:
  template <class TCondition, class TProgress>
  class BaseHandler;

  HandlerClass HandlerType() const override = 0;
};

// Keeps the condition and the progress object as their own classes.
template <class TCondition, class TProgress>
class BaseCondition::BaseProgress::BaseHandler : public ICondition::IProgress::IHandler {
 public:
  using ConditionType = TCondition;
  using ProgressType = TProgress;

  void Condition(std::shared_ptr<const ICondition> condition) final {
    auto typed = std::dynamic_pointer_cast<const TCondition>(condition);
    if (!typed) throw std::invalid_argument("condition: not a " + platform::ShortTypeName(typeid(TCondition)));
    condition_ = std::move(typed);
  }
  void Progress(std::shared_ptr<ICondition::IProgress> progress) final {
    auto typed = std::dynamic_pointer_cast<TProgress>(progress);
    if (!typed) throw std::invalid_argument("progress: not a " + platform::ShortTypeName(typeid(TProgress)));
    progress_ = std::move(typed);
  }
  float CurrentProgress() const override = 0;
  float MaxProgress() const override = 0;
  void Initialize() override {}
  void Dispose() override {}

  const TCondition& Condition() const { return *condition_; }
  TProgress& Progress() const { return *progress_; }

 private:
  std::shared_ptr<const TCondition> condition_;
  std::shared_ptr<TProgress> progress_;
};

namespace ConditionHandlerExtensions {
// True when the handler's current progress has reached its maximum.
inline bool IsSatisfied(const ICondition::IProgress::IHandler& handler) {
  return handler.CurrentProgress() >= handler.MaxProgress();
}
}  // namespace ConditionHandlerExtensions

}  // namespace halvane
