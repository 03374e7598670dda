/*
 * Keeps one shared base camera and one shared, sorted list of overlays. A base that is enabled
 * takes over gBaseCamera and rebuilds the list from a scene scan; an overlay that is enabled joins
 * through the current base, or waits for a later base's scan when there is none. Both ways of
 * filling the list throw unless called on the base, and end in UpdateCameraStackInternal when the
 * list changed.
 */
#include "corbelin/screenflow/utilities/camera_stacker.h"

#include <algorithm>

#include "corbelin/utilities/errors.h"
#include "platform/core/log_console.h"
#include "platform/scene/scene_manager.h"

namespace corbelin {
namespace {
using StackerList = std::vector<platform::ObjectRef<CameraStacker>>;
platform::ObjectRef<CameraStacker> gBaseCamera;
// Overlays stay listed while disabled, so the list drops the destroyed ones
// before it is read.
StackerList& Stackers() {
  static StackerList stackers;
  std::erase_if(stackers, [](const platform::ObjectRef<CameraStacker>& stacker) { return !stacker; });
  return stackers;
}
void SortByOrder(StackerList& list) {
  // Both refs are dereferenced unchecked, so the list must hold live stackers only. The sort is
  // stable: a newcomer of order 1 appended to orders 0, 1, 2 lands after the existing 1.
  std::stable_sort(list.begin(), list.end(),
                   [](const platform::ObjectRef<CameraStacker>& a, const platform::ObjectRef<CameraStacker>& b) {
                     return a->orderInCameraStack < b->orderInCameraStack;
                   });
}
}  // namespace

CameraStacker* CameraStacker::BaseCamera() { return gBaseCamera.Get(); }
std::vector<CameraStacker*> CameraStacker::CameraStackers() {
  std::vector<CameraStacker*> live;
  for (const platform::ObjectRef<CameraStacker>& stacker : Stackers()) live.push_back(stacker.Get());
  return live;
}

void CameraStacker::ResetForTests() {
  gBaseCamera = nullptr;
  Stackers().clear();
}

void CameraStacker::OnEnable() {
  if (!curCamera) curCamera = GetComponent<platform::Camera>();
  if (isBaseCameraStack) {
    CameraStacker* previous = BaseCamera();
    if (previous && previous != this) platform::LogConsole::Instance().Warning("Have 2 camera base on scene");
    // Must be set before the update, whose RequireBase would otherwise throw.
    gBaseCamera = this;
    UpdateCameraStack();
  } else if (CameraStacker* base = BaseCamera()) {
    base->AddToCameraStack(*this);
  }
}

void CameraStacker::OnDisable() {
  // An overlay, or a base that was already replaced, leaves the shared state alone when disabled.
  if (BaseCamera() != this) return;
  gBaseCamera = nullptr;
  Stackers().clear();
}

void CameraStacker::RequireBase() const {
  if (BaseCamera() != this) throw InvalidOperationError("Camera stack should be updated by the base camera!");
}

void CameraStacker::UpdateCameraStack() {
  RequireBase();
  StackerList found;
  if (const platform::SceneManager* scenes = platform::SceneManager::Current()) {
    for (CameraStacker* stacker : scenes->FindObjectsOfType<CameraStacker>(false)) {
      if (stacker != this && stacker->GetComponent<platform::Camera>()) found.push_back(stacker);
    }
  }
  SortByOrder(found);
  // The comparison includes the sequence, so the same cameras in another order count as a change.
  if (found == Stackers()) return;
  Stackers() = std::move(found);
  UpdateCameraStackInternal();
}

void CameraStacker::AddToCameraStack(CameraStacker& cameraStacker) {
  RequireBase();
  auto& list = Stackers();
  const platform::ObjectRef<CameraStacker> added(cameraStacker);
  if (std::find(list.begin(), list.end(), added) != list.end()) return;
  list.push_back(added);
  SortByOrder(list);
  UpdateCameraStackInternal();
}

void CameraStacker::UpdateCameraStackInternal() { RequireBase(); }

}  // namespace corbelin
