// Item presenters and the UI module's helpers on a stepped engine with the
// real asset library.

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "corbelin/screenflow/utilities/ui_extension_method.h"
#include "platform/di/di_container.h"
#include "platform/tasks/alive_flag.h"
#include "platform/ui/button.h"
#include "../screen_flow_fixture.h"

namespace corbelin::testing {
namespace {

using ::testing::ElementsAre;

class ShopItemView : public platform::Cloneable<ShopItemView, TViewMono> {};
class BadgeItemView : public platform::Cloneable<BadgeItemView, TViewMono> {};

struct ShopItemModel {
  std::string name;
};

class ShopItemPresenter : public BaseUIItemPresenter<ShopItemView, ShopItemModel> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;
  void BindData(const ShopItemModel& param) override { bound.push_back(param.name); }
  void Dispose() override { ++disposed; }
  std::vector<std::string> bound;
  int disposed = 0;
};

class BadgeItemPresenter : public BaseUIItemPresenter<BadgeItemView, ShopItemModel> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;
  void BindData(const ShopItemModel& param) override { bound.push_back(param.name); }
  std::vector<std::string> bound;
};

class PairPresenter : public BaseUIItemPresenter<ShopItemView, int, std::string> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;
  void BindData(const int& count, const std::string& name) override { text = name + std::to_string(count); }
  std::string text;
};

// Its view's template does not exist.
class MissingItemPresenter : public BaseUIItemPresenter<ShopItemView, ShopItemModel> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;
  const std::string& PrefabPath() const override { return path; }
  void BindData(const ShopItemModel& param) override { bound.push_back(param.name); }
  std::string path = "NoSuchItem";
  std::vector<std::string> bound;
};

class PooledItemPresenter : public BaseUIItemPoolablePresenter<ShopItemView, ShopItemModel> {
 public:
  using BaseUIItemPoolablePresenter::BaseUIItemPoolablePresenter;
  void BindData(const ShopItemModel&) override {}
};

class ItemPresenterTest : public ScreenFlowTest {
 protected:
  ItemPresenterTest() {
    RegisterItem<ShopItemView>("ShopItemView");
    RegisterItem<BadgeItemView>("BadgeItemView");
    engine.assets.RegisterObjectBuilder("PlainItem", []() -> platform::GameObject& {
      return platform::GameObject::CreateTemplate<platform::RectTransform>("PlainItem");
    });
    parent = &platform::GameObject::Create<platform::RectTransform>("List").GetTransform();
  }
  template <class TView>
  void RegisterItem(const std::string& key) {
    engine.assets.RegisterObjectBuilder(key, [key]() -> platform::GameObject& {
      auto& root = platform::GameObject::CreateTemplate<platform::RectTransform>(key);
      root.AddComponent<TView>();
      return root;
    });
  }
  template <class T>
  std::shared_ptr<T> Make() {
    return project.Container().Instantiate<T>();
  }
  platform::Transform* parent = nullptr;
};

TEST_F(ItemPresenterTest, LoadsItsViewOnceUnderTheParent) {
  auto presenter = Make<ShopItemPresenter>();
  EXPECT_EQ(presenter->PrefabPath(), "ShopItemView");
  EXPECT_EQ(presenter->View(), nullptr);
  presenter->SetActiveView(false);  // nothing without a view
  Await(presenter->SetView(parent));
  ASSERT_NE(presenter->View(), nullptr);
  EXPECT_EQ(presenter->View()->GetTransform().Parent(), parent);

  // A second load returns at once and leaves the view where it is.
  auto& other = platform::GameObject::Create<platform::RectTransform>("Other").GetTransform();
  auto again = presenter->SetView(&other);
  EXPECT_TRUE(again.IsDone());
  EXPECT_EQ(presenter->View()->GetTransform().Parent(), parent);

  presenter->SetActiveView(false);
  EXPECT_FALSE(presenter->View()->GetGameObject().ActiveSelf());
  presenter->SetActiveView(true);
  EXPECT_TRUE(presenter->View()->GetGameObject().ActiveSelf());
}

