#pragma once
// App-open ads. A show ends with AppOpenFullScreenContentClosedSignal or
// AppOpenFullScreenContentFailedSignal.

namespace corbelin {

class IAOAAdService {
 public:
  virtual ~IAOAAdService() = default;

  // True when an app-open ad can be shown now.
  virtual bool IsAOAReady() = 0;
  virtual void ShowAOAAds() = 0;
};

}  // namespace corbelin
