#pragma once
// The signals of the first-time tutorial's steps.

#include <string>
#include <utility>

namespace halvane {

// A signal that names a tutorial step.
class IHaveStepId {
 public:
  virtual ~IHaveStepId() = default;
  virtual const std::string& StepId() const = 0;
};

// Asks the tutorial to show step `StepId` (when its screen shows).
struct FTUETriggerSignal {
  explicit FTUETriggerSignal(std::string stepId) : StepId(std::move(stepId)) {}
  std::string StepId;
};

// The highlighted button `ButtonId` of a step was clicked.
class FTUEButtonClickSignal : public IHaveStepId {
 public:
  FTUEButtonClickSignal(std::string buttonId, std::string stepId)
      : ButtonId(std::move(buttonId)), stepId_(std::move(stepId)) {}
  const std::string& StepId() const override { return stepId_; }
  std::string ButtonId;

 private:
  std::string stepId_;
};

// Asks the tutorial to finish a step from game code.
class FTUEDoActionSignal : public IHaveStepId {
 public:
  explicit FTUEDoActionSignal(std::string stepId) : stepId_(std::move(stepId)) {}
  const std::string& StepId() const override { return stepId_; }

 private:
  std::string stepId_;
};

}  // namespace halvane
