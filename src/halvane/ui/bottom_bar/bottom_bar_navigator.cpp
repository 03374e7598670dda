/*
 * Runs a tab bar: it collects the tabs under one parent, keeps one of them active and resizes
 * itself to show or hide. Selection has two sources, a click on a tab and a shown screen that is
 * mapped to a tab, and both end in OnClickBottomBarButton, which updates every tab and then calls
 * the derived class. Waking and injection may come in either order; the bar listens to screen
 * signals only after both.
 */
#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/ui/bottom_bar/halvane_bottom_navigator_bar_view.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

namespace {

// Null when the component's object has a plain transform; callers then skip the layout step.
platform::RectTransform* BottomBarRectOf(platform::Component& component) {
  return dynamic_cast<platform::RectTransform*>(&component.GetTransform());
}

}  // namespace

// [SECTION] Tab

BottomBarNavigatorTabButtonView::BottomBarNavigatorTabButtonView(const BottomBarNavigatorTabButtonView& other)
    : Cloneable(other),
      Button(other.Button),
      TabName(other.TabName),
      TabIcon(other.TabIcon),
      isActive(other.isActive),
      copiedFrom_(&other.GetGameObject()) {}

// The copy constructor took over the source's references, so they are re-aimed here; otherwise
// this tab would animate the source's icon and name.
void BottomBarNavigatorTabButtonView::Awake() {
  Button = corbelin::ReaimFromSource(Button, copiedFrom_.Get(), GetGameObject());
  TabName = corbelin::ReaimFromSource(TabName, copiedFrom_.Get(), GetGameObject());
  TabIcon = corbelin::ReaimFromSource(TabIcon, copiedFrom_.Get(), GetGameObject());
}

void BottomBarNavigatorTabButtonView::Init() {
  // A tab already marked inactive returns from this at once and its icon keeps the placement it
  // had; only one marked active tweens down.
  SetActive(false);
  if (platform::Text* name = TabName.Get()) name->GetTransform().SetLocalScale(glm::vec3(0.0F));
}

void BottomBarNavigatorTabButtonView::SetActive(bool active) {
  // The bar calls this on all its tabs at each selection, so this test limits the tweens to the
  // tab that leaves and the one that enters.
  if (isActive == active) return;
  isActive = active;
  const platform::Ease iconEase = active ? platform::Ease::OutBounce : platform::Ease::InBack;
  if (platform::Image* icon = TabIcon.Get()) {
    if (platform::RectTransform* rect = BottomBarRectOf(*icon)) {
      platform::TweenAnchorPosY(*rect, active ? kActiveIconY : kInactiveIconY, kTweenSeconds)
          .SetEase(iconEase)
          .SetUpdate(true);
    }
    platform::TweenScale(icon->GetTransform(), active ? kActiveIconScale : 1.0F, kTweenSeconds)
        .SetEase(iconEase)
        .SetUpdate(true);
  }
  if (platform::Text* name = TabName.Get()) {
    platform::TweenScale(name->GetTransform(), active ? 1.0F : 0.0F, kTweenSeconds)
        .SetEase(active ? platform::Ease::OutBack : platform::Ease::InBack)
        .SetUpdate(true);
  }
}

// [SECTION] Bar

HalvaneBottomNavigatorBarView::HalvaneBottomNavigatorBarView(const HalvaneBottomNavigatorBarView& other)
    : platform::Behaviour(other), buttonParent(other.buttonParent), copiedFrom_(&other.GetGameObject()) {}

void HalvaneBottomNavigatorBarView::Constructor(std::shared_ptr<platform::SignalBus> signalBus,
                                                std::shared_ptr<HalvaneAdServiceWrapper> adService,
                                                std::shared_ptr<corbelin::IScreenManager> screenManager) {
  signalBus_ = std::move(signalBus);
  adService_ = std::move(adService);
  screenManager_ = std::move(screenManager);
  InitWhenReady();
}

