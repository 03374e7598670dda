// The template's base presenters (click sound and ButtonClick on every
// button of a ready view) and the ads button, over the real screen flow.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "corbelin_services/support/ad_test_world.h"
#include "halvane/services/halvane_sound_services.h"
#include "halvane/support/ad_policy_world.h"
#include "halvane/ui/halvane_ads_button.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/di/container_locator.h"
#include "platform/ui/pointer_handlers.h"

namespace halvane {
namespace template_presenters_test {

// An empty view is enough here, since the buttons come from the asset builder and are found
// through the hierarchy.
class TemplateHomeView : public platform::Cloneable<TemplateHomeView, corbelin::BaseView> {};

// The name in kScreenInfo must equal the key given to RegisterObjectBuilder, since the view is
// loaded by it. It is also the second half of the screen_name the tests expect.
class TemplateHomePresenter : public HalvaneBaseScreenPresenter<TemplateHomeView> {
 public:
  static constexpr corbelin::ScreenInfo<TemplateHomePresenter> kScreenInfo{"TemplateHomeView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using HalvaneBaseScreenPresenter::HalvaneBaseScreenPresenter;
  // Nothing to load, so the task is already complete and does not hold up the opening.
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

}  // namespace template_presenters_test

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using template_presenters_test::TemplateHomePresenter;
using template_presenters_test::TemplateHomeView;

class TemplatePresentersTest : public testing::AdPolicyTest {
 protected:
  // The steps depend on each other: bindings go in before FinishInstall, and the scene is
  // registered with the locator once it is complete. ReInit comes last, so the shared button
  // utilities start afresh with this test's container in place and keep nothing from an earlier
  // test.
  TemplatePresentersTest() {
    RegisterButtonView();
    scene->Bind<corbelin::IAnalyticServices>().FromInstance(analytics).AsSingle();
    scene->Bind<HalvaneSoundServices>().FromInstance(std::make_shared<HalvaneSoundServices>(audio)).AsSingle();
    scene->FinishInstall();
    platform::ContainerLocator::RegisterScene(*scene);
    HalvaneBaseScreenUtils::ReInit();
  }
  // The locator is static and outlives the fixture, so the scene has to be taken out before its
  // container goes.
  ~TemplatePresentersTest() override { platform::ContainerLocator::UnregisterScene(*scene); }

  // The home view with a play button, a shop button under a panel and a
  // hidden button.
  void RegisterButtonView() {
    engine.assets.RegisterObjectBuilder("TemplateHomeView", [] () -> platform::GameObject& {
      platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("TemplateHomeView");
      root.AddComponent<platform::CanvasGroup>();
      root.AddComponent<corbelin::UIScreenTransition>();
      root.AddComponent<TemplateHomeView>();
      auto child = [](platform::GameObject& parent, const std::string& name) -> platform::GameObject& {
        platform::GameObject& made = platform::GameObject::CreateTemplate<platform::RectTransform>(name);
        made.GetTransform().SetParent(&parent.GetTransform(), false);
        return made;
      };
      child(root, "BtnPlay").AddComponent<platform::Button>();
      // Nested one level deeper than the play button, to show that the wiring searches the whole
      // hierarchy and not just the root's direct children.
      child(child(root, "Panel"), "BtnShop").AddComponent<platform::Button>();
      platform::GameObject& hidden = child(root, "BtnHidden");
      hidden.AddComponent<platform::Button>();
      // Inactive from the start, so the button is already hidden when the view becomes ready.
      hidden.SetActive(false);
      return root;
    });
  }

  // Passing true includes inactive objects, without which BtnHidden could not be found. A wrong
  // name throws, so it fails the test with the name in the message.
  static platform::Button& ButtonNamed(const corbelin::IScreenPresenter& presenter, const std::string& name) {
    for (platform::Button* button :
         presenter.CurrentTransform()->GetGameObject().GetComponentsInChildren<platform::Button>(true)) {
      if (button->GetGameObject().Name() == name) return *button;
    }
    throw std::logic_error("no button " + name);
  }
  static void Click(platform::Button& button) { button.OnPointerClick(platform::PointerEventData{}); }
  // Taking the events out with exchange empties the recorder, so a call returns what was tracked
  // since the previous call. An event reads as its class name, a space and its fields as JSON.
  std::vector<std::string> Clicks() {
    std::vector<std::string> out;
    for (const auto& event : std::exchange(analytics->tracked, {})) {
      out.push_back(std::string(event->ClassName()) + " " + event->Fields().dump());
    }
    return out;
  }