TEST_F(ItemPresenterTest, OtherWaysOfBindingAView) {
  auto presenter = Make<ShopItemPresenter>();
  Await(presenter->SetView(glm::vec3(5, 6, 0)));
  ASSERT_NE(presenter->View(), nullptr);
  EXPECT_EQ(presenter->View()->GetTransform().Parent(), nullptr);
  EXPECT_EQ(presenter->View()->GetTransform().Position(), glm::vec3(5, 6, 0));

  // Through the contract: another type is an invalid cast, null unbinds.
  auto& badge = platform::GameObject::Create<platform::RectTransform>("Badge").AddComponent<BadgeItemView>();
  IUIPresenter& contract = *presenter;
  EXPECT_THROW(contract.SetView(&badge), std::invalid_argument);
  contract.SetView(static_cast<IUIView*>(nullptr));
  EXPECT_EQ(presenter->View(), nullptr);

  // From a given template, only while no view is bound.
  auto& shopTemplate = platform::GameObject::CreateTemplate<platform::RectTransform>("Given");
  shopTemplate.AddComponent<ShopItemView>();
  presenter->SetView(shopTemplate, parent);
  ShopItemView* first = presenter->View();
  ASSERT_NE(first, nullptr);
  presenter->SetView(shopTemplate, parent);
  EXPECT_EQ(presenter->View(), first);
  EXPECT_EQ(parent->ChildCount(), 1);
}

TEST_F(ItemPresenterTest, ATemplateWithoutTheViewBindsNothingAndLoadsAgain) {
  class PlainPresenter : public BaseUIItemPresenter<ShopItemView, ShopItemModel> {
   public:
    using BaseUIItemPresenter::BaseUIItemPresenter;
    const std::string& PrefabPath() const override { return path; }
    void BindData(const ShopItemModel&) override {}
    std::string path = "PlainItem";
  };
  auto presenter = std::make_shared<PlainPresenter>(project.Container().Resolve<IGameAssets>());
  Await(presenter->SetView(parent));
  EXPECT_EQ(presenter->View(), nullptr);
  Await(presenter->SetView(parent));
  EXPECT_EQ(parent->ChildCount(), 2);
}

TEST_F(ItemPresenterTest, InstantiateCreatesOnceAndBindsEveryTime) {
  auto& view = platform::GameObject::Create<platform::RectTransform>("Item").AddComponent<ShopItemView>();
  std::shared_ptr<ShopItemPresenter> presenter;
  ui::ExtensionMethod::InstantiateUIPresenter(project.Container(), presenter, &view, ShopItemModel{"a"});
  ASSERT_TRUE(presenter);
  EXPECT_EQ(presenter->View(), &view);
  auto& other = platform::GameObject::Create<platform::RectTransform>("Other").AddComponent<ShopItemView>();
  auto kept = presenter;
  ui::ExtensionMethod::InstantiateUIPresenter(project.Container(), presenter, &other, ShopItemModel{"b"});
  EXPECT_EQ(presenter, kept);
  EXPECT_EQ(presenter->View(), &view) << "no new view for an existing presenter";
  EXPECT_THAT(presenter->bound, ElementsAre("a", "b"));

  auto made = Await(ui::ExtensionMethod::InstantiateUIPresenter<ShopItemPresenter>(project.Container(), parent,
                                                                                      ShopItemModel{"c"}));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->View()->GetTransform().Parent(), parent);
  EXPECT_THAT(made->bound, ElementsAre("c"));

  auto pair = Make<PairPresenter>();
  pair->BindData(3, "x");
  EXPECT_EQ(pair->text, "x3");
}

