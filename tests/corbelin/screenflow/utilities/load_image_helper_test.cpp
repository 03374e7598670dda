// The image loader against a local HTTP server: downloads once and serves
// from its caches, shares a running download between requesters, shows and
// recycles its loading icon, fades the image back, retries after a failure.

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "../screen_flow_fixture.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/utilities/load_image_helper.h"
#include "platform/assets/image_decoder.h"
#include "platform/di/di_container.h"
#include "platform/ui/image.h"
#include "support/local_http_server.h"

namespace corbelin::testing {
namespace {

// The smallest header a PNG reader needs: signature and IHDR with the size.
std::string PngOfSize(int width, int height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // The length is given because the literal contains zero bytes, at which a plain C string would
  // end. It announces 13 bytes of data: four each for width and height, and the five appended
  // last.
  bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
  // Both sizes are written with the highest byte first: 640 is 0x0280 and becomes 00 00 02 80.
  for (int value : {width, height})
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xFF);
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

// Sets up a loader with its real pool manager and a server on this machine. The icon, the fallback
// sprite and one named sprite are registered before the loader is created, and one small picture
// is served from the start.
class LoadImageHelperTest : public ScreenFlowTest {
 protected:
  LoadImageHelperTest() {
    engine.assets.RegisterObjectBuilder("LoadingIcon", []() -> platform::GameObject& {
      auto& icon = platform::GameObject::CreateTemplate<platform::RectTransform>("LoadingIcon");
      icon.AddComponent<platform::Image>();
      return icon;
    });
    engine.assets.RegisterAsset("None_Texture", std::make_shared<platform::Sprite>("None_Texture", nullptr));
    engine.assets.RegisterAsset("star", std::make_shared<platform::Sprite>("star", nullptr));
    pools = project.Container().Instantiate<ObjectPoolManager>();
    helper = std::make_shared<LoadImageHelper>(project.Container().Resolve<IGameAssets>(), log, pools);
    helper->SetTimeouts({2, 5});
    server.Serve("/cat.png", PngOfSize(64, 32), "image/png");
  }

