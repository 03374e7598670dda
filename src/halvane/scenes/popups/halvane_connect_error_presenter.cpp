/*
 * Re-aims a woken view's references and supplies the worker, clock and frame helpers that the
 * presenter's reconnect loop polls with. A worker hands its result back only through a shared
 * atomic flag, which the loop reads between frames.
 */
#include "halvane/scenes/popups/halvane_connect_error_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/thread_switch.h"

namespace halvane {

void HalvaneConnectErrorPopupView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  Reconnect = corbelin::ReaimAtCopy(Reconnect, self);
  Message = corbelin::ReaimAtCopy(Message, self);
  ButtonText = corbelin::ReaimAtCopy(ButtonText, self);
  ConnectErrorImage = corbelin::ReaimAtCopy(ConnectErrorImage, self);
  ConnectingImage = corbelin::ReaimAtCopy(ConnectingImage, self);
}

namespace detail {
namespace {

// Both pointers are taken by value, so a check that outlasts the loop's time-out still has a live
// service and flag.
platform::Task<> CheckOnWorker(std::shared_ptr<IInternetService> internetService,
                               std::shared_ptr<std::atomic<bool>> connected) {
  co_await platform::SwitchToWorkerThread();
  connected->store(internetService->IsInternetAvailable());
}

}  // namespace

void CheckReachabilityOnWorker(std::shared_ptr<IInternetService> internetService,
                               std::shared_ptr<std::atomic<bool>> connected) {
  CheckOnWorker(std::move(internetService), std::move(connected)).Forget();
}

double RealTimeSinceStartup() {
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  // Without a current frame loop the time reads as 0.
  return loop ? loop->Time().unscaledTime : 0.0;
}

platform::Task<> NextFrame() { co_await platform::NextFrame(); }

}  // namespace detail
}  // namespace halvane
