/*
 * Checks helpers that work on scene objects, reactive values and asynchronous caches. The fixture
 * supplies a frame loop and a scene manager, in which the tests create game objects, link them
 * through their transforms and attach text components. The cache test needs no scene: it controls
 * by hand when each awaited value arrives, which makes the overlap of two calls repeatable.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/dictionary_extensions.h"
#include "corbelin/utilities/utils/engine_extension.h"
#include "corbelin/utilities/utils/extension_method.h"
#include "corbelin/utilities/utils/observable_text_extension.h"
#include "platform/loop/frame_loop.h"
#include "platform/reactive/reactive_property.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/completion_source.h"

namespace corbelin {
namespace {

class SceneExtensionsTest : public ::testing::Test {
 protected:
  platform::FrameLoop loop_{std::make_shared<platform::ManualClock>()};
  // Takes loop_ in its initialiser, so it must stay declared after it.
  platform::SceneManager scenes_{loop_};
};

TEST_F(SceneExtensionsTest, PathJoinsNamesFromTheRootDown) {
  auto& root = platform::GameObject::Create("Root");
  auto& child = platform::GameObject::Create("Child");
  auto& leaf = platform::GameObject::Create("Leaf");
  child.GetTransform().SetParent(&root.GetTransform());
  leaf.GetTransform().SetParent(&child.GetTransform());
  EXPECT_EQ(ExtensionMethod::Path(root), "Root");
  EXPECT_EQ(ExtensionMethod::Path(leaf), "Root/Child/Leaf");
  EXPECT_EQ(ExtensionMethod::GetPath(child.GetTransform()), "Root/Child");
}

TEST_F(SceneExtensionsTest, GetOrAddComponentAddsOnlyOnce) {
  auto& object = platform::GameObject::Create("Label");
  platform::Text& first = EngineExtension::GetOrAddComponent<platform::Text>(object);
  // The second call goes in through the transform and must find the component added through the
  // object itself.
  platform::Text& second = EngineExtension::GetOrAddComponent<platform::Text>(object.GetTransform());
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(object.GetComponents<platform::Text>().size(), 1u);
}

TEST_F(SceneExtensionsTest, SubscribeToTextFollowsTheStreamUntilDisposed) {
  auto& object = platform::GameObject::Create("Label");
  auto& label = object.AddComponent<platform::Text>();
  platform::ReactiveProperty<int> coins(5);
  auto binding = ObservableTextExtension::SubscribeToText<int>(coins.AsObservable(), label);
  // Subscribing delivers the current value at once; no change to coins was needed.
  EXPECT_EQ(label.GetText(), "5");
  coins.SetValue(12);
  EXPECT_EQ(label.GetText(), "12");
  binding.Dispose();
  coins.SetValue(13);
  EXPECT_EQ(label.GetText(), "12");

  // A destroyed label is skipped, not written through a dangling pointer.
  platform::ReactiveProperty<std::string> name("Kit");
  auto nameBinding = ObservableTextExtension::SubscribeToText(name.AsObservable(), label);
  platform::Destroy(object);
  // A frame runs between the destroy and the next change, so the label is gone by the time "Mochi"
  // is sent. The binding is left undisposed on purpose of the check, and no assertion follows: the
  // test passes by getting through the write without a crash.
  loop_.Step(0.016);
  name.SetValue("Mochi");
}

TEST_F(SceneExtensionsTest, AsyncGetOrAddAddsAfterTheAwaitAndFailsOnARace) {
  std::map<std::string, int> cache;
  int calls = 0;
  platform::CompletionSource<int> first;
  platform::CompletionSource<int> second;
  // The factory runs during the call, but the insertion waits for its task. Until then the key is
  // absent, so the next call misses it too.
  auto a = DictionaryExtensions::GetOrAdd(cache, "k", [&] { ++calls; return first.GetTask(); });
  auto b = DictionaryExtensions::GetOrAdd(cache, "k", [&] { ++calls; return second.GetTask(); });
  EXPECT_EQ(calls, 2);  // both overlapping calls ask for a value
  first.TrySetResult(1);
  EXPECT_EQ(a.Result(), 1);
  // By now "k" holds 1. The late insertion must fault with DuplicateKeyError and leave the stored
  // 1 alone, not overwrite it with 2.
  second.TrySetResult(2);
  EXPECT_TRUE(b.IsFaulted());
  EXPECT_THROW(b.Result(), DuplicateKeyError);
  EXPECT_EQ(cache.at("k"), 1);

  auto present = DictionaryExtensions::GetOrAdd(cache, "k", [&] { ++calls; return first.GetTask(); });
  // A key already present gives a finished task without calling the factory, so calls stays at 2.
  EXPECT_TRUE(present.IsDone());
  EXPECT_EQ(present.Result(), 1);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace corbelin
