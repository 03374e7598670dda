/*
 * Fills leaderboard rows from their models and makes copied views refer to their own children.
 * Copying a view copies its references as they are, so each view corrects them on waking, before
 * anything is written through them. BindData then sets the row's look, and ShowRankUP later plays
 * the badge's pop from the zero scale that BindData left.
 */
#include "halvane/ui/leaderboard/halvane_leaderboard_views.h"

#include <string>

#include <glm/vec3.hpp>

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/daily_reward/halvane_daily_reward_views.h"
#include "halvane/ui/leaderboard/halvane_leaderboard_adapter.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

// [SECTION] row

HalvaneLeaderboardItemView::HalvaneLeaderboardItemView(const HalvaneLeaderboardItemView& other)
    : Cloneable(other),
      RankText(other.RankText),
      NameText(other.NameText),
      FlagImage(other.FlagImage),
      BackGround(other.BackGround),
      RankUpText(other.RankUpText),
      RankUpObject(other.RankUpObject),
      OtherSpriteBg(other.OtherSpriteBg),
      YourSpriteBg(other.YourSpriteBg),
      copiedFrom_(&other.GetGameObject()) {}

// Until this runs, the references still name children of the object this row was copied from, and
// setting a text would change that one instead. The two background sprites are shared assets
// rather than children, so they need no re-aiming.
void HalvaneLeaderboardItemView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  platform::GameObject& self = GetGameObject();
  RankText = corbelin::ReaimFromSource(RankText, source, self);
  NameText = corbelin::ReaimFromSource(NameText, source, self);
  FlagImage = corbelin::ReaimFromSource(FlagImage, source, self);
  BackGround = corbelin::ReaimFromSource(BackGround, source, self);
  RankUpText = corbelin::ReaimFromSource(RankUpText, source, self);
  RankUpObject = corbelin::ReaimObjectFromSource(RankUpObject, source, self);
}

void HalvaneLeaderboardItemView::SetRank(int rank) {
  if (platform::Text* text = RankText.Get()) text->SetText("#" + std::to_string(rank));
}

void HalvaneLeaderboardItemView::SetRankUp(int rankUp) {
  if (platform::Text* text = RankUpText.Get()) text->SetText(std::to_string(rankUp));
}

void HalvaneLeaderboardItemView::ShowRankUP() {
  platform::GameObject* badge = RankUpObject.Get();
  if (!badge) return;
  // The pop shows only if the scale is below full size beforehand; OutBack overshoots 1 briefly
  // before settling.
  platform::TweenScale(badge->GetTransform(), 1.0F, RankUpPopSeconds).SetEase(platform::Ease::OutBack);
}

// [SECTION] popup

void HalvaneLeaderboardPopupView::AwakeEngineEvent() {
  BaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  Adapter = corbelin::ReaimAtCopy(Adapter, self);
  CloseButton = corbelin::ReaimAtCopy(CloseButton, self);
  YourRankerParentTransform = corbelin::ReaimAtCopy(YourRankerParentTransform, self);
  CountryFlags = corbelin::ReaimAtCopy(CountryFlags, self);
  BetterThanText = corbelin::ReaimAtCopy(BetterThanText, self);
  // This comes after Adapter is re-aimed, since it would otherwise be given the template's list.
  detail::ReconnectListContent(Adapter.Get());
}

// [SECTION] row presenter

void HalvaneLeaderboardItemPresenter::BindData(const HalvaneLeaderboardItemModelPtr& model) {
  HalvaneLeaderboardItemView* view = View();
  // Without a model the row keeps whatever it showed before.
  if (!view || !model) return;
  const bool you = model->IsYou;
  view->SetRank(model->Rank);
  if (platform::Text* name = view->NameText.Get()) {
    name->SetText(model->Name);
    name->SetFontSize(you ? YourNameFontSize : OtherNameFontSize);
  }
  if (platform::Image* flag = view->FlagImage.Get()) {
    flag->SetSprite(model->CountryFlag);
    flag->GetGameObject().SetActive(!you);
  }
  // Both states are written on every bind, so a row bound earlier to another player keeps nothing
  // of it. Zero scale keeps the active badge unseen until ShowRankUP.
  if (platform::GameObject* badge = view->RankUpObject.Get()) {
    badge->SetActive(you);
    badge->GetTransform().SetLocalScale(glm::vec3(0.0F));
  }
  if (platform::Image* background = view->BackGround.Get()) {
    background->SetSprite(you ? view->YourSpriteBg : view->OtherSpriteBg);
  }
  // The player's row is hidden by alpha rather than deactivated, so its object stays active in the
  // list.
  if (auto* group = view->GetGameObject().GetComponent<platform::CanvasGroup>()) group->SetAlpha(you ? 0.0F : 1.0F);
}

}  // namespace halvane
