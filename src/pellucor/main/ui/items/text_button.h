#pragma once
// Small labelled widgets of the game's screens: a button with a label whose
// listeners can be taken back (TextButton), the same over a rewarded-ad
// button (TextAdsButton) and an image with a label (TextImage).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/ui/items/ui_callback.h"
#include "platform/core/color.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellucor {

class TextButton : public platform::Cloneable<TextButton, platform::Behaviour> {
 public:
  TextButton() = default;
  TextButton(const TextButton& other);

  // Set in the editor.
  platform::ObjectRef<platform::Button> button;
  platform::ObjectRef<platform::Text> text;

  void BindData(const std::string& label);
  // A click runs `callback`; the button remembers it.
  void AddListener(UICallback callback);
  // Detaches the click of `callback` and forgets it.
  void RemoveListener(const UICallback& callback);
  void RemoveAllListener();
  const std::vector<UICallback>& Callbacks() const { return callbacks_; }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::vector<UICallback> callbacks_;
  std::map<const std::function<void()>*, platform::UIEvent::ListenerId> listeners_;
};

class TextAdsButton : public platform::Cloneable<TextAdsButton, platform::Behaviour> {
 public:
  TextAdsButton() = default;
  TextAdsButton(const TextAdsButton& other);

  // Set in the editor.
  platform::ObjectRef<halvane::HalvaneAdsButton> adsButton;
  platform::ObjectRef<platform::Text> text;

  // Keeps the wrapper, hands it to the ad button and wires its click.
  void OnViewReady(std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper);
  // Binds the ad button to the placement (disabled until an ad is ready).
  void BindDataAdsButton(const std::string& placement);
  void BindDataText(const std::string& label);
  // The rewarded ad; once earned, every callback in order. No failure action.
  void OnClickAdsButton();
  void AddCallback(UICallback callback) { callbacks_.push_back(std::move(callback)); }
  void RemoveCallback(const UICallback& callback) { std::erase(callbacks_, callback); }
  void RemoveAllCallback() { callbacks_.clear(); }
  const std::string& Placement() const { return placement_; }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::vector<UICallback> callbacks_;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::string placement_;
  platform::Subscription clicked_;
};

class TextImage : public platform::Cloneable<TextImage, platform::Behaviour> {
 public:
  TextImage() = default;
  TextImage(const TextImage& other);

  // Set in the editor.
  platform::ObjectRef<platform::Image> image;
  platform::ObjectRef<platform::Text> text;

  void SetText(const std::string& label);
  void SetImage(std::shared_ptr<const platform::Sprite> sprite);
  // The image's colour.
  void SetColor(const platform::Color& color);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
