// The tutorial's runtime: steps triggered by screen shows, one running at a
// time, finished by their highlighted button or the overlay's complete
// button, chained to the next step; objects tied to steps; the hand pointing
// at the button; the overlay following scene loads.

#include "halvane/ftue/halvane_ftue_system.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "corbelin/screenflow/screen_flow_fixture.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/utilities/errors.h"
#include "halvane/ftue/ftue_listen.h"
#include "halvane/ftue/halvane_ftue_control_element.h"
#include "halvane/support/template_world.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/rendering/sorting_layer.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"

namespace halvane {
namespace {

using corbelin::testing::HomeScreenPresenter;
using corbelin::testing::ShopScreenPresenter;

// Column order for the rows below, which are joined to it to form one table. The "play" row
// therefore reads as: trigger on, next step shop, home screen, no required step or condition,
// PlayButton, clickable, radius 50, anchor TopRight, rotation 0|0|30, size 80|90.
const char* const kHeader =
    "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,RequireTriggerComplete,RequireCondition,HighLightPath,"
    "ButtonCanClick,Radius,HandAnchor,HandRotation,HandSizeDelta\n";

// play: home's first step, its own button completes it and it leads to shop.
// second: also on home with a trigger, dropped while play runs.
// shop: completed by the overlay's complete button.
// after_shop: on the shop screen, waits for shop.
// gated: on the shop screen, waits for the "flag" condition.
const char* const kSystemSteps =
    "play,TRUE,shop,,HomeScreenPresenter,,,PlayButton,TRUE,50,TopRight,0|0|30,80|90\n"
    "second,TRUE,,,HomeScreenPresenter,,,HelpButton,FALSE,0,Left,0|0|0,10|10\n"
    "shop,FALSE,,,HomeScreenPresenter,,,ShopButton,FALSE,20,Middle,0|0|0,10|10\n"
    "after_shop,TRUE,,,ShopScreenPresenter,shop,,BuyButton,TRUE,0,Bottom,0|0|0,10|10\n"
    "gated,FALSE,,,ShopScreenPresenter,,\"[{\"\"RequireId\"\":\"\"flag\"\",\"\"ConditionDetail\"\":\"\"{}\"\"}]\","
    ",FALSE,0,,0|0|0,0|0\n"
    "ghost_condition,FALSE,,,NoScreenPresenter,,\"[{\"\"RequireId\"\":\"\"nobody\"\",\"\"ConditionDetail\"\":\"\"{}\"\"}]\","
    ",FALSE,0,,0|0|0,0|0\n";

// Carries nothing, as the test condition decides by its own switch.
struct FlagModel {};
// Found by the JSON library through the argument's namespace. It ignores its input, so the "{}"
// detail of the gated row converts without needing a field.
inline void from_json(const nlohmann::json&, FlagModel&) {}

// Passes while `passes` is set.
class FlagCondition final : public FtueCondition<FlagModel> {
 public:
  using FtueCondition<FlagModel>::IsPassedCondition;
  // Must equal the RequireId in the gated row, since conditions are looked up by this id.
  std::string Id() const override { return "flag"; }
  // Declaring this name hides the base's methods of the same name, which the using line above
  // brings back into scope.
  bool IsPassedCondition(const FlagModel&) override { return passes; }
  bool passes = false;
};

// Wires the tutorial by hand on the screen-flow fixture's bus, so a test can reach the table,
// record, overlay and condition directly or swap them for others.
class FtueSystemTest : public corbelin::testing::ScreenFlowTest {
 protected:
  // Signals are declared before anything uses the bus, the overlay is constructed before the
  // system that drives it, and the listener comes last, so a system is already there to answer its
  // triggers.
  FtueSystemTest() {
    // The lifted button and the hand are put on this layer by name, so it has to exist before a
    // step runs.
    platform::SortingLayer::Add(HalvaneFTUEControlElement::CanvasSortingLayerName);
    bus->DeclareSignal<FTUETriggerSignal>();
    bus->DeclareSignal<FTUEButtonClickSignal>();
    bus->DeclareSignal<FTUEDoActionSignal>();
    table = testing::TableFrom<HalvaneFTUEBlueprint>(std::string(kHeader) + kSystemSteps);
    record = std::make_shared<HalvaneFTUEData>();
    data = std::make_shared<HalvaneFTUEDataController>(record, table);
    overlay = &MakeOverlay();
    overlay->Construct(project.Container().Resolve<corbelin::IScreenManager>(), bus, table);
    // The overlay's object owns it.
    std::shared_ptr<HalvaneFTUEController> held(std::shared_ptr<HalvaneFTUEController>(), overlay);
    // The held pointer is made from an empty shared pointer plus a raw address, so it has no owner
    // and its release deletes nothing. The scene object must therefore outlive the use the system
    // makes of it.
    system = std::make_shared<HalvaneFTUESystem>(bus, data, table, held,
                                                 project.Container().Resolve<corbelin::IScreenManager>(),
                                                 std::vector<std::shared_ptr<IFtueCondition>>{flag});
    system->Initialize();
    // Turns screen shows into trigger signals for the rows of the same table that the system
    // reads.
    listener = std::make_shared<FTUEListenScreenShow>(bus, table);
    listener->Initialize();
  }

