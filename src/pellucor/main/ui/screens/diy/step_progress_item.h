#pragma once
// The step marks of the cooking screen: one mark per recipe step, lit once
// its step has begun.

#include <cstdint>
#include <memory>

#include "pellucor/main/ui/items/static_list_item_adapter.h"
#include "pellucor/main/ui/items/ui_item_presenter.h"
#include "platform/scene/game_object.h"

namespace pellucor {

enum class StepProgressType : std::int32_t { UnCompleted = 0, Doing = 1, Completed = 2 };

// The member shares its type's name, so the type is named through this.
using StepProgressKind = StepProgressType;

struct StepProgressItemModel {
  explicit StepProgressItemModel(StepProgressKind type = StepProgressKind::UnCompleted) : StepProgressType(type) {}
  StepProgressKind StepProgressType;
};

class StepProgressItemView : public platform::Cloneable<StepProgressItemView> {
 public:
  StepProgressItemView() = default;
  StepProgressItemView(const StepProgressItemView& other)
      : Cloneable(other), enableObj(other.enableObj), disableObj(other.disableObj), copiedFrom_(other.SourceForCopies()) {}

  // Set on the item's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::GameObject> enableObj;   // the lit look
  platform::ObjectRef<platform::GameObject> disableObj;  // the unlit look

  void SetActiveProgress(bool isActive);
  bool IsLit() const;

 protected:
  void Awake() override;

 private:
  // The template whose places this view's references still point at: its
  // own source until it has woken and re-aimed them.
  platform::GameObject* SourceForCopies() const {
    return reaimed_ || !copiedFrom_ ? &GetGameObject() : copiedFrom_.Get();
  }

  platform::ObjectRef<platform::GameObject> copiedFrom_;
  bool reaimed_ = false;
};

class StepProgressItemPresenter : public UIItemPresenter<StepProgressItemView, StepProgressItemModel> {
 public:
  using UIItemPresenter::UIItemPresenter;
  // Lit for Doing and Completed, unlit for UnCompleted.
  void BindData(const StepProgressItemModel& model) override;
};

class StepProgressAdapter
    : public platform::Cloneable<StepProgressAdapter,
                                 StaticListItemAdapter<StepProgressItemModel, StepProgressItemView,
                                                       StepProgressItemPresenter>> {
 public:
  StepProgressAdapter() = default;
  StepProgressAdapter(const StepProgressAdapter& other) = default;
};

}  // namespace pellucor
