// The layout, camera and orientation utilities: size followers, the camera
// stack, the canvas-scaler tuner, the orientation rotator, the safe area and
// the invisible touch area.

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "corbelin/screenflow/utilities/camera_stacker.h"
#include "corbelin/screenflow/utilities/layout_followers.h"
#include "corbelin/screenflow/utilities/screen_fitting.h"
#include "corbelin/utilities/errors.h"
#include "platform/core/device.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/text.h"

namespace corbelin {
namespace {

using platform::GameObject;
using platform::RectTransform;

// The log console, the device and the camera stacker keep their state outside the fixture, so it
// is reset before each test, and the latter two again afterwards. The engine is a member and thus
// exists before the constructor body runs.
class LayoutUtilitiesTest : public ::testing::Test {
 protected:
  LayoutUtilitiesTest() {
    platform::LogConsole::Instance().Clear();
    platform::Device::Reset();
    CameraStacker::ResetForTests();
    engine.loop.SetFixedDeltaTime(0);
  }
  ~LayoutUtilitiesTest() override {
    // The destructor body runs before the members are destroyed, so the engine still exists while
    // the stackers are forgotten.
    platform::Device::Reset();
    CameraStacker::ResetForTests();
  }
  static RectTransform& Rect(const std::string& name, float w, float h, RectTransform* parent = nullptr) {
    GameObject& object = GameObject::Create<RectTransform>(name);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    if (parent) rect.SetParent(parent, false);
    rect.SetSizeDelta({w, h});
    return rect;
  }
  void Frame(int frames = 1) { engine.loop.StepFrames(frames, 1.0 / 60); }
  // An inactive camera with a stacker set up as asked (enabled by the caller).
  static CameraStacker& MakeStacker(const std::string& name, bool base, int order) {
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    object.AddComponent<platform::Camera>();
    auto& stacker = object.AddComponent<CameraStacker>();
    // A stacker registers when its object becomes active, and its role and order count at that
    // moment. Both are therefore set while the object is inactive.
    stacker.isBaseCameraStack = base;
    stacker.orderInCameraStack = order;
    return stacker;
  }
  bool Logged(platform::LogKind kind, const std::string& text) const {
    // Finds the text anywhere within an entry, but only among entries of the given kind.
    for (const auto& entry : platform::LogConsole::Instance().Entries())
      if (entry.kind == kind && entry.text.find(text) != std::string::npos) return true;
    return false;
  }

  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

// A target whose content (one child 40 wider than the target) makes its
// preferred width 40 larger than its own width.
struct FollowCase {
  // Zero means no upper bound. The follower's own 200 plus the target's extra 40 gives 240, which
  // a bound of 220 cuts to 220 and a bound of 0 lets through.
  float maxX;
  float expected;
};

TEST_F(LayoutUtilitiesTest, AFollowerTakesTheTargetsExtraWidthWithinItsBounds) {
  for (const FollowCase& c : {FollowCase{220, 220}, FollowCase{0, 240}}) {
    RectTransform& target = Rect("Target", 100, 50);
    target.GetGameObject().AddComponent<platform::HorizontalLayoutGroup>();
    Rect("Content", 140, 50, &target);
    RectTransform& own = Rect("Follower", 200, 60);
    auto& follower = own.GetGameObject().AddComponent<FollowLayoutElementPreferredSize>();
    follower.fitWidth = true;
    follower.maxValue = {c.maxX, 0};
    follower.target = target.GetGameObject().GetComponent<platform::HorizontalLayoutGroup>();
    // The component was added to an active object before its fields were filled in. Switching it
    // off and on makes it start again with its target and bounds in place.
    follower.SetEnabled(false);
    follower.SetEnabled(true);
    Frame();
    EXPECT_FLOAT_EQ(own.GetRect().width, c.expected) << "max " << c.maxX;
  }
}

// The content is as large as the target, so the extra size is zero and the computed size is the
// follower's own 300 by 300. The width already matches that and is left alone, while the height is
// cut to 250.
TEST_F(LayoutUtilitiesTest, AFollowerAtTheComputedWidthKeepsItButClampsItsHeight) {
  RectTransform& target = Rect("Target", 100, 100);
  target.GetGameObject().AddComponent<platform::VerticalLayoutGroup>();
  Rect("Content", 100, 100, &target);  // preferred size = own size
  RectTransform& own = Rect("Follower", 300, 300);
  auto& follower = own.GetGameObject().AddComponent<FollowLayoutElementPreferredSize>();
  follower.fitWidth = true;
  follower.fitHeight = true;
  follower.minValue = {0, 0};
  follower.maxValue = {250, 250};
  follower.target = target.GetGameObject().GetComponent<platform::VerticalLayoutGroup>();
  follower.SetEnabled(false);
  follower.SetEnabled(true);
  Frame();
  EXPECT_FLOAT_EQ(own.GetRect().width, 300) << "already the computed width, even above the bound";
  EXPECT_FLOAT_EQ(own.GetRect().height, 250) << "the vertical test compares the clamped height";

  // A change of the target's content is followed without a call.
  Rect("More", 100, 20, &target);
  // The target now prefers a height of 100 + 20 = 120, which is 20 more than its own. The follower
  // computes 250 + 20 = 270 and the bound brings it back to 250.
  Frame(2);
  EXPECT_FLOAT_EQ(own.GetRect().height, 250);
  follower.maxValue = {0, 0};
  // The bounds are plain fields, so assigning them tells the follower nothing. With the bound
  // lifted, the recalculation reaches the full 270.
  follower.SetDirty();
  Frame();
  EXPECT_FLOAT_EQ(own.GetRect().height, 270);
}

TEST_F(LayoutUtilitiesTest, ATextFollowerTakesTheLabelsPreferredSize) {
  RectTransform& own = Rect("Label", 10, 10);
  auto& label = own.GetGameObject().AddComponent<platform::Text>();
  label.SetFontSize(10);
  label.SetText("abcdef");
  auto& element = own.GetGameObject().AddComponent<TextLayoutElement>();
  element.text = &label;
  element.fitWidth = true;
  element.fitHeight = true;
  // The floor lies between the two widths tested: six characters measure 30 and are raised to 40,
  // while ten measure 50 and pass unchanged.
  element.minValue = {40, 0};
  element.SetEnabled(false);
  element.SetEnabled(true);
  Frame();
  EXPECT_FLOAT_EQ(own.GetRect().width, 40) << "30 wide text, at least 40";
  EXPECT_FLOAT_EQ(own.GetRect().height, 12);
  label.SetText("abcdefghij");
  Frame(2);
  EXPECT_FLOAT_EQ(own.GetRect().width, 50);
}

// In portrait the match is 1 at 1080 by 1920 and 0 on the taller 1080 by 2340. In landscape it is
// 0 at 1920 by 1080 and 1 on the wider 2400 by 1080.
TEST_F(LayoutUtilitiesTest, TheCanvasMatchFollowsTheScreensAspect) {
  struct Case {
    int width, height;
    float match;
  };
  for (const Case& c : {Case{1080, 1920, 1}, Case{1080, 2340, 0}, Case{1920, 1080, 0}, Case{2400, 1080, 1}}) {
    // The size must be set before the component is added, because the match is expected at once,
    // without a frame in between.
    platform::Device::SetScreenSize(c.width, c.height);
    GameObject& object = GameObject::Create<RectTransform>("Canvas");
    auto& canvas = object.AddComponent<platform::Canvas>();
    // Halfway is none of the expected results, so a match that was never written fails.
    canvas.SetMatchWidthOrHeight(0.5F);
    object.AddComponent<ScaleScreenRatio>();
    EXPECT_EQ(canvas.MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
  }
}

TEST_F(LayoutUtilitiesTest, ListedObjectsTurnWithTheDevice) {
  GameObject& detector = GameObject::Create("Detector");
  auto& detect = detector.AddComponent<DetectRotateOrientation>();
  GameObject& panel = GameObject::Create("Panel");
  // The tilt around x shows that a turn replaces only the angle around z and keeps the rest of the
  // rotation.
  panel.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(10, 0, 0))));
  GameObject& rotator = GameObject::Create("Rotator");
  auto& rotate = rotator.AddComponent<RotateUIFollowOrientation>();
  rotate.listObjects = {&panel};
  rotate.detectRotateOrientation = &detect;
  Frame();
  platform::Device::SetOrientation(platform::DeviceOrientation::LandscapeLeft);
  // 0.6 * 60 + 3 makes 39 frames, or 0.65 s, which leaves three frames to spare after a turn of
  // 0.6 s.
  Frame(static_cast<int>(0.6 * 60) + 3);
  glm::vec3 euler = glm::degrees(glm::eulerAngles(panel.GetTransform().LocalRotation()));
  EXPECT_NEAR(euler.z, -90, 0.01);
  EXPECT_NEAR(euler.x, 10, 0.01);
  // Lying flat has an angle of 0, so the panel turns back from -90.
  platform::Device::SetOrientation(platform::DeviceOrientation::FaceUp);
  Frame(static_cast<int>(0.6 * 60) + 3);
  euler = glm::degrees(glm::eulerAngles(panel.GetTransform().LocalRotation()));
  EXPECT_NEAR(euler.z, 0, 0.01);
  // RotateScreen sets the orientation as if the device had turned.
  rotate.RotateScreen(platform::DeviceOrientation::LandscapeRight);
  // The state changes within the call; no frame is stepped first.
  EXPECT_EQ(detect.state.Value(), platform::DeviceOrientation::LandscapeRight);
  struct Case {
    platform::DeviceOrientation orientation;
    float angle;
  };
  for (const Case& c : {Case{platform::DeviceOrientation::PortraitUpsideDown, 180},
                        Case{platform::DeviceOrientation::LandscapeRight, 90},
                        Case{platform::DeviceOrientation::Unknown, 0},
                        Case{platform::DeviceOrientation::FaceDown, 0}}) {
    EXPECT_EQ(RotateUIFollowOrientation::AngleFor(c.orientation), c.angle);
  }
}

TEST_F(LayoutUtilitiesTest, TheSafeAreaSetsTheAnchorsOfTheAxesItConformsTo) {
  platform::Device::SetScreenSize(1080, 2400);
  platform::Device::SetSafeArea({0, 100, 1080, 2200});
  RectTransform& both = Rect("Both", 10, 10);
  both.GetGameObject().AddComponent<SafeArea>();
  // The anchors are fractions of the screen: the lower edge is 100 / 2400 = 0.0417 and the upper
  // one (100 + 2200) / 2400 = 0.9583. They are set as soon as the component is added to an active
  // object.
  EXPECT_NEAR(both.AnchorMin().y, 0.0417F, 1e-4);
  EXPECT_NEAR(both.AnchorMax().y, 0.9583F, 1e-4);
  EXPECT_EQ(both.AnchorMin().x, 0.0F);
  EXPECT_EQ(both.AnchorMax().x, 1.0F);

  GameObject& inactive = GameObject::Create<RectTransform>("OnlyX");
  // Keeping the object inactive lets conformY be cleared before the area is applied for the first
  // time.
  inactive.SetActive(false);
  auto& onlyX = inactive.AddComponent<SafeArea>();
  onlyX.conformY = false;
  inactive.SetActive(true);
  auto& rect = static_cast<RectTransform&>(inactive.GetTransform());
  // The vertical anchors span the full height although the safe area is inset by 100 at both ends.
  EXPECT_EQ(rect.AnchorMin(), glm::vec2(0, 0));
  EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));

  // The device's safe area changes: followed in the next frame.
  platform::Device::SetSafeArea({0, 0, 1080, 2400});
  Frame();
  EXPECT_EQ(both.AnchorMin(), glm::vec2(0, 0));

  // Without a rect transform the object removes itself.
  GameObject& plain = GameObject::Create("Plain");
  plain.AddComponent<SafeArea>();
  EXPECT_TRUE(Logged(platform::LogKind::Error, "Cannot apply safe area - no RectTransform found on Plain"));
  // The error is logged at once, but the object goes by the next frame. This reference turns false
  // when that happens, whereas the plain one must not be used after the frame.
  platform::ObjectRef<GameObject> gone(&plain);
  Frame();
  EXPECT_FALSE(gone);
}