  // A copy of an overlay template: the full-screen complete button and the
  // hand (with its canvas) holding the turning part and the icon.
  HalvaneFTUEController& MakeOverlay() {
    namespace vt = corbelin::view_template;
    // Everything is set up on a template and the caller gets the controller of a copy. The button
    // and hand read later through that controller are the copy's own parts.
    platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>("FTUEOverlay");
    auto& controller = root.AddComponent<HalvaneFTUEController>();
    // Anchors from 0,0 to 1,1 stretch the button over its whole parent, so a click anywhere can
    // complete a step.
    controller.btnCompleteStep = &vt::ButtonIn(root, "CompleteStep", {0, 0}, {1, 1});
    platform::GameObject& hand = vt::Area(root, "Hand", {0.5F, 0.5F}, {0.5F, 0.5F});
    // The hand has its own canvas so that it can be given a sorting layer when it points at a
    // lifted button.
    hand.AddComponent<platform::Canvas>();
    // The icon hangs under the turning part: moving the icon out by the radius and then turning
    // its parent swings it around the button, while the icon keeps a rotation of its own.
    platform::GameObject& rotate = vt::Area(hand, "Rotate", {0.5F, 0.5F}, {0.5F, 0.5F});
    platform::GameObject& icon = vt::Area(rotate, "Icon", {0.5F, 0.5F}, {0.5F, 0.5F});
    controller.hand = &vt::RectOf(hand);
    controller.rotateHand = &vt::RectOf(rotate);
    controller.iconHand = &vt::RectOf(icon);
    return *platform::Instantiate(root).GetComponent<HalvaneFTUEController>();
  }

  // A live button `name` under `parent`.
  static platform::Button& LiveButton(platform::Transform& parent, const std::string& name) {
    platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>(name);
    object.GetTransform().SetParent(&parent, false);
    return object.AddComponent<platform::Button>();
  }

  // The presenter of T with buttons of these names on its view.
  template <class T>
  std::shared_ptr<T> WithButtons(const std::vector<std::string>& names) {
    // Gets the presenter without opening it. Tests add the buttons first, so that the step started
    // by the show finds its button at once.
    std::shared_ptr<T> presenter = Await(manager->GetScreen<T>());
    for (const std::string& name : names) {
      buttons[name] = &LiveButton(*presenter->CurrentTransform(), name);
    }
    return presenter;
  }

  // False both for a button that has no control element yet and for one whose element is at rest.
  static bool Lifted(const platform::Button* button) {
    const auto* element = button->GetGameObject().GetComponent<HalvaneFTUEControlElement>();
    return element && element->IsLifting();
  }
  bool OverlayShown() const { return overlay->GetGameObject().ActiveSelf(); }
  platform::Button& CompleteButton() const { return *overlay->btnCompleteStep; }
  // A copy of the stored ids, in the order the steps were finished.
  std::vector<std::string> Finished() const { return record->FinishedStep; }

