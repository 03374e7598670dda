/*
 * Gives copied cells and the copied screen references to their own widgets, and connects the
 * cells' buttons to replaceable actions. A cell's copy constructor takes over references that
 * still point into the source and remembers that source; Awake then redirects them to the copy and
 * subscribes to the clicks. The actions are looked up at click time, so a binder may set or
 * replace them after Awake.
 */
#include "halvane/scenes/collection/item_collection_views.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/daily_reward/halvane_daily_reward_views.h"
#include "halvane/scenes/collection/item_collection_presenters.h"

namespace halvane {

namespace {

template <class T>
void Reaim(platform::ObjectRef<T>& ref, const platform::GameObject* source, const platform::GameObject& self) {
  ref = corbelin::ReaimFromSource(ref, source, self);
}

// Being a non-template, this overload is preferred for plain object references such as objUsed,
// which need the object lookup instead of the component one.
void Reaim(platform::ObjectRef<platform::GameObject>& ref, const platform::GameObject* source,
           const platform::GameObject& self) {
  ref = corbelin::ReaimObjectFromSource(ref, source, self);
}

// Calls the action held in `action` at click time, when one is set.
void Wire(std::vector<platform::Subscription>& clicks, const platform::ObjectRef<platform::Button>& button,
          std::function<void()>& action) {
  if (platform::Button* b = button.Get()) {
    // The action is captured by reference, so it must outlive the subscription; here both belong
    // to the same view.
    clicks.push_back(b->OnClick().Subscribe([&action] {
      if (action) action();
    }));
  }
}

}  // namespace

// Click actions and subscriptions are not in this list, so a copy starts without them. A new
// widget reference has to be added both here and in Awake, or the copy will lack it or keep
// pointing at the source's widget.
ItemCollectionItemView::ItemCollectionItemView(const ItemCollectionItemView& other)
    : Cloneable(other),
      objChoose(other.objChoose),
      objNormal(other.objNormal),
      objUsed(other.objUsed),
      imgIcon(other.imgIcon),
      imgLockBuyCoin(other.imgLockBuyCoin),
      txtPrice(other.txtPrice),
      btnBuyCoin(other.btnBuyCoin),
      btnBuyAds(other.btnBuyAds),
      btnDailyReward(other.btnDailyReward),
      btnLuckySpin(other.btnLuckySpin),
      btnSelect(other.btnSelect),
      btnUse(other.btnUse),
      copiedFrom_(&other.GetGameObject()) {}

void ItemCollectionItemView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  const platform::GameObject& self = GetGameObject();
  // Redirecting comes before wiring, because Wire subscribes to whichever button the reference
  // names at that moment; the other order would listen to the source's buttons.
  Reaim(objChoose, source, self);
  Reaim(objNormal, source, self);
  Reaim(objUsed, source, self);
  Reaim(imgIcon, source, self);
  Reaim(imgLockBuyCoin, source, self);
  Reaim(txtPrice, source, self);
  Reaim(btnBuyCoin, source, self);
  Reaim(btnBuyAds, source, self);
  Reaim(btnDailyReward, source, self);
  Reaim(btnLuckySpin, source, self);
  Reaim(btnSelect, source, self);
  Reaim(btnUse, source, self);
  // Emptied first so that a repeated Awake does not leave one click running its action twice.
  clicks_.clear();
  Wire(clicks_, btnBuyCoin, OnBuyCoin);
  Wire(clicks_, btnBuyAds, OnBuyAds);
  Wire(clicks_, btnDailyReward, OnBuyDailyReward);
  Wire(clicks_, btnLuckySpin, OnBuyLuckySpin);
  Wire(clicks_, btnSelect, OnSelect);
  Wire(clicks_, btnUse, OnUse);
}

TopButtonBarItemView::TopButtonBarItemView(const TopButtonBarItemView& other)
    : Cloneable(other),
      btnChoose(other.btnChoose),
      btnNormal(other.btnNormal),
      imgIcon(other.imgIcon),
      txtTittle(other.txtTittle),
      copiedFrom_(&other.GetGameObject()) {}

void TopButtonBarItemView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  const platform::GameObject& self = GetGameObject();
  Reaim(btnChoose, source, self);
  Reaim(btnNormal, source, self);
  Reaim(imgIcon, source, self);
  Reaim(txtTittle, source, self);
  clicks_.clear();
  // Both faces share one action, so pressing the already selected tab is reported as well.
  Wire(clicks_, btnChoose, OnButtonClick);
  Wire(clicks_, btnNormal, OnButtonClick);
}

void HalvaneNewCollectionScreen::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  btnHome = corbelin::ReaimAtCopy(btnHome, self);
  btnUnlockRandom = corbelin::ReaimAtCopy(btnUnlockRandom, self);
  btnAddMoreCoin = corbelin::ReaimAtCopy(btnAddMoreCoin, self);
  topButtonBarAdapter = corbelin::ReaimAtCopy(topButtonBarAdapter, self);
  itemCollectionGridAdapter = corbelin::ReaimAtCopy(itemCollectionGridAdapter, self);
  coinText = corbelin::ReaimAtCopy(coinText, self);
  // The lists are reconnected last, since these calls must receive the copy's own adapters, which
  // the references name only after the lines above.
  detail::ReconnectListContent(topButtonBarAdapter.Get());
  detail::ReconnectListContent(itemCollectionGridAdapter.Get());
}

}  // namespace halvane