  // The same object is bound in the scene container, so what the presenters track can be read
  // here.
  std::shared_ptr<corbelin::testing::RecordingAnalytics> analytics =
      std::make_shared<corbelin::testing::RecordingAnalytics>();
  // A child of the project container: what the scene does not bind itself is looked up in the
  // parent.
  std::shared_ptr<platform::DiContainer> scene =
      std::make_shared<platform::DiContainer>(project.Container().shared_from_this());
};

TEST_F(TemplatePresentersTest, EveryActiveButtonPlaysTheClickAndTracksItsScreenAndNameAtTheTimeOfTheClick) {
  auto home = Open<TemplateHomePresenter>();
  audio->sounds.clear();
  Click(ButtonNamed(*home, "BtnPlay"));
  Click(ButtonNamed(*home, "BtnShop"));
  EXPECT_THAT(audio->sounds, ElementsAre("click_button", "click_button"));
  EXPECT_THAT(Clicks(), ElementsAre(R"(ButtonClick {"screen_name":"1.MainScene/TemplateHomeView","name":"BtnPlay"})",
                                    R"(ButtonClick {"screen_name":"1.MainScene/TemplateHomeView","name":"BtnShop"})"));

  // A button that was hidden when the view became ready stays unwired.
  platform::Button& hidden = ButtonNamed(*home, "BtnHidden");
  // The button is now active and clickable, yet the sound list still holds the two earlier clicks
  // and no event arrives.
  hidden.GetGameObject().SetActive(true);
  Click(hidden);
  EXPECT_THAT(audio->sounds, ElementsAre("click_button", "click_button"));
  EXPECT_THAT(Clicks(), IsEmpty());

  // The scene name changes after the wiring. The event carries the new one, so the name is read at
  // the click and not captured when the view became ready.
  corbelin::CurrentScene::Name = "2.OtherScene";
  Click(ButtonNamed(*home, "BtnPlay"));
  EXPECT_THAT(Clicks(), ElementsAre(R"(ButtonClick {"screen_name":"2.OtherScene/TemplateHomeView","name":"BtnPlay"})"));
}

TEST(FieldInfoComparerTest, FieldsAreEqualByNameAndDeclaringClass) {
  using Field = HalvaneBaseScreenUtils::FieldDescriptor;
  const HalvaneBaseScreenUtils::FieldInfoComparer same;
  const Field a{"coins", std::type_index(typeid(int))};
  const Field b{"coins", std::type_index(typeid(int))};
  const Field other{"coins", std::type_index(typeid(float))};
  const Field loose{"coins", std::nullopt};
  // Separate objects with the same content are equal, so the comparison goes by value and not by
  // address.
  EXPECT_TRUE(same(&a, &b));
  EXPECT_FALSE(same(&a, &other));
  EXPECT_FALSE(same(&a, nullptr));
  // Two nulls are unequal too, unlike in a plain pointer comparison.
  EXPECT_FALSE(same(nullptr, nullptr));
  EXPECT_EQ(same(&a), same(&b));
  // Without a declaring class the hash is that of the name alone.
  EXPECT_EQ(same(&loose), std::hash<std::string>{}("coins"));
}

// [SECTION] The ads button

TEST_F(TemplatePresentersTest, TheAdsButtonWaitsForItsPlacementAndOnlyTheLastBoundOneCounts) {
  // Two switches drive the fake network: rewardedReady makes an ad ready without naming a
  // placement, while rewardedReadyAt lists the placements that have one.
  network->rewardedReady = false;
  auto ads = Start();
  platform::GameObject& object = platform::GameObject::Create("AdsButton");
  auto& button = object.AddComponent<HalvaneAdsButton>();
  // The ad service is handed over before the first BindData, whose wait asks it for the placement.
  button.OnViewReady(ads);
  button.BindData("Revive");
  EXPECT_FALSE(button.Interactable());
  Play(1);
  EXPECT_FALSE(button.Interactable()) << "no ad yet";
  network->rewardedReady = true;
  // A quarter of a second is enough for the waiting button to notice the ad.
  Play(0.25);
  EXPECT_TRUE(button.Interactable());

  // Bound to another placement: disabled again, and the placement bound
  // before no longer enables it.
  network->rewardedReady = false;
  button.BindData("Shop");
  EXPECT_FALSE(button.Interactable());
  network->rewardedReadyAt.insert("Revive");
  // This is twice the time that enabled the button before, so a leftover wait for Revive would
  // have shown itself.
  Play(0.5);
  EXPECT_FALSE(button.Interactable());
  network->rewardedReadyAt.insert("Shop");
  Play(0.25);
  EXPECT_TRUE(button.Interactable());

  // A disposed wait never enables it.
  network->rewardedReadyAt.clear();
  // With the set emptied and rewardedReady false, the new wait cannot finish at once, so Dispose
  // ends it while it is pending.
  button.BindData("Chest");
  button.Dispose();
  EXPECT_FALSE(button.IsWaiting());
  // An ad is now ready for the disposed placement, and the button must still stay disabled.
  network->rewardedReady = true;
  Play(0.5);
  EXPECT_FALSE(button.Interactable());
}

}  // namespace
}  // namespace halvane