  std::shared_ptr<HalvaneFTUEBlueprint> table;
  std::shared_ptr<HalvaneFTUEData> record;
  std::shared_ptr<HalvaneFTUEDataController> data;
  // Created before the constructor body, which hands this same object to the system. A test that
  // changes "passes" therefore changes the system's next answer.
  std::shared_ptr<FlagCondition> flag = std::make_shared<FlagCondition>();
  // Not owned here; the overlay lives as long as its scene object.
  HalvaneFTUEController* overlay = nullptr;
  std::shared_ptr<HalvaneFTUESystem> system;
  std::shared_ptr<FTUEListenScreenShow> listener;
  // Filled by WithButtons. Looking up a name that was never added gives a null pointer, so tests
  // ask only for names they passed in.
  std::map<std::string, platform::Button*> buttons;
};

// Follows one chain from start to end: the show starts play, its button finishes it and starts
// shop, and the full-screen button finishes shop, after which the overlay must be fully at rest.
TEST_F(FtueSystemTest, AStepChainsToTheNextWithoutAnotherScreenShow) {
  WithButtons<HomeScreenPresenter>({"PlayButton", "HelpButton", "ShopButton"});
  // Both play and second sit on this screen with their triggers on. The row that comes first takes
  // the overlay and the other finds it busy.
  Open<HomeScreenPresenter>();
  EXPECT_EQ(overlay->CurrentActiveStepId(), "play") << "the first step in table order that may show runs";
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(Lifted(buttons["PlayButton"]));
  EXPECT_FALSE(Lifted(buttons["HelpButton"])) << "the second step's trigger was dropped";
  EXPECT_FALSE(CompleteButton().GetGameObject().ActiveSelf()) << "the highlighted button completes this step";

  // The same refusal for a trigger fired by hand. Were it queued, second would appear once the
  // running steps finish.
  bus->Fire(FTUETriggerSignal("second"));
  EXPECT_EQ(overlay->CurrentActiveStepId(), "play") << "triggers are not queued while a step runs";

  // play has ButtonCanClick set, so its own click finishes it. NextStepId then starts shop,
  // although that row has EnableTrigger off.
  buttons["PlayButton"]->OnClick().Invoke();
  EXPECT_EQ(Finished(), std::vector<std::string>{"play"});
  EXPECT_EQ(overlay->CurrentActiveStepId(), "shop") << "the next step shows at once";
  EXPECT_FALSE(Lifted(buttons["PlayButton"]));
  EXPECT_TRUE(Lifted(buttons["ShopButton"])) << "drawn above the overlay";
  // The hand is moved under the button it points at, so it follows that button's place on the
  // screen.
  EXPECT_EQ(overlay->hand->Parent(), &buttons["ShopButton"]->GetTransform());

  // This step completes on the full-screen button, not on its own.
  EXPECT_TRUE(CompleteButton().GetGameObject().ActiveSelf());
  // ButtonCanClick is off for shop, so this click must leave the step running.
  buttons["ShopButton"]->OnClick().Invoke();
  EXPECT_EQ(overlay->CurrentActiveStepId(), "shop");
  // shop names no next step, so the chain ends here and the overlay hides.
  CompleteButton().OnClick().Invoke();
  EXPECT_EQ(Finished(), (std::vector<std::string>{"play", "shop"}));
  EXPECT_FALSE(overlay->ThereIsFTUEActive());
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Lifted(buttons["ShopButton"]));
  EXPECT_EQ(overlay->hand->Parent(), &overlay->GetTransform()) << "the hand is back on the overlay";
  // Two steps have run by now. If each left its listener behind, a single click would later be
  // handled more than once.
  EXPECT_EQ(CompleteButton().OnClick().ListenerCount(), 1) << "listeners of earlier steps were removed";