  platform::Image& MakeImage(float alpha) {
    auto& image = platform::GameObject::Create<platform::RectTransform>("Picture").AddComponent<platform::Image>();
    image.SetAlpha(alpha);
    return image;
  }
  // Steps frames until `done` holds; the server answers on its own thread.
  bool RunUntil(const std::function<bool()>& done) {
    // The loop gives up after 4000 rounds, at least 8 s of sleeping, so a download that never ends
    // fails the test and does not hang it. The condition is checked once more at the end.
    for (int i = 0; i < 4000 && !done(); ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  template <class T>
  T Wait(const platform::Task<T>& task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
    return task.Result();
  }
  // Loading icons shown under `image` now.
  static int IconsOn(const platform::Image& image) {
    int count = 0;
    // Inactive children are not counted, so an icon that has been switched off no longer shows up
    // here.
    for (platform::Transform* child : image.GetTransform().Children())
      if (child->GetGameObject().ActiveSelf()) ++count;
    return count;
  }

  // Members are destroyed in reverse order, so the loader and its pools go before the server they
  // may still be talking to.
  testing_support::LocalHttpServer server;
  std::shared_ptr<ObjectPoolManager> pools;
  std::shared_ptr<LoadImageHelper> helper;
};

TEST_F(LoadImageHelperTest, AnAddressIsDownloadedOnceAndServedFromTheCachesAfterwards) {
  auto sprite = Wait(helper->LoadSpriteFromUrl(server.Url("/cat.png")));
  ASSERT_TRUE(sprite);
  ASSERT_TRUE(sprite->GetTexture());
  EXPECT_EQ(sprite->GetTexture()->Width(), 64);
  EXPECT_EQ(sprite->GetTexture()->Height(), 32);
  EXPECT_EQ(sprite->Rect().width, 64);
  EXPECT_EQ(sprite->Rect().height, 32);
  EXPECT_EQ(sprite->Pivot(), glm::vec2(0, 0));
  // The texture keeps the downloaded bytes exactly as they were served.
  EXPECT_EQ(sprite->GetTexture()->EncodedImage(), PngOfSize(64, 32));

  auto again = Wait(helper->LoadSpriteFromUrl(server.Url("/cat.png")));
  auto texture = Wait(helper->LoadTextureFromUrl(server.Url("/cat.png")));
  EXPECT_EQ(again->GetTexture(), sprite->GetTexture());
  EXPECT_EQ(Wait(helper->LoadSpriteFromUrl(server.Url("/cat.png"))), again) << "the cached sprite stays";
  EXPECT_EQ(texture, sprite->GetTexture());
  // Four loads, three as a sprite and one as a texture, have cost a single request.
  EXPECT_EQ(server.Requests("/cat.png"), 1);
}

TEST_F(LoadImageHelperTest, AnImageIsHiddenUnderTheIconWhileItLoadsThenFadesBack) {
  // Holding the answer keeps the download open long enough to look at the image in its loading
  // state.
  server.Hold("/cat.png");
  auto& image = MakeImage(0.6F);
  // Starting from false makes both changes visible: the loader turns it on for the icon and
  // restores it afterwards.
  image.SetPreserveAspect(false);
  platform::Image* iconSeen = nullptr;
  auto task = helper->LoadSpriteFromUrl(&image, server.Url("/cat.png"), [&](platform::Image& icon) { iconSeen = &icon; });
  EXPECT_TRUE(RunUntil([&] { return iconSeen != nullptr; }));
  EXPECT_EQ(image.GetColor().a, 0.0F);
  EXPECT_TRUE(image.PreserveAspect());
  EXPECT_EQ(IconsOn(image), 1);
  EXPECT_EQ(iconSeen->GetTransform().Parent(), &image.GetTransform());
  server.Release("/cat.png");
  EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
  EXPECT_EQ(IconsOn(image), 0);
  EXPECT_FALSE(image.PreserveAspect());
  ASSERT_TRUE(image.GetSprite());
  // Allows for a fade of 0.5 s plus three frames. The alpha must return to the image's own 0.6,
  // not to full opacity.
  Frame(static_cast<int>(0.5 / kFrame) + 3);
  EXPECT_FLOAT_EQ(image.GetColor().a, 0.6F);

  // Cached: set at once, no icon.
  auto& second = MakeImage(1.0F);
  auto cached = helper->LoadSpriteFromUrl(&second, server.Url("/cat.png"));
  // No frame has been stepped since the call, so the cached sprite must have been set within it.
  EXPECT_TRUE(cached.IsDone());
  EXPECT_EQ(second.GetSprite()->GetTexture(), image.GetSprite()->GetTexture());
}

TEST_F(LoadImageHelperTest, EveryImageAskingDuringTheDownloadGetsTheSprite) {
  server.Hold("/cat.png");
  auto& first = MakeImage(1.0F);
  auto& second = MakeImage(0.8F);
  auto a = helper->LoadSpriteFromUrl(&first, server.Url("/cat.png"));
  Frame();
  EXPECT_TRUE(helper->IsDownloading(server.Url("/cat.png")));
  // The first download is still held, so this request has to wait for it; the single request
  // counted below shows that it did not start another.
  auto b = helper->LoadSpriteFromUrl(&second, server.Url("/cat.png"));
  server.Release("/cat.png");
  EXPECT_TRUE(RunUntil([&] { return a.IsDone() && b.IsDone(); }));
  ASSERT_TRUE(first.GetSprite());
  ASSERT_TRUE(second.GetSprite());
  EXPECT_EQ(second.GetSprite()->GetTexture(), first.GetSprite()->GetTexture());
  EXPECT_EQ(server.Requests("/cat.png"), 1);
  EXPECT_EQ(IconsOn(first) + IconsOn(second), 0);
}

TEST_F(LoadImageHelperTest, AFailedDownloadIsLoggedRestoresTheImageAndIsTriedAgainLater) {
  // Nothing is served under this path yet, so the first attempt has to fail.
  const std::string url = server.Url("/later.png");
  auto& image = MakeImage(0.6F);
  auto task = helper->LoadSpriteFromUrl(&image, url);
  EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
  EXPECT_FALSE(image.GetSprite());
  EXPECT_FLOAT_EQ(image.GetColor().a, 0.6F);
  EXPECT_EQ(IconsOn(image), 0);
  EXPECT_TRUE(log->Has("error", "LoadTextureFromUrl " + url + " - Null texture"));
  EXPECT_FALSE(log->Texts("error").empty());
  // The address must be released after a failure, or a later request would wait for a download
  // that has already ended.
  EXPECT_FALSE(helper->IsDownloading(url));

  server.Serve("/later.png", PngOfSize(8, 8), "image/png");
  auto retried = Wait(helper->LoadTextureFromUrl(url));
  ASSERT_TRUE(retried);
  // The failure was not cached: the second attempt asked the server again and received the
  // picture.
  EXPECT_EQ(server.Requests("/later.png"), 2);
}

TEST_F(LoadImageHelperTest, WhatIsNoImageGivesNone) {
  server.Serve("/page.html", "<html></html>", "text/html");
  testing_support::ClosedPort closed;
  // Covers a page that is not an image, a port where nothing listens, and two schemes other than
  // HTTP. Each yields no sprite and an error that names the address.
  const std::string cases[] = {server.Url("/page.html"), closed.Url("/cat.png"), "file:///etc/hostname",
                               "ftp://127.0.0.1/cat.png"};
  for (const std::string& url : cases) {
    EXPECT_EQ(Wait(helper->LoadSpriteFromUrl(url)), nullptr) << url;
    EXPECT_TRUE(log->Has("error", "LoadTextureFromUrl " + url + " - Null texture")) << url;
  }
}

TEST_F(LoadImageHelperTest, LocalSpritesFallBackToTheNoneTexture) {
  EXPECT_EQ(Wait(helper->LoadLocalSprite("star"))->Name(), "star");
  // An unknown name yields the fallback sprite, not null, so callers have something to show.
  EXPECT_EQ(Wait(helper->LoadLocalSprite("no-such-sprite"))->Name(), "None_Texture");
}

TEST(ImageDecoderTest, ReadsTheSizeOfCommonFormats) {
  std::string gif = "GIF89a";
  // GIF stores its sizes with the low byte first, so 10 00 is 16 and 20 00 is 32.
  gif += std::string("\x10\x00\x20\x00", 4) + std::string(8, '\0');
  std::string bmp = "BM" + std::string(16, '\0');
  // The height is stored as -2, which BMP uses for rows running from the top down; the reader must
  // return 2.
  bmp += std::string("\x03\x00\x00\x00", 4) + std::string("\xFE\xFF\xFF\xFF", 4) + std::string(4, '\0');
  // JPEG puts the height before the width, hence 7 by 5, and the reader must first skip the
  // segment ahead of the frame header.
  std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x05\x00\x07", 17);
  struct Case {
    std::string bytes;
    int width, height;
  };
  const Case cases[] = {{PngOfSize(640, 480), 640, 480}, {gif, 16, 32}, {bmp, 3, 2}, {jpeg, 7, 5}};
  for (const auto& c : cases) {
    auto size = platform::ReadImageSize(c.bytes);
    ASSERT_TRUE(size) << c.bytes.substr(0, 4);
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
  }
  // A size of zero and a width of 100000 are refused even in a well-formed header. The last entry
  // is cut after 20 bytes, where the width ends and the height is still to come.
  for (std::string bad : {std::string(), std::string("hello"), PngOfSize(0, 5), PngOfSize(100000, 5),
                          PngOfSize(8, 8).substr(0, 20)}) {
    EXPECT_FALSE(platform::ReadImageSize(bad)) << bad.size();
  }
}

}  // namespace
}  // namespace corbelin::testing
