#include "halvane/extension/halvane_extension.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/random.h"

namespace halvane {
namespace {

// Z first, then X, then Y, in degrees.
glm::quat FromEuler(float x, float y, float z) {
  const auto axis = [](float degrees, glm::vec3 a) { return glm::angleAxis(glm::radians(degrees), a); };
  return axis(y, {0, 1, 0}) * axis(x, {1, 0, 0}) * axis(z, {0, 0, 1});
}

TEST(HalvaneExtensionTest, RealRotationSignsTheAnglesAsAnInspectorShowsThem) {
  struct Case {
    const char* name;
    glm::vec3 euler;
    glm::vec3 expected;
  };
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
  for (const glm::vec3 euler : {glm::vec3(10, 20, 30), glm::vec3(300, 45, 0), glm::vec3(80, 359, 181)}) {
    const glm::vec3 back = HalvaneExtension::EulerAngles(FromEuler(euler.x, euler.y, euler.z));
    EXPECT_NEAR(back.x, euler.x, 1e-2);
    EXPECT_NEAR(back.y, euler.y, 1e-2);
    EXPECT_NEAR(back.z, euler.z, 1e-2);
  }
}

TEST(HalvaneExtensionTest, RandomPointsStayInTheBox) {
  platform::Random::Global().Seed(7);
  const Bounds flat{{1, 2, 3}, {0, 0, 0}};
  EXPECT_EQ(HalvaneExtension::RandomPointInBounds(flat), glm::vec3(1, 2, 3));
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
  EXPECT_TRUE(HalvaneExtension::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
  EXPECT_TRUE(HalvaneExtension::IsNullOrEmpty(&empty));
  EXPECT_FALSE(HalvaneExtension::IsNullOrEmpty(&text));
  EXPECT_TRUE(HalvaneExtension::IsNullOrEmpty(std::string_view()));
}

}  // namespace
}  // namespace halvane