  Settle();
  EXPECT_THAT(platform::LogConsole::Instance().Unhandled(), ::testing::IsEmpty());
}

// Covers RequireTriggerComplete: the required step is checked when the trigger arrives, and
// finishing that step later does not replay the trigger.
TEST_F(FtueSystemTest, AStepWaitingForAnotherShowsAtTheNextShowAfterIt) {
  WithButtons<ShopScreenPresenter>({"BuyButton"});
  Open<ShopScreenPresenter>();
  EXPECT_FALSE(overlay->ThereIsFTUEActive()) << "after_shop waits for shop";
  EXPECT_FALSE(system->IsFTUEActiveAble("after_shop"));
  // Written straight to the record, without running shop, so only the stored result can make the
  // difference below.
  data->CompleteStep("shop");
  EXPECT_FALSE(overlay->ThereIsFTUEActive()) << "nothing triggers it until the screen shows again";
  // The screen has to close first, so that opening it counts as a new show and fires the trigger
  // again.
  Await(manager->CloseCurrentScreen());
  Open<ShopScreenPresenter>();
  EXPECT_EQ(overlay->CurrentActiveStepId(), "after_shop");
  // Finishes the running step without a click; no highlighted button is needed for this path.
  bus->Fire(FTUEDoActionSignal("after_shop"));
  EXPECT_TRUE(data->IsFinishedStep("after_shop"));
  EXPECT_FALSE(OverlayShown());
  Await(manager->CloseCurrentScreen());
  Open<ShopScreenPresenter>();
  EXPECT_FALSE(overlay->ThereIsFTUEActive()) << "a finished step does not show again";
}

// Asks the system directly, without triggers, so each answer depends on the row, the record and
// the condition alone.
TEST_F(FtueSystemTest, ConditionsGateAStep) {
  EXPECT_FALSE(system->IsFTUEActiveAble("gated"));
  flag->passes = true;
  EXPECT_TRUE(system->IsFTUEActiveAble("gated"));
  // Two different failures: this row exists but names a condition nobody provides, while the id on
  // the next line is missing from the table itself.
  EXPECT_THROW(system->IsFTUEActiveAble("ghost_condition"), std::out_of_range) << "no condition has that id";
  EXPECT_THROW(system->IsFTUEActiveAble("ghost"), corbelin::blueprint::BlueprintInvalidDataError);
  // Both conditions answer "flag", so the constructor fails while keying them by id. Nothing is
  // initialised, which is why the overlay and the screen manager can be null.
  EXPECT_THROW(HalvaneFTUESystem(bus, data, table, nullptr, nullptr,
                                 std::vector<std::shared_ptr<IFtueCondition>>{flag, std::make_shared<FlagCondition>()}),
               corbelin::DuplicateKeyError);

  std::shared_ptr<ShopScreenPresenter> shop = Await(manager->GetScreen<ShopScreenPresenter>());
  // The shop has two steps. after_shop is held back because shop is unfinished, so the flag alone
  // decides this answer.
  EXPECT_TRUE(system->IsAnyFtueActive(*shop)) << "gated may show on the shop";
  flag->passes = false;
  EXPECT_FALSE(system->IsAnyFtueActive(*shop));
  std::shared_ptr<HomeScreenPresenter> home = Open<HomeScreenPresenter>();
  // Without an argument the question is about the screen on top, here the home just opened, so the
  // shop's closed gate plays no part.
  EXPECT_TRUE(system->IsAnyFtueActive()) << "the top screen's steps";
}

// The two kinds of tie differ. A "disable" object is visible only while its step runs; an "enable"
// object is visible as soon as its step may show, and stays so after it finishes.
TEST_F(FtueSystemTest, ObjectsTiedToAStepFollowIt) {
  platform::GameObject& tip = platform::GameObject::Create("Tip");
  platform::GameObject& reward = platform::GameObject::Create("Reward");
  platform::GameObject& later = platform::GameObject::Create("Later");
  // Registering applies the rule at once: play is not running yet, so the tip hides before a
  // screen is open.
  system->RegisterDisableObjectToStepId(tip, "play");
  system->RegisterEnableObjectToStepId(reward, "play");
  system->RegisterEnableObjectToStepId(later, "after_shop");
  EXPECT_FALSE(tip.ActiveSelf()) << "hidden at once";
  EXPECT_TRUE(reward.ActiveSelf()) << "play may show";
  EXPECT_FALSE(later.ActiveSelf()) << "after_shop may not show yet";

  // HelpButton is left out because second never gets to run in this test.
  WithButtons<HomeScreenPresenter>({"PlayButton", "ShopButton"});
  Open<HomeScreenPresenter>();
  EXPECT_TRUE(tip.ActiveSelf()) << "shown while play runs";
  // Finishing play starts shop, so the overlay stays busy; the tip still hides because it is tied
  // to play alone.
  buttons["PlayButton"]->OnClick().Invoke();
  EXPECT_FALSE(tip.ActiveSelf()) << "hidden when play finishes";
  EXPECT_TRUE(reward.ActiveSelf());

  // shop is still running and unfinished, so after_shop is refused and its object stays hidden.
  bus->Fire(FTUETriggerSignal("after_shop"));
  EXPECT_FALSE(later.ActiveSelf()) << "a step that may not show shows its objects only once finished";
  // Each object was registered once and is still listed once after its step has run.
  EXPECT_EQ(system->StepIdToEnableObjects().at("play").size(), 1U);
  EXPECT_EQ(system->StepIdToDisableObjects().at("play").size(), 1U);
}

TEST_F(FtueSystemTest, TheHandPointsFromTheAnchorSide) {
  // From Bottom at 0 the angle falls by 45 degrees for each side going clockwise: Left is two
  // steps on, -90, and BottomRight is seven, -315. Middle and an empty anchor leave the hand
  // unturned.
  const std::vector<std::pair<std::string, float>> anchors = {
      {"Bottom", 0},   {"BottomLeft", -45}, {"Left", -90},   {"TopLeft", -135},     {"Top", -180},
      {"TopRight", -225}, {"Right", -270}, {"BottomRight", -315}, {"Middle", 0}, {"", 0}};
  for (const auto& [anchor, degrees] : anchors) {
    EXPECT_FLOAT_EQ(HalvaneFTUEController::HandAngleOf(anchor), degrees) << anchor;
  }

  WithButtons<HomeScreenPresenter>({"PlayButton", "ShopButton"});
  Open<HomeScreenPresenter>();
  platform::RectTransform& hand = *overlay->hand;
  EXPECT_EQ(hand.Parent(), &buttons["PlayButton"]->GetTransform());
  // Scale and position are checked because the hand has just changed parent; both must be neutral
  // relative to the button.
  EXPECT_EQ(hand.LocalScale(), glm::vec3(1.0F));
  EXPECT_EQ(hand.AnchoredPosition(), glm::vec2(0.0F));
  EXPECT_EQ(hand.SizeDelta(), glm::vec2(80, 90));
  EXPECT_EQ(hand.GetGameObject().GetComponent<platform::Canvas>()->SortingLayerName(), "UI");
  EXPECT_EQ(overlay->iconHand->AnchoredPosition(), glm::vec2(1, 51)) << "radius 50 from the pivot";
  // The roll is read back between -180 and 180, so TopRight's -225 appears as -225 + 360 = 135.
  // Going through a quaternion costs some precision, hence the tolerance.
  EXPECT_NEAR(glm::degrees(glm::roll(overlay->rotateHand->LocalRotation())), 135.0F, 1e-3F) << "-225 degrees";
  // The row's HandRotation, 0|0|30, lands on the icon itself and does not mix with the turn of its
  // parent.
  EXPECT_NEAR(glm::degrees(glm::roll(overlay->iconHand->LocalRotation())), 30.0F, 1e-3F);

  // A canvas of its own with overridden sorting is what draws the button above the overlay, and
  // such a nested canvas needs its own raycaster to receive clicks.
  const platform::Canvas* lift = buttons["PlayButton"]->GetGameObject().GetComponent<platform::Canvas>();
  ASSERT_NE(lift, nullptr);
  EXPECT_TRUE(lift->OverrideSorting());
  EXPECT_EQ(lift->SortingOrder(), 1);
  EXPECT_EQ(lift->SortingLayerName(), "UI");
  EXPECT_NE(buttons["PlayButton"]->GetGameObject().GetComponent<platform::GraphicRaycaster>(), nullptr);
}

// Uses paths of two parts, where the first says where to look and the second names the button. The
// search has to survive frames in which either part does not exist yet.
TEST_F(FtueSystemTest, TheButtonIsSoughtEveryFrameWhereThePathPlacesIt) {
  // The table's paths through other rows: a screen's class and the root canvas.
  const auto paths = testing::TableFrom<HalvaneFTUEBlueprint>(
      std::string(kHeader) +
      "in_shop,FALSE,root,,HomeScreenPresenter,,,ShopScreenPresenter|BuyButton,TRUE,0,,0|0|0,0|0\n"
      "root,FALSE,,,HomeScreenPresenter,,,RootUICanvas|MenuButton,TRUE,0,,0|0|0,0|0\n");
  // The same overlay is given the new table, as it and the new system must read the same rows.
  overlay->Construct(project.Container().Resolve<corbelin::IScreenManager>(), bus, paths);
  auto pathData = std::make_shared<HalvaneFTUEDataController>(std::make_shared<HalvaneFTUEData>(), paths);
  std::shared_ptr<HalvaneFTUEController> held(std::shared_ptr<HalvaneFTUEController>(), overlay);
  // This listener works from the first table; left in place, opening the home would trigger steps
  // the new table does not have.
  listener.reset();
  // Neither row names a condition, so an empty list is enough. The old system is let go by the
  // assignment, before the new one is initialised.
  system = std::make_shared<HalvaneFTUESystem>(bus, pathData, paths, held,
                                               project.Container().Resolve<corbelin::IScreenManager>(),
                                               std::vector<std::shared_ptr<IFtueCondition>>{});
  system->Initialize();

  Open<HomeScreenPresenter>();
  // Both rows have EnableTrigger off, so the step is started by hand. It is placed on the home
  // while its button belongs to the shop.
  bus->Fire(FTUETriggerSignal("in_shop"));
  Frame(3);
  EXPECT_EQ(overlay->HighLightButton(), nullptr) << "the shop is not open: still looking";
  WithButtons<ShopScreenPresenter>({"BuyButton"});
  Open<ShopScreenPresenter>();
  Frame();
  EXPECT_EQ(overlay->HighLightButton(), buttons["BuyButton"]);

  // This click works only if the late-found button was wired like one found at once; it finishes
  // in_shop and moves on to root.
  buttons["BuyButton"]->OnClick().Invoke();
  EXPECT_EQ(overlay->CurrentActiveStepId(), "root");
  Frame(2);
  EXPECT_EQ(overlay->HighLightButton(), nullptr) << "no canvas handed to the screen manager yet";
  // The canvas goes on the parent of showRoot while the button is later added below showRoot, so
  // the search has to look deeper than the canvas's direct children.
  auto& rootCanvas = showRoot->Parent()->GetGameObject().AddComponent<corbelin::RootUICanvas>();
  manager->SetRootUICanvas(&rootCanvas);
  Frame(2);
  EXPECT_EQ(overlay->HighLightButton(), nullptr) << "no such button under the canvas yet";
  platform::Button& menu = LiveButton(*showRoot, "MenuButton");
  Frame();
  EXPECT_EQ(overlay->HighLightButton(), &menu);

  // A step finished while its button is still being sought stops the search.
  bus->Fire(FTUEDoActionSignal("root"));
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Lifted(&menu));
}

