/*
 * Tests loading by label, from the operation itself up to GameAssets filing its results, and
 * component references. A label load takes two frames here: the first finds the locations and
 * starts their loads, the second completes them. Results come back as one handle per location,
 * while the library's maps are keyed by GUID, so the tests compare the two to see what was filed,
 * skipped or left alone.
 */
#include "corbelin/asset_library/load_assets_by_label_operation.h"

#include <gtest/gtest.h>

#include <string>

#include "corbelin/asset_library/component_reference.h"
#include "corbelin/asset_library/game_assets.h"
#include "platform/assets/texture.h"
#include "platform/scene/scene_fixture.h"
#include "platform/ui/text.h"

namespace corbelin {
namespace {

using platform::AsyncOperationHandle;
using platform::GameObject;
using platform::Texture;

constexpr const char* kGuidA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr const char* kGuidB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
// Registered on two assets at a time, which makes it ambiguous: no single location can be found
// for it.
constexpr const char* kGuidShared = "cccccccccccccccccccccccccccccccc";

class LabelLoadingTest : public ::testing::Test, public platform::testing::SceneFixture {
 protected:
  // The options list labels, GUID and internal ID in that order. An empty GUID leaves the asset
  // reachable by its address and labels only.
  void Register(const char* key, platform::AssetEntryOptions options) {
    system.RegisterAsset(key, std::make_shared<Texture>(key, 1, 1), std::move(options));
  }
  using LabelResult = LoadAssetsByLabelOperation::Result;

