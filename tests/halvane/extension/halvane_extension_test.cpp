/*
 * Exercises the static helpers of HalvaneExtension in two groups. The first needs no scene:
 * rotation angles, random points in bounds and null or empty strings. The second uses a fixture
 * that builds cameras and a canvas layer by hand, then checks conversion from world to UI
 * positions and random points in a rectangle. The helpers share static state, the cached
 * canvasSize and the global random source, so the fixture clears the cache around each of its
 * tests and the tests that draw random points seed the source first.
 */
#include "halvane/extension/halvane_extension.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/device.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace halvane {
namespace {

// Z first, then X, then Y, in degrees.
glm::quat FromEuler(float x, float y, float z) {
  const auto axis = [](float degrees, glm::vec3 a) { return glm::angleAxis(glm::radians(degrees), a); };
  // Quaternion products apply the rightmost factor first, which gives the Z, X, Y order; swapping
  // factors would change every case that turns about more than one axis.
  return axis(y, {0, 1, 0}) * axis(x, {1, 0, 0}) * axis(z, {0, 0, 1});
}

TEST(HalvaneExtensionTest, RealRotationSignsTheAnglesAsAnInspectorShowsThem) {
  struct Case {
    const char* name;
    glm::vec3 euler;
    glm::vec3 expected;
  };
  // Angles above 180 come back as negative ones, so 270 becomes 270 - 360 = -90, while exactly 180
  // stays 180. When the Z turn leaves the object upside down, X is expected as 180 minus the
  // angle: 180 - 30 = 150 in UpsideDown and 180 - 20 = 160 in Mixed.
  const std::vector<Case> cases = {
      {"TiltedForwardUpright", {300, 0, 0}, {-60, 0, 0}},
      {"UpsideDown", {30, 0, 180}, {150, 0, 180}},
      {"TurnedLeft", {0, 270, 0}, {0, -90, 0}},
      {"RolledRight", {0, 0, 350}, {0, 0, -10}},
      {"Mixed", {20, 100, 200}, {160, 100, -160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Transform transform;
    transform.SetRotation(FromEuler(c.euler.x, c.euler.y, c.euler.z));
    const glm::vec3 real = HalvaneExtension::GetRealRotationFromInSpector(transform);
    EXPECT_NEAR(real.x, c.expected.x, 1e-3);
    EXPECT_NEAR(real.y, c.expected.y, 1e-3);
    EXPECT_NEAR(real.z, c.expected.z, 1e-3);
  }
}

TEST(HalvaneExtensionTest, EulerAnglesReadBackTheRotation) {
  // X stays between -60 (written 300) and 80, clear of the poles at 90 and -90, where Y and Z turn
  // about the same axis and can't be told apart. Beyond the poles the same rotation also has
  // another triple: (150, 0, 0) equals (30, 180, 180).
  for (const glm::vec3 euler : {glm::vec3(10, 20, 30), glm::vec3(300, 45, 0), glm::vec3(80, 359, 181)}) {
    const glm::vec3 back = HalvaneExtension::EulerAngles(FromEuler(euler.x, euler.y, euler.z));
    EXPECT_NEAR(back.x, euler.x, 1e-2);
    EXPECT_NEAR(back.y, euler.y, 1e-2);
    EXPECT_NEAR(back.z, euler.z, 1e-2);
  }
}

TEST(HalvaneExtensionTest, RandomPointsStayInTheBox) {
  platform::Random::Global().Seed(7);
  // Bounds take a centre and a full size, so a zero size leaves the centre as the sole possible
  // point.
  const Bounds flat{{1, 2, 3}, {0, 0, 0}};
  EXPECT_EQ(HalvaneExtension::RandomPointInBounds(flat), glm::vec3(1, 2, 3));
  // Half the size lies on each side of the centre: x runs from -2 to 2, y from 9 to 11, and z is
  // exactly -5 because its size is 0.
  const Bounds box{{0, 10, -5}, {4, 2, 0}};
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 p = HalvaneExtension::RandomPointInBounds(box);
    EXPECT_TRUE(p.x >= -2 && p.x <= 2 && p.y >= 9 && p.y <= 11 && p.z == -5) << p.x << "," << p.y;
    const glm::vec2 q = HalvaneExtension::Random2DPointInBounds(box);
    EXPECT_TRUE(q.x >= -2 && q.x <= 2 && q.y >= 9 && q.y <= 11);
  }
}

TEST(HalvaneExtensionTest, NullOrEmpty) {
  const std::string empty;
  const std::string text = "a";
  // The cast names the pointer overload, which must test for null before it looks at the string.
  EXPECT_TRUE(HalvaneExtension::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
  EXPECT_TRUE(HalvaneExtension::IsNullOrEmpty(&empty));
  EXPECT_FALSE(HalvaneExtension::IsNullOrEmpty(&text));
  EXPECT_TRUE(HalvaneExtension::IsNullOrEmpty(std::string_view()));
}

}  // namespace
}  // namespace halvane

namespace halvane {
namespace {

// A 1000 x 1000 screen, the main camera and a UI camera, and a UI layer at
// the world origin under a canvas whose reference resolution is 1080 x 1920.
struct UiLayerTest : ::testing::Test {
  UiLayerTest() {
    platform::Device::SetScreenSize(1000, 1000);
    // canvasSize is static and outlives a test; zero makes the next conversion read the canvas
    // again instead of using the size another test left behind.
    HalvaneExtension::canvasSize = glm::vec2(0.0F);
  }
  ~UiLayerTest() override {
    platform::Device::Reset();
    HalvaneExtension::canvasSize = glm::vec2(0.0F);
  }
  static platform::Camera& MakeCamera(const char* name, const glm::vec3& position, float size) {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    auto& camera = object.AddComponent<platform::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(size);
    return camera;
  }
  platform::RectTransform& MakeLayer() {
    platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("Canvas");
    canvas = &canvasObject.AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetScreenSize({1080, 1920});
    platform::GameObject& layer = platform::GameObject::Create<platform::RectTransform>("RootUIShow");
    auto& rect = static_cast<platform::RectTransform&>(layer.GetTransform());
    rect.SetParent(&canvasObject.GetTransform(), false);
    // Parenting to the canvas can leave the layer away from the origin, so its world position is
    // set last; the expected values below rely on local and world coordinates being equal.
    rect.SetPosition({0, 0, 0});
    return rect;
  }
  // Members are initialised before the constructor body and destroyed after the destructor body,
  // so the engine exists during both.
  platform::Engine engine;
  // Null until MakeLayer has run.
  platform::Canvas* canvas = nullptr;
};

TEST_F(UiLayerTest, AWorldPositionLandsOnTheLayerShiftedByTheCamerasOffset) {
  platform::Camera& main = MakeCamera("Main", {2, 1, -10}, 5);
  // The conversion is handed just the UI camera, so it has to find this one through the main
  // camera mark.
  main.SetMainCamera(true);
  platform::Camera& ui = MakeCamera("UI", {0, 0, -10}, 50);
  platform::RectTransform& layer = MakeLayer();

  // (1, 2) is local (1, 2) on the layer; the cameras are (-2, -1) apart, at
  // 108 x 192 canvas units per world unit.
  glm::vec3 placed = HalvaneExtension::GetUIPositionFromWorldPosition(layer, ui, {1, 2, 7});
  // The UI camera started at 50 and has taken over the main camera's size of 5.
  EXPECT_FLOAT_EQ(ui.OrthographicSize(), 5.0F);
  // A size of 5 on a square screen shows 10 x 10 world units, so the scale is 1080 / 10 = 108 and
  // 1920 / 10 = 192. The offset of (-2, -1) then becomes (-216, -192). The input's z of 7 is
  // dropped.
  EXPECT_NEAR(placed.x, 1 - 216, 1e-3);
  EXPECT_NEAR(placed.y, 2 - 192, 1e-3);
  EXPECT_EQ(placed.z, 0.0F);
  EXPECT_EQ(HalvaneExtension::canvasSize, glm::vec2(1080, 1920));

  // The canvas size is read once.
  canvas->SetReferenceResolution({100, 100});
  canvas->SetScreenSize({100, 100});  // one layer unit per world unit still
  layer.SetPosition({0, 0, 0});       // the canvas refitted itself to the screen
  placed = HalvaneExtension::GetUIPositionFromWorldPosition(layer, ui, {1, 2, 0});
  EXPECT_NEAR(placed.x, 1 - 216, 1e-3);
  // Clearing the cache makes the next call read the 100 x 100 canvas: 100 / 10 = 10 units per
  // world unit, hence shifts of -20 and -10.
  HalvaneExtension::canvasSize = glm::vec2(0.0F);
  placed = HalvaneExtension::GetUIPositionFromWorldPosition(layer, ui, {1, 2, 0});
  EXPECT_NEAR(placed.x, 1 - 20, 1e-3);
  EXPECT_NEAR(placed.y, 2 - 10, 1e-3);
}

TEST_F(UiLayerTest, RandomPointsOfARectangleStayInsideIt) {
  platform::Random::Global().Seed(11);
  platform::RectTransform& layer = MakeLayer();
  platform::GameObject& boxObject = platform::GameObject::Create<platform::RectTransform>("Box");
  auto& box = static_cast<platform::RectTransform&>(boxObject.GetTransform());
  box.SetParent(&layer, false);
  // With the pivot in the lower left corner, local points run from (0, 0) to (3, 4). The box's
  // world position of (-1, 1) must not show up in the results.
  box.SetPivot({0, 0});
  box.SetSizeDelta({3, 4});
  box.SetPosition({-1, 1, 0});
  platform::Camera& ui = MakeCamera("UI", {0, 0, -10}, 5);
  // Runs once with a camera and once with null; both must give points in the box's own
  // coordinates.
  for (const platform::Camera* camera : {static_cast<const platform::Camera*>(&ui),
                                         static_cast<const platform::Camera*>(nullptr)}) {
    // Starting beyond any possible point lets the first draw replace both limits.
    glm::vec2 low(1e9F);
    glm::vec2 high(-1e9F);
    for (int i = 0; i < 300; ++i) {
      const glm::vec2 p = HalvaneExtension::GetRandomPointInRectTransform(box, camera);
      EXPECT_TRUE(p.x >= -1e-3F && p.x <= 3.001F && p.y >= -1e-3F && p.y <= 4.001F) << p.x << "," << p.y;
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    // The draws spread over the whole rectangle.
    EXPECT_LT(low.x, 0.5F);
    EXPECT_GT(high.x, 2.5F);
    EXPECT_LT(low.y, 0.5F);
    EXPECT_GT(high.y, 3.5F);
  }
}

}  // namespace
}  // namespace halvane
