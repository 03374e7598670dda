#include "tintfold/common/text_on_a_circle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace tintfold {
namespace {

class TextOnACircleTest : public ::testing::Test, public platform::testing::SceneFixture {
 protected:
  glm::vec3 Middle(const platform::TextInfo& info, int character) const {
    const auto& v = info.meshInfo[0].vertices;
    const auto at = static_cast<std::size_t>(info.characterInfo[static_cast<std::size_t>(character)].vertexIndex);
    return (v[at] + v[at + 1] + v[at + 2] + v[at + 3]) / 4.0F;
  }
};

TEST_F(TextOnACircleTest, ALineIsCentredAboveTheCircleAndSpansAtMostItsArc) {
  platform::GameObject& object = platform::GameObject::Create("Title");
  auto& text = object.AddComponent<platform::Text>("ABCDE");
  text.SetFontSize(1.0F);
  auto& circle = object.AddComponent<TextOnACircle>();
  Frame();
  ASSERT_EQ(text.VertexPushCount(), 1);
  const platform::TextInfo& info = text.GetTextInfo();
  // The middle letter sits upright at the top: its quad's middle at
  // (0, radius + half the height between descender and ascender).
  const glm::vec3 c = Middle(info, 2);
  EXPECT_NEAR(c.x, 0.0F, 1e-4F);
  EXPECT_NEAR(c.y, 10.0F + 0.3F, 1e-4F);
  const auto& v = info.meshInfo[0].vertices;
  EXPECT_NEAR(v[8].y, v[11].y, 1e-4F);  // bottom edge level: no turn
  // The outer letters lie at most 45 degrees either side.
  for (int i : {0, 4}) {
    const glm::vec3 m = Middle(info, i);
    const float degrees = std::atan2(m.x, m.y) * 180.0F / 3.14159265F;
    EXPECT_LE(std::abs(degrees), 45.0F + 1e-3F) << i;
    EXPECT_GT(std::abs(degrees), 20.0F) << i;
  }
  EXPECT_LT(Middle(info, 0).x, 0.0F);
  EXPECT_GT(Middle(info, 4).x, 0.0F);
  (void)circle;
}

TEST_F(TextOnACircleTest, OnlyARealChangeRelaysTheLabel) {
  platform::GameObject& object = platform::GameObject::Create("Title");
  auto& text = object.AddComponent<platform::Text>("Hi");
  auto& circle = object.AddComponent<TextOnACircle>();
  // The first frame lays out because the component was enabled, the second
  // because the first look at the parameters counts as a change.
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(text.VertexPushCount(), 2);
  circle.radius = 10.0F;  // the same value
  Frame();
  EXPECT_EQ(text.VertexPushCount(), 2);
  circle.radius = 12.0F;
  Frame();
  EXPECT_EQ(text.VertexPushCount(), 3);
  text.SetText("Hello");
  Frame();
  EXPECT_EQ(text.VertexPushCount(), 4);
  // An empty label has nothing to lay out.
  text.SetText("");
  Frame();
  EXPECT_EQ(text.VertexPushCount(), 4);
}

}  // namespace
}  // namespace tintfold
