#pragma once
// Medium-rectangle ads: one view per anchor position.

#include "corbelin/config/ad_types.h"

namespace corbelin {

class IMRECAdService {
 public:
  virtual ~IMRECAdService() = default;

  virtual void ShowMREC(AdViewPosition position) = 0;
  virtual void HideMREC(AdViewPosition position) = 0;
  virtual void StopMRECAutoRefresh(AdViewPosition position) = 0;
  virtual void StartMRECAutoRefresh(AdViewPosition position) = 0;
  virtual void LoadMREC(AdViewPosition position) = 0;
  // True when the view at this position has loaded.
  virtual bool IsMRECReady(AdViewPosition position) = 0;
  // Hides every view of this service.
  virtual void HideAllMREC() = 0;
};

}  // namespace corbelin
