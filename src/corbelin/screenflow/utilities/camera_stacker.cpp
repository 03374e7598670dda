#include "corbelin/screenflow/utilities/camera_stacker.h"

#include <algorithm>

#include "corbelin/utilities/errors.h"
#include "platform/core/log_console.h"
#include "platform/scene/scene_manager.h"

namespace corbelin {
namespace {
platform::ObjectRef<CameraStacker> gBaseCamera;
std::vector<CameraStacker*>& Stackers() {
  static std::vector<CameraStacker*> stackers;
  return stackers;
}
void SortByOrder(std::vector<CameraStacker*>& list) {
  std::stable_sort(list.begin(), list.end(), [](const CameraStacker* a, const CameraStacker* b) {
    return a->orderInCameraStack < b->orderInCameraStack;
  });
}
}  // namespace

CameraStacker* CameraStacker::BaseCamera() { return gBaseCamera.Get(); }
const std::vector<CameraStacker*>& CameraStacker::CameraStackers() { return Stackers(); }

void CameraStacker::ResetForTests() {
  gBaseCamera = nullptr;
  Stackers().clear();
}

void CameraStacker::OnEnable() {
  if (!curCamera) curCamera = GetComponent<platform::Camera>();
  if (isBaseCameraStack) {
    CameraStacker* previous = BaseCamera();
    if (previous && previous != this) platform::LogConsole::Instance().Warning("Have 2 camera base on scene");
    gBaseCamera = this;
    UpdateCameraStack();
  } else if (CameraStacker* base = BaseCamera()) {
    base->AddToCameraStack(*this);
  }
}

void CameraStacker::OnDisable() {
  if (BaseCamera() != this) return;
  gBaseCamera = nullptr;
  Stackers().clear();
}

void CameraStacker::RequireBase() const {
  if (BaseCamera() != this) throw InvalidOperationError("Camera stack should be updated by the base camera!");
}

void CameraStacker::UpdateCameraStack() {
  RequireBase();
  std::vector<CameraStacker*> found;
  if (const platform::SceneManager* scenes = platform::SceneManager::Current()) {
    for (CameraStacker* stacker : scenes->FindObjectsOfType<CameraStacker>(false)) {
      if (stacker != this && stacker->GetComponent<platform::Camera>()) found.push_back(stacker);
    }
  }
  SortByOrder(found);
  if (found == Stackers()) return;
  Stackers() = std::move(found);
  UpdateCameraStackInternal();
}

void CameraStacker::AddToCameraStack(CameraStacker& cameraStacker) {
  RequireBase();
  auto& list = Stackers();
  if (std::find(list.begin(), list.end(), &cameraStacker) != list.end()) return;
  list.push_back(&cameraStacker);
  SortByOrder(list);
  UpdateCameraStackInternal();
}

void CameraStacker::UpdateCameraStackInternal() { RequireBase(); }

}  // namespace corbelin