TEST_F(LayoutUtilitiesTest, TheLaterOfTwoBaseCamerasWinsAndOverlaysAreOrdered) {
  // The overlay with the higher order is activated first, so the sorted list further down cannot
  // come from activation order.
  CameraStacker& overlayB = MakeStacker("B", false, 2);
  CameraStacker& overlayA = MakeStacker("A", false, 1);
  overlayB.GetGameObject().SetActive(true);
  overlayA.GetGameObject().SetActive(true);
  EXPECT_EQ(CameraStacker::BaseCamera(), nullptr);
  // There is no stack to update without a base camera, and the call reports that by throwing.
  EXPECT_THROW(overlayA.UpdateCameraStack(), InvalidOperationError);

  CameraStacker& first = MakeStacker("First", true, 0);
  first.GetGameObject().SetActive(true);
  EXPECT_EQ(CameraStacker::BaseCamera(), &first);
  // A base that arrives last still collects the overlays already active. The parentheses around
  // the vector keep its commas from splitting the macro's arguments.
  EXPECT_EQ(CameraStacker::CameraStackers(), (std::vector<CameraStacker*>{&overlayA, &overlayB}));
  EXPECT_FALSE(Logged(platform::LogKind::Warning, "Have 2 camera base on scene"));

  CameraStacker& second = MakeStacker("Second", true, 0);
  second.GetGameObject().SetActive(true);
  EXPECT_EQ(CameraStacker::BaseCamera(), &second);
  int warnings = 0;
  for (const auto& entry : platform::LogConsole::Instance().Entries())
    if (entry.text == "Have 2 camera base on scene") ++warnings;
  EXPECT_EQ(warnings, 1);

  // The new base lists every other active stacker, the old base included.
  EXPECT_EQ(CameraStacker::CameraStackers(), (std::vector<CameraStacker*>{&first, &overlayA, &overlayB}));
  first.GetGameObject().SetActive(false);
  EXPECT_EQ(CameraStacker::BaseCamera(), &second) << "only the registered base acts on disable";
  // Late has the same order as First, 0, and joined after it, so it is placed behind First but
  // ahead of the overlays with orders 1 and 2.
  CameraStacker& late = MakeStacker("Late", false, 0);
  late.GetGameObject().SetActive(true);
  EXPECT_EQ(CameraStacker::CameraStackers(), (std::vector<CameraStacker*>{&first, &late, &overlayA, &overlayB}))
      << "ties keep their order";
  overlayA.GetGameObject().SetActive(false);
  EXPECT_EQ(CameraStacker::CameraStackers().size(), 4u) << "disabling an overlay changes nothing";
  // Disabling the registered base clears both the base and the whole list, even though overlays
  // are still active.
  second.GetGameObject().SetActive(false);
  EXPECT_EQ(CameraStacker::BaseCamera(), nullptr);
  EXPECT_TRUE(CameraStacker::CameraStackers().empty());
}