void HalvaneBottomNavigatorBarView::Awake() {
  buttonParent = corbelin::ReaimObjectFromSource(buttonParent, copiedFrom_.Get(), GetGameObject());
  if (platform::RectTransform* rect = BottomBarRectOf(*this)) rect->SetSizeDelta({0.0F, static_cast<float>(Height())});
  Buttons.clear();
  clicks_.clear();
  if (platform::GameObject* parent = buttonParent.Get()) {
    // A tab's index is its position in this list, and the values of AllcurrentScreen must use the
    // same numbering. Inactive objects are left out: if the first of three tabs is inactive, the
    // second gets index 0.
    for (BottomBarNavigatorTabButtonView* tab : parent->GetComponentsInChildren<BottomBarNavigatorTabButtonView>(false))
      Buttons.emplace_back(tab);
  }
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    // Must come before the default tab is selected below, or it would deactivate that tab again.
    Buttons[i]->Init();
    const int index = static_cast<int>(i);
    if (platform::Button* button = Buttons[i]->Button.Get())
      clicks_.push_back(button->OnClick().Subscribe([this, index] { OnClickBottomBarButton(index); }));
  }
  OnClickBottomBarButton(DefaultActiveIndex());
  // Raised only after the tabs exist and the default is selected, so no screen signal is handled
  // before that.
  awake_ = true;
  InitWhenReady();
}

void HalvaneBottomNavigatorBarView::InitWhenReady() {
  if (initialised_ || !awake_ || !signalBus_) return;
  initialised_ = true;
  Init();
}

void HalvaneBottomNavigatorBarView::Init() {
  // A derived Init that does not call this one leaves the bar without screen signals.
  subscriptions_.push_back(signalBus_->Subscribe<corbelin::ScreenShowSignal>(
      [this](const corbelin::ScreenShowSignal& signal) { OnScreenShowSignalHandler(signal); }));
  subscriptions_.push_back(signalBus_->Subscribe<corbelin::ScreenCloseSignal>(
      [this](const corbelin::ScreenCloseSignal& signal) { OnScreenCloseSignalHandler(signal); }));
}

void HalvaneBottomNavigatorBarView::OnClickBottomBarButton(int index) {
  CurrentActiveIndex = index;
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    // An index that matches no tab, such as -1, leaves all of them inactive. Choosing the active
    // tab again starts no tween but still reaches OnCLickButton.
    if (BottomBarNavigatorTabButtonView* tab = Buttons[i].Get()) tab->SetActive(static_cast<int>(i) == index);
  }
  if (IsFirstTimeOpenDefaultTab) {
    IsFirstTimeOpenDefaultTab = false;
    return;
  }
  OnCLickButton(index);
}

void HalvaneBottomNavigatorBarView::OnScreenShowSignalHandler(const corbelin::ScreenShowSignal& /*signal*/) {
  // The signal's content is ignored; the screen manager says which screen is current.
  const std::shared_ptr<corbelin::IScreenPresenter> current =
      screenManager_ ? screenManager_->CurrentActiveScreen().Value() : nullptr;
  bool mapped = false;
  if (current) {
    const auto& screens = AllcurrentScreen();
    // The key is the presenter's exact runtime type, so a class derived from a mapped presenter is
    // not found.
    if (auto it = screens.find(std::type_index(typeid(*current))); it != screens.end()) {
      CurrentActiveIndex = it->second;
      mapped = true;
    }
  }
  // Runs after CurrentActiveIndex is updated, so an IsShouldShowBar that reads it sees the new
  // tab.
  OnChangeFocusScreen();
  // This also calls OnCLickButton, so a derived class must expect the call for a screen that is
  // already showing.
  if (mapped) OnClickBottomBarButton(CurrentActiveIndex);
}

void HalvaneBottomNavigatorBarView::OnScreenCloseSignalHandler(const corbelin::ScreenCloseSignal& /*signal*/) {
  OnChangeFocusScreen();
}

void HalvaneBottomNavigatorBarView::OnChangeFocusScreen() {
  const bool show = IsShouldShowBar();
  // IsShowingBar starts true, matching the full height set in Awake. With the default heights, the
  // first false answer slides from 350 to -100, and further false answers do nothing.
  if (show == IsShowingBar) return;
  IsShowingBar = show;
  SlideTo(show ? Height() : HiddenHeight(), show ? platform::Ease::OutBack : platform::Ease::InBack);
}

void HalvaneBottomNavigatorBarView::SlideTo(int height, platform::Ease ease) {
  // A slide still running would go on writing the same size and compete with the new one.
  slide_.Kill();
  platform::RectTransform* rect = BottomBarRectOf(*this);
  if (!rect) return;
  slide_ = platform::TweenSizeDelta(*rect, {0.0F, static_cast<float>(height)}, kSlideSeconds).SetEase(ease).SetUpdate(true);
}

}  // namespace halvane
