#pragma once
// The views of the gallery screens: the selection grid and its cells, the
// screen shown while a picture is painted, and the picture complete screen.
// References set on a template are re-aimed at the copy when it wakes.

#include <functional>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tintfold/blueprints/gallery_blueprint.h"

namespace tintfold {

struct GalleryItemModel {
  GalleryRecord Record;
  std::function<void()> OnDataChanged;
};

class GalleryItemView : public platform::Cloneable<GalleryItemView, corbelin::TViewMono> {
 public:
  GalleryItemView() = default;
  GalleryItemView(const GalleryItemView&) = default;
  platform::ObjectRef<platform::Image> frame;
  platform::ObjectRef<platform::GameObject> imageHolder;
  platform::ObjectRef<platform::GameObject> icoDone;
  platform::ObjectRef<platform::GameObject> icoLock;
  platform::ObjectRef<platform::GameObject> icoAds;
  platform::ObjectRef<platform::Button> btn;

 protected:
  void Awake() override;
};

class GalleryScreenView : public platform::Cloneable<GalleryScreenView, corbelin::BaseView> {
 public:
  GalleryScreenView() = default;
  GalleryScreenView(const GalleryScreenView&) = default;
  platform::ObjectRef<platform::Button> btnBack;

 protected:
  void AwakeEngineEvent() override;
};

struct GalleryCompleteScreenModel {
  std::function<void()> OnNextLevel;
};

class GalleryCompleteScreenView : public platform::Cloneable<GalleryCompleteScreenView, corbelin::BaseView> {
 public:
  GalleryCompleteScreenView() = default;
  GalleryCompleteScreenView(const GalleryCompleteScreenView&) = default;
  platform::ObjectRef<platform::Button> btnNextLevel;

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace tintfold
