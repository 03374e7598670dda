/*
 * Waits out each answer in a detached task that holds only a weak reference to a shared flag, so
 * cancelling or destroying the owner silences whatever is pending.
 */
#include "platform/sdk/sdk_callbacks.h"

#include <stdexcept>
#include <utility>

#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace platform::sdk {
namespace {

Task<> Deliver(double delaySeconds, std::weak_ptr<bool> alive, std::function<void()> answer) {
  co_await Delay(delaySeconds, TimeKind::Scaled);
  const std::shared_ptr<bool> stillAlive = alive.lock();
  if (!stillAlive || !*stillAlive) co_return;
  answer();
}

}  // namespace

SdkCallbacks::~SdkCallbacks() { CancelAll(); }

void SdkCallbacks::After(double delaySeconds, std::function<void()> answer) {
  if (!FrameLoop::Current()) throw std::logic_error("A simulated SDK answers from the frame loop, and there is none");
  Deliver(delaySeconds < 0 ? 0 : delaySeconds, alive_, std::move(answer)).Forget();
}

void SdkCallbacks::CancelAll() {
  *alive_ = false;
  // A fresh flag lets answers requested after the cancel through, while tasks already waiting
  // still refer to the old one.
  alive_ = std::make_shared<bool>(true);
}

}  // namespace platform::sdk
