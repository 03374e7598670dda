#pragma once
// What a simulated ad network does next, as a test (or the app's serving
// script) sets it: the outcome of each load and of each show, taken from a
// queue and, when the queue is empty, from a standing default.

#include <deque>
#include <string>
#include <utility>

namespace platform::sdk {

// The answer to one load request.
struct LoadOutcome {
  enum class Kind { Fill, Fail, NoAnswer };

  Kind kind = Kind::Fill;
  // Game seconds before the answer.
  double delay = 0.0;
  int errorCode = 0;
  std::string errorMessage;

  static LoadOutcome Filled(double delay = 0.0) { return {Kind::Fill, delay, 0, {}}; }
  static LoadOutcome Failed(std::string message, int code = 204, double delay = 0.0) {
    return {Kind::Fail, delay, code, std::move(message)};
  }
  static LoadOutcome Unanswered() { return {Kind::NoAnswer, 0.0, 0, {}}; }
};

// The course of one full-screen show of a loaded ad.
struct ShowOutcome {
  enum class Kind {
    Complete,       // displayed, the reward earned (rewarded ads), then closed
    Skip,           // displayed, then closed without the reward
    FailToDisplay,  // the display fails
    NoAnswer,       // nothing ever comes back
  };

  Kind kind = Kind::Complete;
  // Game seconds from the show call to the display (or its failure).
  double delay = 0.0;
  // Game seconds the ad stays on screen.
  double duration = 0.0;
  std::string errorMessage;
  // The player taps the ad while it shows.
  bool clicked = false;

  static ShowOutcome Completed(double duration = 0.0) { return {Kind::Complete, 0.0, duration, {}, false}; }
  static ShowOutcome Skipped(double duration = 0.0) { return {Kind::Skip, 0.0, duration, {}, false}; }
  static ShowOutcome DisplayFailed(std::string message) { return {Kind::FailToDisplay, 0.0, 0.0, std::move(message), false}; }
  static ShowOutcome Unanswered() { return {Kind::NoAnswer, 0.0, 0.0, {}, false}; }
};

// Outcomes in the order they are used; once the queue runs out, the default.
template <class Outcome>
class OutcomeScript {
 public:
  OutcomeScript() = default;
  explicit OutcomeScript(Outcome standing) : standing_(std::move(standing)) {}

  // The next request gets `outcome` (after those queued before it).
  OutcomeScript& Then(Outcome outcome) {
    queued_.push_back(std::move(outcome));
    return *this;
  }
  // What every request gets once the queue is empty.
  void SetDefault(Outcome outcome) { standing_ = std::move(outcome); }
  void ClearQueue() { queued_.clear(); }

  Outcome Next() {
    if (queued_.empty()) return standing_;
    Outcome next = std::move(queued_.front());
    queued_.pop_front();
    return next;
  }

  int Queued() const { return static_cast<int>(queued_.size()); }

 private:
  std::deque<Outcome> queued_;
  Outcome standing_{};
};

// The money one impression pays, as the network reports it.
struct PaidRevenue {
  bool paid = true;
  // In currency units (the mobile-ads network reports micros of it).
  double value = 0.0025;
  std::string currency = "USD";
  std::string networkName = "StandInNetwork";
};

}  // namespace platform::sdk
