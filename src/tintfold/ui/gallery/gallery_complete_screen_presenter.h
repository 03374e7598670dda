#pragma once
// GalleryScreenPresenter lives with the other gallery screens.
#include "tintfold/ui/gallery/gallery_select_screen_presenter.h"
