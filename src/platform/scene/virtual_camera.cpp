/*
 * Picks one virtual camera from a list shared by the whole process and copies its view onto the
 * object of each brain that updates. Enabling and disabling maintain the list, and the brain saves
 * its own pose while a virtual camera is in control.
 */
#include "platform/scene/virtual_camera.h"

#include <algorithm>
#include <vector>

#include "platform/scene/camera.h"

namespace platform {

namespace {

std::vector<VirtualCamera*>& EnabledCameras() {
  static std::vector<VirtualCamera*> cameras;
  return cameras;
}

std::uint64_t nextSequence = 0;

}  // namespace

VirtualCamera::~VirtualCamera() { std::erase(EnabledCameras(), this); }

// Each enable takes a fresh number, so enabling again wins a tie in priority.
void VirtualCamera::OnEnable() {
  enabledSequence_ = ++nextSequence;
  if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end()) EnabledCameras().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(EnabledCameras(), this); }

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* camera : EnabledCameras()) {
    // With priorities 10, 10 and 5 enabled in that order, the second wins.
    if (!live || camera->priority > live->priority ||
        (camera->priority == live->priority && camera->enabledSequence_ > live->enabledSequence_)) {
      live = camera;
    }
  }
  return live;
}

void CameraBrain::UpdateView() {
  Transform& own = GetTransform();
  Camera* camera = GetGameObject().GetComponent<Camera>();
  VirtualCamera* live = VirtualCamera::Live();
  active_ = live;
  if (!live) {
    if (!ownPose_) return;
    own.SetPosition(ownPose_->position);
    own.SetRotation(ownPose_->rotation);
    if (camera) camera->SetOrthographicSize(ownPose_->orthographicSize);
    ownPose_.reset();
    return;
  }
  // Saved once per takeover, so switching between virtual cameras keeps the original pose; the
  // reset above lets the next takeover save anew.
  if (!ownPose_) {
    ownPose_ = Pose{own.Position(), own.Rotation(), camera ? camera->OrthographicSize() : 5.0F};
  }
  const Transform& view = live->GetTransform();
  own.SetPosition(view.Position());
  own.SetRotation(view.Rotation());
  if (camera) camera->SetOrthographicSize(live->orthographicSize);
}

}  // namespace platform
