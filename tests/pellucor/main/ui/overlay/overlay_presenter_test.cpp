/*
 * Drives overlay presenters by hand, with no screen system around them: a test makes a presenter,
 * gives it a view with SetView and then opens, shows or hides it. Opening leads to BindData, so
 * small presenters that count or record their binds reveal when that happens and with which model.
 * One of them suspends inside its bind, which lets two openings overlap. The last test leaves
 * presenters aside and checks that a copied curtain view refers to its own parts. The engine comes
 * from the fixture and runs on a manual clock, so no real time passes.
 */
#include "pellucor/main/ui/overlay/base_overlay_ui_presenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "pellucor/main/ui/transition/text_transition_view.h"
#include "pellucor/main/ui/transition/title_transition_view.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/tasks/completion_source.h"

namespace pellucor {
namespace {

class BannerView : public platform::Cloneable<BannerView, BaseOverlayUIView> {};
// A sibling of BannerView with the same base, there to be refused: it is an overlay view, but not
// of the class the presenter is declared for.
class OtherView : public platform::Cloneable<OtherView, BaseOverlayUIView> {};

struct BannerModel {
  std::string text;
};

class BannerPresenter : public BaseOverlayUIPresenter<BannerView> {
 public:
  platform::Task<> BindData() override {
    ++binds;
    return platform::Task<>::Completed();
  }
  int binds = 0;
};

// Overriding the form that takes a model would hide the inherited BindData without one, so the
// using declaration brings it back into view. The bound text is copied out to show which model
// arrived.
class ModelBannerPresenter : public BaseOverlayUIPresenter<BannerView, BannerModel> {
 public:
  using BaseOverlayUIPresenter::BindData;
  platform::Task<> BindData(std::shared_ptr<BannerModel> model) override {
    bound = model->text;
    return platform::Task<>::Completed();
  }
  std::string bound;
};

// Binds only after `release` completes, recording the text of the model it
// was given at that point.
class WaitingBannerPresenter : public BaseOverlayUIPresenter<BannerView, BannerModel> {
 public:
  using BaseOverlayUIPresenter::BindData;
  // The model is taken by value, so the suspended coroutine holds its own share of it. A later
  // opening can replace the presenter's model without changing what this bind reads once it
  // resumes.
  platform::Task<> BindData(std::shared_ptr<BannerModel> model) override {
    const platform::Task<> wait = release.GetTask();
    co_await wait;
    bound.push_back(model->text);
  }
  platform::CompletionSource<> release;
  std::vector<std::string> bound;
};

struct OverlayPresenterTest : ::testing::Test {
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

TEST_F(OverlayPresenterTest, APresenterForwardsToItsViewAndRefusesAViewOfAnotherClass) {
  BannerPresenter presenter;
  EXPECT_THROW(presenter.ShowView(), std::logic_error) << "no view yet";

  platform::GameObject& parent = platform::GameObject::Create("Overlay");
  // Parent and view start at different places away from the origin, so a local position of zero
  // can only come from SetViewParent placing the view on its parent.
  parent.GetTransform().SetPosition({10.0F, 20.0F, 0.0F});
  auto& view = platform::GameObject::Create("Banner").AddComponent<BannerView>();
  view.GetTransform().SetPosition({500.0F, 500.0F, 0.0F});
  presenter.SetView(&view);
  presenter.SetViewParent(&parent.GetTransform());
  EXPECT_EQ(view.GetTransform().Parent(), &parent.GetTransform());
  EXPECT_EQ(view.GetTransform().LocalPosition(), glm::vec3(0.0F));
  EXPECT_EQ(view.ViewName(), "Banner");
  // A plain overlay view shows and hides at once.
  EXPECT_TRUE(presenter.ShowView().IsCompletedSuccessfully());
  EXPECT_TRUE(presenter.HideView().IsCompletedSuccessfully());
  EXPECT_TRUE(presenter.OpenView().IsCompletedSuccessfully());
  // Of the three calls above, opening is the one that binds; showing and hiding leave the count
  // alone.
  EXPECT_EQ(presenter.binds, 1);

  auto& other = platform::GameObject::Create("Other").AddComponent<OtherView>();
  // The class is checked before the view is replaced, so a refused view leaves the earlier one in
  // place. Null passes the check and clears the view.
  EXPECT_THROW(presenter.SetView(&other), corbelin::InvalidCastError);
  EXPECT_EQ(presenter.View(), &view) << "the view stays";
  presenter.SetView(nullptr);
  EXPECT_EQ(presenter.View(), nullptr);

  // A destroyed view counts as absent.
  presenter.SetView(&view);
  platform::DestroyImmediate(view.GetGameObject());
  // The presenter still holds a view that was set, but its object is gone, and using it fails in
  // the same way as having no view at all.
  EXPECT_THROW(presenter.HideView(), std::logic_error);
}

TEST_F(OverlayPresenterTest, TheModelFormKeepsItsLastModel) {
  ModelBannerPresenter presenter;
  auto& view = platform::GameObject::Create("Banner").AddComponent<BannerView>();
  presenter.SetView(&view);
  auto model = std::make_shared<BannerModel>(BannerModel{"hello"});
  EXPECT_TRUE(presenter.OpenView(model).IsCompletedSuccessfully());
  EXPECT_EQ(presenter.bound, "hello");
  EXPECT_EQ(presenter.Model(), model);
  // Emptied so that a second bind of the kept model would show up as "hello" again.
  presenter.bound.clear();
  EXPECT_TRUE(presenter.OpenView().IsCompletedSuccessfully());
  EXPECT_EQ(presenter.bound, "") << "opened without a model, nothing is bound again";
  EXPECT_EQ(presenter.Model(), model);
}

TEST_F(OverlayPresenterTest, AWaitingBindKeepsTheModelItWasOpenedWith) {
  WaitingBannerPresenter presenter;
  auto& view = platform::GameObject::Create("Banner").AddComponent<BannerView>();
  presenter.SetView(&view);
  platform::Task<> first = presenter.OpenView(std::make_shared<BannerModel>(BannerModel{"first"}));
  platform::Task<> second = presenter.OpenView(std::make_shared<BannerModel>(BannerModel{"second"}));
  ASSERT_FALSE(first.IsDone());
  // The second opening has already replaced the presenter's model while both binds are still
  // waiting.
  EXPECT_EQ(presenter.Model()->text, "second");
  // One completion resumes both waiting binds within this call, in the order they began to wait;
  // no frame is run before the results are checked.
  presenter.release.TrySetResult();
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(presenter.bound, (std::vector<std::string>{"first", "second"}));
}

TEST_F(OverlayPresenterTest, ACopiedTextCurtainTakesItsOwnLabelsAndTransition) {
  platform::GameObject& root = platform::GameObject::CreateTemplate("TextTransitionView");
  root.AddComponent<corbelin::UIScreenTransition>();
  auto& view = root.AddComponent<TextTransitionView>();
  platform::GameObject& label = platform::GameObject::CreateTemplate("Title");
  label.GetTransform().SetParent(&root.GetTransform(), false);
  // The title points at a label inside the template. A plain copy of the pointer would leave the
  // new curtain writing to the template's label.
  view.title = &label.AddComponent<platform::Text>();

  platform::GameObject& copy = platform::Instantiate(root);
  auto* copied = copy.GetComponent<TextTransitionView>();
  ASSERT_NE(copied->Title(), nullptr);
  // The label's topmost parent must be the copy, which proves that the reference was moved over to
  // the copied child.
  EXPECT_EQ(&copied->Title()->GetGameObject().GetTransform().Root(), &copy.GetTransform());
  // The template's content label was not set, and the copy keeps it null instead of failing on it.
  EXPECT_EQ(copied->Content(), nullptr);
  EXPECT_EQ(copied->transition.Get(), copy.GetComponent<corbelin::UIScreenTransition>());
}

}  // namespace
}  // namespace pellucor
