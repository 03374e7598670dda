/*
 * Declares a popup that shows a title over a grid of choices and runs the chosen item's action.
 * The models carry plain data and a callback, the views hold references into the prefab copy, and
 * the presenters join the two. SelectionPopupPresenter hands its model to SelectionViewOption,
 * whose SelectionGridAdapter pairs an item model with an item view and an item presenter. The
 * views' Awake steps must run before binding, as they move the copied references to the copy's own
 * objects.
 */
#pragma once
// The adoption's choice popup: a title and a grid of choices, each a text
// (a string-table key), a picture (an asset key) or both. A choice runs the
// action the opening state gave it; a choice without one does nothing. The
// popup does not close itself.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/blueprints/selection_data_blueprint.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/items/ui_item_presenter.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellucor {

// One choice of the grid. Content is read according to SelectionContentType; with Both, the same
// string serves as string-table key and as asset key, so it must exist in both places.
struct SelectionItemModel {
  std::string Content;  // a string-table key for text, an asset key for a picture
  // May be left empty: OnSelect tests it before the call. Whatever it captures must live as long
  // as the item can be tapped, since the item presenter keeps its own copy.
  std::function<void()> SelectAction;
  // The type is written with its namespace because the member has the same name and hides it
  // inside the struct.
  pellucor::SelectionContentType SelectionContentType = pellucor::SelectionContentType::Text;
};

struct SelectionPopupModel {
  std::string Title;  // shown as it is
  std::vector<SelectionItemModel> SelectionItemModels;
};

class SelectionItemView : public platform::Cloneable<SelectionItemView, corbelin::TViewMono> {
 public:
  SelectionItemView() = default;
  SelectionItemView(const SelectionItemView&) = default;
  platform::ObjectRef<platform::Text> contentText;
  platform::ObjectRef<platform::Image> contentImg;
  platform::ObjectRef<platform::Button> button;

 protected:
  void Awake() override;
};

// Shows one SelectionItemModel in one item view. It stores a copy of the model, so the caller's
// object may go after BindData returns.
class SelectionItemPresenter : public UIItemPresenter<SelectionItemView, SelectionItemModel> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, LocalizationSystem>;
  SelectionItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                         std::shared_ptr<LocalizationSystem> localizationSystem)
      : UIItemPresenter(std::move(gameAssets)), localizationSystem_(std::move(localizationSystem)) {}

  // Throws std::out_of_range for a content kind outside the three, before
  // the tap is bound.
  void BindData(const SelectionItemModel& param) override;
  // Ends the tap subscription after the base class has cleaned up; the subscription's callback
  // captures this presenter.
  void Dispose() override;

  // Activates the text first and sets the translated string once it arrives, so the label can show
  // its earlier content for a moment.
  platform::Task<> ShowContentText();
  // Activates the image only after the sprite has loaded, the reverse of ShowContentText.
  platform::Task<> ShowContentImage();
  void SetActiveText(bool flag);
  void SetActiveImage(bool flag);
  void OnSelect();

  const SelectionItemModel& Model() const { return model_; }

 private:
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  SelectionItemModel model_;
  platform::Subscription selectClicked_;
};

// Adds no behaviour of its own: it fixes the item model, view and presenter types of the grid and
// makes the result a cloneable component.
class SelectionGridAdapter
    : public platform::Cloneable<SelectionGridAdapter,
                                 corbelin::BasicGridAdapter<SelectionItemModel, SelectionItemView, SelectionItemPresenter>> {
 public:
  SelectionGridAdapter() = default;
  SelectionGridAdapter(const SelectionGridAdapter&) = default;
};

class SelectionViewOption : public platform::Cloneable<SelectionViewOption> {
 public:
  SelectionViewOption() = default;
  // Copies the two references as they are, so a fresh copy still points at the template's objects
  // until Awake rebinds them.
  SelectionViewOption(const SelectionViewOption& other)
      : Cloneable(other), titleText(other.titleText), selectionGridAdapter(other.selectionGridAdapter) {}
  platform::ObjectRef<platform::Text> titleText;
  platform::ObjectRef<SelectionGridAdapter> selectionGridAdapter;

  platform::Task<> BindData(std::shared_ptr<SelectionPopupModel> model, platform::DiContainer& container);

 protected:
  void Awake() override;
};

class SelectionPopupView : public platform::Cloneable<SelectionPopupView, UIBaseView> {
 public:
  SelectionPopupView() = default;
  SelectionPopupView(const SelectionPopupView&) = default;
  platform::ObjectRef<pellucor::SelectionViewOption> selectionViewOption;

 protected:
  void AwakeEngineEvent() override;
};

class SelectionPopupPresenter : public halvane::HalvaneBaseScreenPresenter<SelectionPopupView, SelectionPopupModel> {
 public:
  static constexpr corbelin::PopupInfo<SelectionPopupPresenter> kPopupInfo{"SelectionPopupView", false, false, true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, platform::DiContainer>;
  // The container arrives as a reference and is kept as a weak pointer, so the popup does not
  // prolong its life. BindData has to lock it before use.
  SelectionPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<corbelin::ILogService> logService, platform::DiContainer& container)
      : HalvaneBaseScreenPresenter(std::move(signalBus), std::move(logService)),
        container_(container.weak_from_this()) {}

  using HalvaneBaseScreenPresenter::BindData;
  platform::Task<> BindData(std::shared_ptr<SelectionPopupModel> screenModel) override;

 private:
  std::weak_ptr<platform::DiContainer> container_;
};

}  // namespace pellucor