TEST_F(ItemPresenterTest, AddAppendsInTheOrderTheViewsFinishLoading) {
  // The badge view is loaded already, so its presenter is ready first.
  auto warm = Make<BadgeItemPresenter>();
  Await(warm->SetView(parent));
  std::vector<std::shared_ptr<IUIItemPresenter<>>> list;
  std::vector<std::shared_ptr<ShopItemPresenter>> shops;
  auto slow = Make<ShopItemPresenter>();
  auto fast = Make<BadgeItemPresenter>();
  const platform::AliveFlag listsOwner;
  ui::ExtensionMethod::Add<ShopItemPresenter>(shops, slow, parent, ShopItemModel{"slow"}, listsOwner.Token());
  EXPECT_TRUE(shops.empty()) << "appended only once its view is loaded";
  std::vector<std::shared_ptr<BadgeItemPresenter>> badges;
  ui::ExtensionMethod::Add<BadgeItemPresenter>(badges, fast, parent, ShopItemModel{"fast"}, listsOwner.Token());
  EXPECT_EQ(badges.size(), 1u);
  EXPECT_THAT(fast->bound, ElementsAre("fast"));
  Frame(3);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_THAT(slow->bound, ElementsAre("slow"));

  // A view that fails to load leaves the presenter out, logged.
  auto failing = Make<MissingItemPresenter>();
  std::vector<std::shared_ptr<MissingItemPresenter>> none;
  ui::ExtensionMethod::Add<MissingItemPresenter>(none, failing, parent, ShopItemModel{"x"}, listsOwner.Token());
  Frame(3);
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(failing->bound.empty());
}

// The list's owner, or the parent the view goes under, may be gone by the
// time the view has loaded (the screen closed, the scene ended).
TEST_F(ItemPresenterTest, AddLeavesAListWhoseOwnerOrParentWentWhileTheViewLoaded) {
  struct ListOwner {
    std::vector<std::shared_ptr<ShopItemPresenter>> items;
    platform::AliveFlag alive;
  };
  auto owner = std::make_unique<ListOwner>();
  auto orphan = Make<ShopItemPresenter>();
  ui::ExtensionMethod::Add<ShopItemPresenter>(owner->items, orphan, parent, ShopItemModel{"orphan"},
                                              owner->alive.Token());
  owner.reset();

  std::vector<std::shared_ptr<ShopItemPresenter>> kept;
  const platform::AliveFlag keptOwner;
  auto& doomedParent = platform::GameObject::Create<platform::RectTransform>("Doomed").GetTransform();
  auto parentless = Make<ShopItemPresenter>();
  ui::ExtensionMethod::Add<ShopItemPresenter>(kept, parentless, &doomedParent, ShopItemModel{"parentless"},
                                              keptOwner.Token());
  platform::DestroyImmediate(doomedParent.GetGameObject());
  Frame(3);

  EXPECT_THAT(orphan->bound, ElementsAre("orphan")) << "loaded and bound, only the list is gone";
  EXPECT_EQ(parentless->View(), nullptr) << "no view is made under a destroyed parent";
  EXPECT_TRUE(parentless->bound.empty());
  EXPECT_TRUE(kept.empty());
  for (const auto& entry : platform::LogConsole::Instance().Entries()) {
    EXPECT_NE(entry.kind, platform::LogKind::Error) << entry.text;
  }
}