TEST_F(LayoutUtilitiesTest, ADestroyedOverlayLeavesTheCameraStack) {
  CameraStacker& base = MakeStacker("Base", true, 0);
  CameraStacker& doomed = MakeStacker("Doomed", false, 2);
  CameraStacker& kept = MakeStacker("Kept", false, 3);
  // Here the base is activated first, so each overlay joins a stack that already exists.
  for (CameraStacker* stacker : {&base, &doomed, &kept}) stacker->GetGameObject().SetActive(true);
  ASSERT_EQ(CameraStacker::CameraStackers(), (std::vector<CameraStacker*>{&doomed, &kept}));

  // Gone with its scene: the next overlay is ordered among the live ones only.
  platform::DestroyImmediate(doomed.GetGameObject());
  CameraStacker& late = MakeStacker("Late", false, 1);
  late.GetGameObject().SetActive(true);
  EXPECT_EQ(CameraStacker::BaseCamera(), &base);
  EXPECT_EQ(CameraStacker::CameraStackers(), (std::vector<CameraStacker*>{&late, &kept}));
}

TEST_F(LayoutUtilitiesTest, AnInvisibleTouchAreaIsHitButNotDrawn) {
  auto& events = GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  GameObject& canvasObject = GameObject::Create<RectTransform>("Canvas");
  auto& canvas = canvasObject.AddComponent<platform::Canvas>();
  // Equal reference and screen sizes give a canvas scale of 1, so the point tested below is in the
  // same units as the area.
  canvas.SetReferenceResolution({100, 100});
  canvas.SetScreenSize({100, 100});
  RectTransform& area = Rect("Area", 100, 100, static_cast<RectTransform*>(&canvasObject.GetTransform()));
  auto& graphic = area.GetGameObject().AddComponent<NonDrawingGraphic>();
  EXPECT_FALSE(graphic.IsDrawn());
  graphic.SetMaterialDirty();
  graphic.SetVerticesDirty();
  // The mesh starts out filled to show that the graphic empties it and does not merely add
  // nothing.
  std::vector<int> mesh{1, 2, 3};
  graphic.OnPopulateMesh(mesh);
  EXPECT_TRUE(mesh.empty());
  EXPECT_EQ(events.Raycast({50, 50}), &area.GetGameObject());
}

}  // namespace
}  // namespace corbelin