// Fires the scene signals by hand, with no real load, to check only how the overlay moves between
// its resting parent and the overlay root.
TEST_F(FtueSystemTest, TheOverlayRestsWhileASceneLoadsAndThenTopsTheOverlays) {
  // Put under the root before the overlay arrives, so the overlay has something to be placed
  // above.
  platform::GameObject& popup = platform::GameObject::Create<platform::RectTransform>("SomePopup");
  popup.GetTransform().SetParent(overlayRoot, false);
  bus->Fire(corbelin::FinishLoadingNewSceneSignal{});
  EXPECT_EQ(overlay->GetTransform().Parent(), overlayRoot);
  // Later siblings are drawn on top, so the overlay must be last: with only the popup beside it,
  // index 1 of 2.
  EXPECT_EQ(overlay->GetTransform().GetSiblingIndex(), overlayRoot->ChildCount() - 1) << "drawn above the others";
  bus->Fire(corbelin::StartLoadingNewSceneSignal{});
  EXPECT_EQ(overlay->GetTransform().Parent(), overlay->OriginPath());
  EXPECT_FALSE(OverlayShown());
  // The resting parent lies in the persistent scene, so unloading the current scene does not
  // destroy the overlay.
  EXPECT_EQ(&overlay->GetGameObject().GetScene(), &engine.scenes.PersistentScene()) << "kept across loads";
}

}  // namespace
}  // namespace halvane