  platform::AssetSystem system{loop, scenes};
  GameAssets assets{system};
};

TEST_F(LabelLoadingTest, FilesGuidKeysInFlightThenLoadedButNeverAddresses) {
  Register("Cat", {{"pets"}, kGuidA, ""});
  Register("Dog", {{"pets"}, kGuidB, ""});
  // Without a GUID this asset is still loaded and counted in the result, but there is no key to
  // file it under.
  Register("Plain", {{"pets"}, "", ""});
  Register("Other", {{"food"}, "dddddddddddddddddddddddddddddddd", ""});

  auto handle = assets.LoadAssetsByLabelAsync("pets");
  Frame();  // the location lookup is in; the loads run
  EXPECT_TRUE(assets.GetLoadingAssets().contains(kGuidA));
  EXPECT_TRUE(assets.GetLoadingAssets().contains(kGuidB));
  EXPECT_FALSE(assets.GetLoadingAssets().contains("Cat"));
  Frame();
  ASSERT_TRUE(handle.Succeeded());
  const LabelResult& result = *handle.Result();
  ASSERT_EQ(result.size(), 3u);
  // Results follow the order of registration, so index 0 is "Cat".
  EXPECT_EQ(result[0].Convert<Texture>().Result()->Name(), "Cat");
  EXPECT_TRUE(assets.GetLoadingAssets().empty());
  EXPECT_TRUE(assets.LoadedAssets().contains(kGuidA));
  EXPECT_TRUE(assets.LoadedAssets().contains(kGuidB));
  for (const char* key : {"Cat", "Dog", "Plain", "Other", "dddddddddddddddddddddddddddddddd"}) {
    EXPECT_FALSE(assets.LoadedAssets().contains(key)) << key;
  }
  // A later load by reference shares the label's handle.
  auto byReference = assets.LoadAssetAsync<Texture>(platform::AssetReference(kGuidA));
  EXPECT_TRUE(AsyncOperationHandle<>(byReference) == AsyncOperationHandle<>(result[0]));
  // The count is asked by address although the loads went by label and GUID. It stays at one
  // because the later request reused the label's handle.
  EXPECT_EQ(system.LoadCount("Cat"), 1);
}

TEST_F(LabelLoadingTest, ALabelWithoutLocationsCompletesEmpty) {
  Register("Cat", {{"pets"}, kGuidA, ""});
  auto handle = assets.LoadAssetsByLabelAsync("nothing");
  // One frame is enough: the lookup finds nothing, so there are no loads to wait for. The result
  // is an empty list, not null.
  Frame();
  ASSERT_TRUE(handle.Succeeded());
  EXPECT_TRUE(handle.Result()->empty());
  EXPECT_TRUE(assets.LoadedAssets().empty());
  EXPECT_TRUE(assets.GetLoadingAssets().empty());
}

TEST_F(LabelLoadingTest, SharedInternalIdsAndAmbiguousGuids) {
  // Two addresses of one stored asset, and one GUID naming two locations.
  Register("Left", {{"pair"}, kGuidA, "Shared/asset"});
  // Same internal ID as "Left" but no GUID, so the ID alone cannot tell which of the two loads
  // belongs to kGuidA.
  Register("Right", {{"pair"}, "", "Shared/asset"});
  Register("Twin1", {{"pair"}, kGuidShared, ""});
  Register("Twin2", {{"pair"}, kGuidShared, ""});
  auto handle = assets.LoadAssetsByLabelAsync("pair");
  Frame();
  Frame();
  ASSERT_TRUE(handle.Succeeded());
  const LabelResult& result = *handle.Result();
  ASSERT_EQ(result.size(), 4u);
  EXPECT_FALSE(result[0] == result[1]) << "each location gets its own load";
  ASSERT_TRUE(assets.LoadedAssets().contains(kGuidA));
  EXPECT_TRUE(assets.LoadedAssets().at(kGuidA) == AsyncOperationHandle<>(result[0])) << "the first handle wins";
  // Two locations answer to this GUID, so neither load may claim it, although both handles are in
  // the result.
  EXPECT_FALSE(assets.LoadedAssets().contains(kGuidShared));
}

TEST_F(LabelLoadingTest, KeysTheLibraryAlreadyHoldsStayItsOwn) {
  Register("Cat", {{"pets"}, kGuidA, ""});
  Register("Dog", {{"pets"}, kGuidB, ""});
  auto loaded = assets.LoadAssetAsync<Texture>(kGuidA);
  Frame();
  // Keeps the library's own load of this key running while the label operation looks up and loads
  // the same asset.
  system.DelayKey(kGuidB, 3);
  auto inFlight = assets.LoadAssetAsync<Texture>(kGuidB);  // the library's own load
  auto handle = assets.LoadAssetsByLabelAsync("pets");
  // Four frames outlast the three-frame delay, so both the library's load and the label operation
  // have finished.
  for (int i = 0; i < 4; ++i) Frame();
  ASSERT_TRUE(handle.Succeeded());
  EXPECT_TRUE(assets.LoadedAssets().at(kGuidA) == AsyncOperationHandle<>(loaded));
  // The library's handle must stay in the map. If the label's handle replaced it, releasing the
  // key would no longer release the load that the library started.
  EXPECT_TRUE(assets.LoadedAssets().at(kGuidB) == AsyncOperationHandle<>(inFlight));
  EXPECT_TRUE(assets.GetLoadingAssets().empty());
}

TEST_F(LabelLoadingTest, WithoutMapsTheLibraryIsUntouched) {
  Register("Cat", {{"pets"}, kGuidA, ""});
  // Started directly on the system with both maps null. The load works as usual, but there is
  // nowhere to file its handles.
  auto handle = system.StartOperation<LabelResult>(std::make_shared<LoadAssetsByLabelOperation>(nullptr, nullptr, "pets"));
  Frame();
  Frame();
  ASSERT_TRUE(handle.Succeeded());
  EXPECT_EQ(handle.Result()->size(), 1u);
  EXPECT_TRUE(assets.LoadedAssets().empty());
}

TEST_F(LabelLoadingTest, AFailedLoadFailsTheOperationAndIsNotFiled) {
  Register("Cat", {{"pets"}, kGuidA, ""});
  Register("Dog", {{"pets"}, kGuidB, ""});
  // The failure is set by address, while the maps below are checked by GUID.
  system.FailKey("Dog", "bad bundle");
  auto handle = assets.LoadAssetsByLabelAsync("pets");
  Frame();
  Frame();
  EXPECT_TRUE(handle.Failed());
  EXPECT_EQ(handle.Error(), "bad bundle");
  // One failed load fails the whole operation, yet the asset that did load stays filed, so it can
  // still be released by its key.
  EXPECT_TRUE(assets.LoadedAssets().contains(kGuidA));
  EXPECT_FALSE(assets.LoadedAssets().contains(kGuidB));
  EXPECT_TRUE(assets.GetLoadingAssets().empty());
}

TEST_F(LabelLoadingTest, KeyLocationIdsNeedExactlyOneLocation) {
  Register("Cat", {{}, kGuidA, "cat-file"});
  Register("Twin1", {{}, kGuidShared, ""});
  Register("Twin2", {{}, kGuidShared, ""});
  const platform::ResourceLocator& locator = *system.ResourceLocators().front();
  struct Case {
    const char* key;
    bool found;
    const char* id;
  };
  const Case cases[] = {{kGuidA, true, "cat-file"}, {kGuidShared, false, ""}, {"missing", false, ""}};
  for (const Case& c : cases) {
    // Starts with a leftover value to show that a failed lookup clears the output: kGuidShared has
    // two locations and "missing" has none, and both leave an empty string.
    std::string id = "stale";
    EXPECT_EQ(LoadAssetsByLabelOperation::TryGetKeyLocationID(locator, c.key, id), c.found) << c.key;
    EXPECT_EQ(id, c.id) << c.key;
  }
}

// [SECTION] Component references

class Marker : public platform::Cloneable<Marker> {};

TEST_F(LabelLoadingTest, ComponentReferencesHandOutAndReleaseTheComponent) {
  system.RegisterObjectBuilder(
      "Sign",
      []() -> GameObject& {
        GameObject& sign = GameObject::CreateTemplate("Sign");
        sign.AddComponent<platform::Text>("hello");
        return sign;
      },
      {{}, kGuidA, ""});
  ComponentReference<platform::Text> text(kGuidA);
  // "Sign" has no Marker component, so this reference covers the case where the object is created
  // but the component is absent.
  ComponentReference<Marker> marker(kGuidA);
  auto textHandle = text.InstantiateAsync(glm::vec3(2, 0, 0), glm::quat(1, 0, 0, 0));
  auto markerHandle = marker.InstantiateAsync();
  Frame();
  ASSERT_TRUE(textHandle.Succeeded());
  ASSERT_NE(textHandle.Result(), nullptr);
  EXPECT_EQ(textHandle.Result()->GetText(), "hello");
  EXPECT_EQ(textHandle.Result()->GetTransform().Position(), glm::vec3(2, 0, 0));
  EXPECT_TRUE(markerHandle.Succeeded()) << "no component is still a success";
  EXPECT_EQ(markerHandle.Result(), nullptr);

  // Taken before the release, because the handle is invalid afterwards and could no longer lead to
  // the object.
  platform::ObjectRef<GameObject> instance(&textHandle.Result()->GetGameObject());
  ComponentReference<platform::Text>::ReleaseInstance(textHandle);
  Frame();
  EXPECT_FALSE(instance);
  EXPECT_FALSE(textHandle.IsValid());
  // Two instances were made from "Sign" and one was released, which leaves one reference.
  EXPECT_EQ(system.RefCount("Sign"), 1) << "the marker's instance still holds the template";
}

}  // namespace
}  // namespace corbelin
