#pragma once
// One answer of the quiz and personal-question popups, and their list.
// The item shows the answer's text and, through its answer button, whether
// it was right once revealed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "pellucor/main/ui/items/answer_button.h"
#include "pellucor/main/ui/items/ui_item_presenter.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"
#include "platform/ui/text.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {


struct QuestionItemModel {
  std::string content;  // the answer's text key
  std::function<void()> onClick;
  bool isCorrect = false;
};

class QuestionItemView : public platform::Cloneable<QuestionItemView, corbelin::TViewMono> {
 public:
  QuestionItemView() = default;
  QuestionItemView(const QuestionItemView& other);

  // Set on the item's template.
  platform::ObjectRef<platform::Text> text;
  platform::ObjectRef<AnswerButton> answerButton;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

class QuestionItemPresenter : public UIItemPresenter<QuestionItemView, QuestionItemModel> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, LocalizationSystem>;

  QuestionItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                        std::shared_ptr<LocalizationSystem> localizationSystem)
      : UIItemPresenter(std::move(gameAssets)), localizationSystem_(std::move(localizationSystem)) {}

  // The text first (localized); then the answer button is bound and runs
  // the model's onClick when tapped.
  void BindData(const QuestionItemModel& model) override { Bind(model).Forget(); }
  platform::Task<> Bind(QuestionItemModel model);
  // Reveals the answer (a right one for a second).
  platform::Task<> ShowAnswer();

 private:
  std::shared_ptr<LocalizationSystem> localizationSystem_;
};

class QuestionListAdapter
    : public platform::Cloneable<QuestionListAdapter,
                                 corbelin::BasicListAdapter<QuestionItemModel, QuestionItemView, QuestionItemPresenter>> {
 public:
  QuestionListAdapter() = default;
  QuestionListAdapter(const QuestionListAdapter& other);

  // The presenters of the items shown, from the first on.
  std::vector<std::shared_ptr<QuestionItemPresenter>>& GetListPresenter();

  std::vector<std::shared_ptr<QuestionItemPresenter>> listPresenter;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
