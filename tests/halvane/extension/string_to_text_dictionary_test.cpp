#include "halvane/extension/string_to_text_dictionary.h"

#include <gtest/gtest.h>

#include "platform/resources/serialization_callback.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace halvane {
namespace {

// The UI maps hold scene objects, which views put in when they are built:
// they pass through the hooks like any other dictionary.
TEST(UiMapsTest, KeepTheirLabelsAndButtonsThroughTheSerializationHooks) {
  platform::testing::SceneFixture scene;
  auto& coinLabel = platform::GameObject::Create("CoinText").AddComponent<platform::Text>("0");
  auto& gemLabel = platform::GameObject::Create("GemText").AddComponent<platform::Text>("0");
  auto& closeButton = platform::GameObject::Create("Close").AddComponent<platform::Button>();
  StringToTextDictionary labels;
  labels.emplace("Coin", &coinLabel);
  labels.emplace("Gem", &gemLabel);
  StringToButtonDictionary buttons;
  buttons.emplace("close", &closeButton);

  auto& labelHooks = static_cast<platform::SerializationCallbackReceiver&>(labels);
  labelHooks.OnBeforeSerialize();
  labels.clear();
  labelHooks.OnAfterDeserialize();
  ASSERT_EQ(labels.size(), 2U);
  EXPECT_EQ(labels.at("Coin").Get(), &coinLabel);
  EXPECT_EQ(labels.at("Gem").Get(), &gemLabel);
  auto& buttonHooks = static_cast<platform::SerializationCallbackReceiver&>(buttons);
  buttonHooks.OnBeforeSerialize();
  buttonHooks.OnAfterDeserialize();
  EXPECT_EQ(buttons.at("close").Get(), &closeButton);

  // A label destroyed with its screen reads as absent, not as a dangling one.
  platform::DestroyImmediate(gemLabel.GetGameObject());
  EXPECT_EQ(labels.at("Gem").Get(), nullptr);
  EXPECT_EQ(labels.at("Coin").Get(), &coinLabel);
}

}  // namespace
}  // namespace halvane
