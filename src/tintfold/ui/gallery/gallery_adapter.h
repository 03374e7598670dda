/*
 * Binds the generic grid adapter to the gallery's model, cell view and cell presenter, and
 * declares the screen view that refers to that grid and to a back button. GalleryAdapter adds no
 * behaviour; it gives the template a concrete, cloneable type.
 */
#pragma once
// The gallery selection's grid and its view.

#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "tintfold/ui/gallery/gallery_item_presenter.h"
#include "tintfold/ui/gallery/gallery_views.h"

namespace tintfold {

class GalleryAdapter
    : public platform::Cloneable<GalleryAdapter,
                                 corbelin::BasicGridAdapter<GalleryItemModel, GalleryItemView, GalleryItemPresenter>> {};

class GallerySelectScreenView : public platform::Cloneable<GallerySelectScreenView, corbelin::BaseView> {
 public:
  GallerySelectScreenView() = default;
  GallerySelectScreenView(const GallerySelectScreenView&) = default;
  platform::ObjectRef<GalleryAdapter> galleryAdapter;
  platform::ObjectRef<platform::Button> btnBack;

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace tintfold