// The list that owns the presenter may drop it while its view still loads.
TEST_F(ItemPresenterTest, AViewLoadWhosePresenterWentMakesNoView) {
  auto presenter = Make<ShopItemPresenter>();
  platform::Task<> loading = presenter->SetView(parent);
  ASSERT_FALSE(loading.IsDone());
  presenter.reset();
  Frame(3);
  EXPECT_TRUE(loading.IsCanceled());
  EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(ItemPresenterTest, PoolablePresentersGoBackToTheirPool) {
  using Base = BaseUIItemPoolablePresenter<ShopItemView>;
  MemoryPool<Base> pool([this] { return Make<PooledItemPresenter>(); });
  std::shared_ptr<Base> presenter = pool.Spawn();
  Await(presenter->SetView(parent));
  ShopItemView* view = presenter->View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(presenter->Pool(), &pool);
  presenter->Dispose();
  EXPECT_EQ(pool.NumInactive(), 1);
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  EXPECT_EQ(presenter->Pool(), nullptr);
  auto again = pool.Spawn();
  EXPECT_EQ(again, presenter);
  EXPECT_EQ(again->View(), view);
  EXPECT_TRUE(view->GetGameObject().ActiveSelf());
}

TEST_F(ItemPresenterTest, RemovingButtonListenersSparesInactiveChildren) {
  auto& root = platform::GameObject::Create<platform::RectTransform>("Root");
  auto& view = root.AddComponent<ShopItemView>();
  auto& own = root.AddComponent<platform::Button>();
  auto& activeChild = platform::GameObject::Create<platform::RectTransform>("Active");
  activeChild.GetTransform().SetParent(&root.GetTransform());
  auto& childButton = activeChild.AddComponent<platform::Button>();
  auto& inactiveChild = platform::GameObject::Create<platform::RectTransform>("Inactive");
  inactiveChild.GetTransform().SetParent(&root.GetTransform());
  auto& hiddenButton = inactiveChild.AddComponent<platform::Button>();
  inactiveChild.SetActive(false);
  int clicks = 0;
  for (auto* button : {&own, &childButton, &hiddenButton}) button->OnClick().AddListener([&] { ++clicks; });
  ui::ExtensionMethod::OnRemoveButtonListener(view);
  own.OnClick().Invoke();
  childButton.OnClick().Invoke();
  hiddenButton.OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ItemPresenterTest, BoxesOverlapWhenTheyTouchOnEveryAxis) {
  using platform::Bounds;
  auto& view = platform::GameObject::Create<platform::RectTransform>("V").AddComponent<BaseView>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Bounds a, b;
    bool expected;
  };
  const Case cases[] = {
      {Bounds::FromCenterExtents({0, 0, 0}, {1, 1, 1}), Bounds::FromCenterExtents({1.5F, 0, 0}, {1, 1, 1}), true},
      {Bounds::FromCenterExtents({0, 0, 0}, {1, 1, 1}), Bounds::FromCenterExtents({2, 0, 0}, {1, 1, 1}), true},
      {Bounds::FromCenterExtents({0, 0, 0}, {1, 1, 1}), Bounds::FromCenterExtents({0, 0, 2.01F}, {1, 1, 1}), false},
      {Bounds::FromCenterExtents({0, 0, 0}, {1, 1, 1}), Bounds::FromCenterExtents({0, -3, 0}, {1, 1, 1}), false},
      {Bounds::FromCenterExtents({0, 0, 0}, {1, 1, 1}), Bounds::FromCenterExtents({nan, 0, 0}, {1, 1, 1}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::ExtensionMethod::CheckObjectOnBound(view, c.a, c.b), c.expected)
        << c.b.center.x << "," << c.b.center.y << "," << c.b.center.z;
  }
}

TEST_F(ItemPresenterTest, FillChildWidthTakesTheParentsRectangleWidth) {
  auto& parentObject = platform::GameObject::Create<platform::RectTransform>("Parent");
  auto& parentRect = static_cast<platform::RectTransform&>(parentObject.GetTransform());
  parentRect.SetSizeDelta({300, 50});
  auto& stretched = platform::GameObject::Create<platform::RectTransform>("Stretched");
  auto& stretchedRect = static_cast<platform::RectTransform&>(stretched.GetTransform());
  stretchedRect.SetParent(&parentRect, false);
  stretchedRect.SetAnchorMin({0, 0});
  stretchedRect.SetAnchorMax({1, 1});
  stretchedRect.SetSizeDelta({-20, 0});  // 280 wide, size delta -20
  auto& child = platform::GameObject::Create<platform::RectTransform>("Child");
  auto& childRect = static_cast<platform::RectTransform&>(child.GetTransform());
  childRect.SetSizeDelta({10, 40});
  auto presenter = Make<ShopItemPresenter>();
  ui::ExtensionMethod::FillChildWidthWithParentWidth(*presenter, childRect, stretchedRect);
  EXPECT_EQ(childRect.SizeDelta(), glm::vec2(280, 40));
}

TEST_F(ItemPresenterTest, InitScreenManuallyAnnouncesThePresenterWhenTheContainerMakesIt) {
  std::vector<bool> announced;
  auto watch = bus->Subscribe<ManualInitScreenSignal>([&](const ManualInitScreenSignal& s) {
    if (std::dynamic_pointer_cast<ShopScreenPresenter>(s.ScreenPresenter)) announced.push_back(s.IncludingBindData);
  });
  platform::DiContainer scene(project.SharedContainer());
  ui::ExtensionMethod::InitScreenManually<ShopScreenPresenter>(scene, false);
  EXPECT_TRUE(announced.empty());
  scene.FinishInstall();
  EXPECT_THAT(announced, ElementsAre(false));
  EXPECT_EQ(scene.Resolve<ShopScreenPresenter>(), scene.Resolve<ShopScreenPresenter>());
}

}  // namespace
}  // namespace corbelin::testing
