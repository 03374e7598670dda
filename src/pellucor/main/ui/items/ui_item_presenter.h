#pragma once
// The base of the game's list-item presenters: UIItemPresenter<TView> and
// UIItemPresenter<TView, TModel>. A view loaded through SetView(parent)
// plays the click sound ("click_button") on every button that is active
// when it arrives; a view bound some other way gets no sound. No click
// analytics are sent.

#include <memory>
#include <utility>

#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "platform/scene/game_object.h"

namespace pellucor {

namespace detail {
// Adds the click sound to every active button under `view`.
void AddClickSound(platform::GameObject& view);
}  // namespace detail

template <class TView, class TModel = void>
class UIItemPresenter : public corbelin::BaseUIItemPresenter<TView, TModel> {
 public:
  using corbelin::BaseUIItemPresenter<TView, TModel>::BaseUIItemPresenter;
  using corbelin::BaseUIItemPresenter<TView, TModel>::SetView;

  platform::Task<> SetView(platform::Transform* parent) override {
    co_await corbelin::BaseUIItemPresenter<TView, TModel>::SetView(parent);
    PlayClickButton();
  }

  // Gives every active button of the view the click sound.
  void PlayClickButton() {
    if (TView* view = this->View()) detail::AddClickSound(view->GetGameObject());
  }
};

template <class TView>
class UIItemPresenter<TView, void> : public corbelin::BaseUIItemPresenter<TView> {
 public:
  using corbelin::BaseUIItemPresenter<TView>::BaseUIItemPresenter;
  using corbelin::BaseUIItemPresenter<TView>::SetView;

  platform::Task<> SetView(platform::Transform* parent) override {
    co_await corbelin::BaseUIItemPresenter<TView>::SetView(parent);
    if (TView* view = this->View()) detail::AddClickSound(view->GetGameObject());
  }
};

}  // namespace pellucor
