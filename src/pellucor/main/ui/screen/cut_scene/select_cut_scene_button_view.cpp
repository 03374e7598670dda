/*
 * Shows one branch of a choice and passes taps on it to registered callbacks. Awake points the
 * references at this copy's own objects and subscribes once to all three buttons, while BindData
 * later decides which of them is visible. The subscriptions read the callback list at the moment
 * of the tap, so listeners can come and go without touching the buttons.
 */
#include "pellucor/main/ui/screen/cut_scene/select_cut_scene_button_view.h"

#include <stdexcept>

#include "pellucor/main/gameplay/cut_scene/content_references.h"

namespace pellucor {

// Rebinding comes before subscribing, or the taps of the template's buttons would be listened to
// instead of this copy's.
void SelectCutSceneButtonView::Awake() {
  adsIcon = RebindInContent(adsIcon, *this);
  goodButton = RebindInContent(goodButton, *this);
  badButton = RebindInContent(badButton, *this);
  hybridButton = RebindInContent(hybridButton, *this);
  title = RebindInContent(title, *this);
  // Every look reports its taps to the callbacks listed now.
  for (auto* button : {&goodButton, &badButton, &hybridButton}) {
    if (halvane::HalvaneAdsButton* target = button->Get()) {
      clicks_.push_back(target->OnClick().Subscribe([this] { InvokeAll(cacheCallback_); }));
    }
  }
}

void SelectCutSceneButtonView::OnViewReady(std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper) {
  // All three get the service, because the one to be shown is not known until BindData.
  for (auto* button : {&goodButton, &badButton, &hybridButton}) {
    if (halvane::HalvaneAdsButton* target = button->Get()) target->OnViewReady(adServiceWrapper);
  }
}

// Goes by each button's own active flag in the order good, bad, hybrid, and returns the first
// match.
halvane::HalvaneAdsButton* SelectCutSceneButtonView::ActiveButton() const {
  for (auto* button : {&goodButton, &badButton, &hybridButton}) {
    if (halvane::HalvaneAdsButton* target = button->Get(); target && target->GetGameObject().ActiveSelf()) return target;
  }
  return nullptr;
}

// The config, placement and service are taken by value, so they stay valid while the coroutine
// waits for the translation.
platform::Task<> SelectCutSceneButtonView::BindData(CutSceneConfig config, std::string placement,
                                                     std::shared_ptr<LocalizationSystem> localizationSystem) {
  halvane::HalvaneAdsButton* active = nullptr;
  switch (config.option) {
    case CutSceneOption::Good:
      active = goodButton.Get();
      break;
    case CutSceneOption::Bad:
      active = badButton.Get();
      break;
    case CutSceneOption::Hybrid:
      active = hybridButton.Get();
      break;
    default:
      throw std::out_of_range("CutSceneOption " + std::to_string(static_cast<int>(config.option)));
  }
  if (halvane::HalvaneAdsButton* good = goodButton.Get()) good->GetGameObject().SetActive(config.option == CutSceneOption::Good);
  if (halvane::HalvaneAdsButton* bad = badButton.Get()) bad->GetGameObject().SetActive(config.option == CutSceneOption::Bad);
  if (halvane::HalvaneAdsButton* hybrid = hybridButton.Get()) {
    hybrid->GetGameObject().SetActive(config.option == CutSceneOption::Hybrid);
  }
  if (platform::GameObject* badge = adsIcon.Get()) badge->SetActive(config.watchAds);
  if (active) {
    // Only a branch that needs an ad is bound to the placement; a free one is simply made
    // tappable.
    if (config.watchAds) {
      active->BindData(placement);
    } else {
      active->SetInteractable(true);
    }
  }
  // Copied before the wait, so that after resuming no member of this view is read. If the text
  // object is gone by then, Get gives null and the result is dropped.
  const platform::ObjectRef<platform::Text> label = title;
  const std::string text = co_await localizationSystem->ConvertToLocaleLanguage(config.optionDetail);
  if (platform::Text* shown = label.Get()) shown->SetText(text);
}

// Duplicates are kept: a callback added twice runs twice per tap.
void SelectCutSceneButtonView::AddListener(UICallback callback) { cacheCallback_.push_back(std::move(callback)); }

// Removes every entry equal to the callback, so one call undoes repeated additions; an unknown
// callback changes nothing.
void SelectCutSceneButtonView::RemoveListener(const UICallback& callback) { std::erase(cacheCallback_, callback); }

void SelectCutSceneButtonView::RemoveAllListener() { cacheCallback_.clear(); }

void SelectCutSceneButtonView::Dispose() {
  for (auto* button : {&goodButton, &badButton, &hybridButton}) {
    if (halvane::HalvaneAdsButton* target = button->Get()) target->Dispose();
  }
  // With the list empty, a tap that still arrives calls nothing.
  RemoveAllListener();
}

}  // namespace pellucor
