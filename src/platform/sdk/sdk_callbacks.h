#pragma once
// How a simulated SDK answers: later, on the main thread, from the frame
// loop, as a real SDK's callbacks arrive after their hop to the main thread.
// Every delay is game time (scaled by the time scale; a scale of 0 holds
// every answer back). A delay of 0 answers in the next frame, never inside
// the call that asked.

#include <functional>
#include <memory>

namespace platform::sdk {

class SdkCallbacks {
 public:
  SdkCallbacks() = default;
  // Pending answers are dropped: an SDK that is gone answers nothing.
  ~SdkCallbacks();
  SdkCallbacks(const SdkCallbacks&) = delete;
  SdkCallbacks& operator=(const SdkCallbacks&) = delete;

  // Runs `answer` once `delaySeconds` of game time have passed. Needs a
  // frame loop (std::logic_error without one). An answer that throws is
  // reported on the log console's unhandled channel, as a real SDK's
  // failing callback would be.
  void After(double delaySeconds, std::function<void()> answer);

  // Drops every answer still pending.
  void CancelAll();

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::sdk
