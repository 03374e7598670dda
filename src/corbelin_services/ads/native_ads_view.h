#pragma once
// The place on a screen where a native ad would be drawn: its icon and
// ad-choices images, headline and advertiser texts, and the screens on which
// it is meant to show. No service draws into it yet (INativeAdsService).

#include <memory>
#include <typeindex>
#include <vector>

#include "corbelin_services/ads/i_native_ads_service.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace corbelin {

class NativeAdsView : public platform::Cloneable<NativeAdsView> {
 public:
  // The native-ad service is optional: none is bound in this build.
  using InjectMethod = platform::Inject<platform::SignalBus>;
  void Construct(std::shared_ptr<platform::SignalBus> bus) { signalBus = std::move(bus); }

  platform::ObjectRef<platform::RawImage> iconImage;
  platform::ObjectRef<platform::RawImage> adChoicesImage;
  platform::ObjectRef<platform::Text> headlineText;
  platform::ObjectRef<platform::Text> advertiserText;
  std::shared_ptr<platform::SignalBus> signalBus;
  std::shared_ptr<INativeAdsService> nativeAdsService;
  // The screen presenter types on which the native ad is meant to show.
  std::vector<std::type_index> activeScreenList;
};

}  // namespace corbelin
