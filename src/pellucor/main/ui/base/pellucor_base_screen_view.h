#pragma once
// The base view of the main-scene screens with the shared header.

#include "pellucor/main/ui/base/ui_base_view.h"

namespace pellucor {

class PellucorBaseScreenView : public platform::Cloneable<PellucorBaseScreenView, UIBaseView> {
 public:
  PellucorBaseScreenView() = default;
  PellucorBaseScreenView(const PellucorBaseScreenView&) = default;
};

}  // namespace pellucor
