/*
 * Checks the ExtensionMethods helpers one by one against a booted shell world: age text, the
 * failed-reward notice, camera rays, endless tweens, the coin toss, event entries, colours,
 * addressable ids and textures as text. The fixture boots the shell before each test body and
 * resets the device after it. Tests that need a camera build one with MainCamera(). Tween tests
 * count frames at 60 to the second, so Frame(30) covers a loop of 0.5 seconds.
 */
#include "pellucor/extensions/extension_methods.h"

#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/support/shell_world.h"
#include "platform/core/device.h"
#include "platform/core/random.h"

namespace pellucor {
namespace {

class ExtensionMethodsTest : public testing::ShellWorld {
 protected:
  ExtensionMethodsTest() { Boot(); }

  // A main camera at the origin looking along +z over a 1000 x 1000 screen.
  platform::Camera& MainCamera() {
    platform::Device::SetScreenSize(1000, 1000);
    platform::GameObject& object = platform::GameObject::Create("Main Camera");
    auto& camera = object.AddComponent<platform::Camera>();
    camera.SetMainCamera(true);
    camera.SetOrthographic(true);
    // The size is half the view height, so 10 world units fill 1000 pixels: 100 pixels per unit,
    // on both axes because the screen is square. The expected positions below rest on this ratio.
    camera.SetOrthographicSize(5.0F);
    return camera;
  }
  // The screen size is set through a static call and outlives the world, so it is reset here to
  // keep 1000 x 1000 out of later tests.
  ~ExtensionMethodsTest() override { platform::Device::Reset(); }
};

TEST_F(ExtensionMethodsTest, MonthsReadAsYearsAndMonthsInTheCurrentLanguage) {
  struct Case {
    int months;
    const char* text;
  };
  // The rows sit around the year boundaries: 12 drops the month part, 25 is 2 x 12 + 1 and so
  // mixes a plural with a singular. Two spaces part years from months, and zero months gives empty
  // text.
  const std::vector<Case> cases = {{0, ""},
                                   {1, "1 Month"},
                                   {5, "5 Months"},
                                   {11, "11 Months"},
                                   {12, "1 Year"},
                                   {13, "1 Year  1 Month"},
                                   {23, "1 Year  11 Months"},
                                   {24, "2 Years"},
                                   {25, "2 Years  1 Month"},
                                   {26, "2 Years  2 Months"}};
  for (const Case& c : cases) {
    platform::Task<std::string> age = ExtensionMethods::MonthToAge(c.months);
    // The task must be complete on return, with no frame run in between. The assert stops the test
    // before Result() is read from an unfinished one.
    ASSERT_TRUE(age.IsCompletedSuccessfully()) << c.months;
    EXPECT_EQ(age.Result(), c.text) << c.months;
  }
}

TEST_F(ExtensionMethodsTest, TheRewardedFailNoticeRunsItsActionsAndItsCancelClosesIt) {
  int oks = 0;
  int closes = 0;
  ExtensionMethods::OnRewardedFail([&] { ++oks; }, [&] { ++closes; });
  auto screens = Resolve<ScreenProvider>();
  // The notice opens over later frames, so the test runs frames until a screen is active.
  ASSERT_TRUE(RunUntil([&] { return screens->CurrentActiveScreen() != nullptr; }));
  auto notice = std::dynamic_pointer_cast<NotificationPopupPresenter>(screens->CurrentActiveScreen());
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->View()->txtTitle->GetText(), "Oops!");
  Frame(30);  // the intro, during which the UI takes no input
  notice->View()->btnOk->OnPointerClick({});
  EXPECT_EQ(oks, 1);
  // The OK button runs its action but leaves the notice open; the cancel button below both runs
  // its action and starts the closing.
  EXPECT_EQ(notice->ScreenStatus(), corbelin::ScreenStatus::Opened);
  notice->View()->btnCancel->OnPointerClick({});
  EXPECT_EQ(closes, 1);
  // Closing takes frames too, so the status is awaited and not read straight after the click.
  EXPECT_TRUE(RunUntil([&] { return notice->ScreenStatus() == corbelin::ScreenStatus::Closed; }));
  ExpectNothingUnseen();
}

TEST_F(ExtensionMethodsTest, CameraRaysMeetPlanesAndCollidersOnlyInFrontOfTheCamera) {
  platform::Camera& camera = MainCamera();
  const glm::vec3 centre{500.0F, 500.0F, 0.0F};
  // A wall 10 units ahead, facing the camera.
  const platform::Plane wall({0.0F, 0.0F, -1.0F}, {0.0F, 0.0F, 10.0F});
  const glm::vec3 onWall = ExtensionMethods::GetPositionOnWorldByDistance(camera, wall, centre);
  EXPECT_NEAR(onWall.z, 10.0F, 1e-4);
  EXPECT_NEAR(onWall.x, 0.0F, 1e-4);
  // This plane lies at z = -10, so the line of the ray would meet it only at a negative distance.
  // That counts as no hit, which is reported as the zero vector.
  const platform::Plane behind({0.0F, 0.0F, 1.0F}, {0.0F, 0.0F, -10.0F});
  EXPECT_EQ(ExtensionMethods::GetPositionOnWorldByDistance(camera, behind, centre), glm::vec3(0.0F));
  // The normal is at right angles to the +z ray, so no distance solves the intersection; the
  // answer is again the zero vector.
  const platform::Plane floorAlong({0.0F, 1.0F, 0.0F}, {0.0F, -1.0F, 0.0F});
  EXPECT_EQ(ExtensionMethods::GetPositionOnWorldByDistance(camera, floorAlong, centre), glm::vec3(0.0F))
      << "a ray parallel to the plane";

  platform::GameObject& bowl = platform::GameObject::Create("Bowl");
  bowl.GetTransform().SetPosition({0.0F, 0.0F, 20.0F});
  bowl.AddComponent<platform::SphereCollider>();
  bool isHit = false;
  platform::RaycastHit hit = ExtensionMethods::FireRaycast(camera, centre, isHit);
  ASSERT_TRUE(isHit);
  EXPECT_EQ(&hit.collider->GetGameObject(), &bowl);
  // Pixel (10, 10) starts its ray at (10 - 500) / 100 = -4.9 on x and y, well beside the bowl on
  // the axis. isHit is still true from the first ray, so the call must clear it.
  ExtensionMethods::FireRaycast(camera, {10.0F, 10.0F, 0.0F}, isHit);
  EXPECT_FALSE(isHit);

  // No camera is passed: the helper finds the one marked as main. x is 500 + 5 x 100 = 1000, y
  // stays at the middle, and the depth of 3 is dropped to 0.
  const glm::vec3 screen = ExtensionMethods::ToScreenPosition({5.0F, 0.0F, 3.0F});
  EXPECT_NEAR(screen.x, 1000.0F, 1e-3);
  EXPECT_NEAR(screen.y, 500.0F, 1e-3);
  EXPECT_EQ(screen.z, 0.0F);
}

TEST_F(ExtensionMethodsTest, WithoutAMainCameraThereIsNoScreenPosition) {
  // MainCamera() is deliberately not called here; the booted shell alone supplies no main camera,
  // and the helper throws instead of returning a position.
  EXPECT_THROW(ExtensionMethods::ToScreenPosition({0.0F, 0.0F, 0.0F}), std::logic_error);
}

TEST_F(ExtensionMethodsTest, TheTweenPresetsLoopWithoutEnd) {
  platform::Transform& hint = platform::GameObject::Create("Hint").GetTransform();
  hint.SetPosition({1.0F, 1.0F, 0.0F});
  // The vector gives only the direction and 2.0 the distance: from y = 1 the end is y = 3. Were
  // the vector not normalised, its length of 3 would carry the object further.
  platform::Tween move =
      ExtensionMethods::PlayMoveAnimation(hint, {0.0F, 3.0F, 0.0F}, 2.0F, 0.5F, platform::Ease::Linear,
                                          platform::LoopType::Yoyo);
  EXPECT_TRUE(std::isinf(move.Duration()));
  Frame(30);  // one loop: at the end point
  EXPECT_NEAR(hint.Position().y, 3.0F, 0.1F);
  Frame(30);  // back again
  EXPECT_NEAR(hint.Position().y, 1.0F, 0.1F);
  EXPECT_TRUE(move.IsActive());
  // The tween has no end of its own, so each one is killed before the next part of the test.
  move.Kill();

  platform::Transform& still = platform::GameObject::Create("Still").GetTransform();
  platform::Tween none = ExtensionMethods::PlayLocalMoveAnimation(still, {0.0F, 0.000001F, 0.0F}, 5.0F, 0.2F,
                                                                  platform::Ease::Linear, platform::LoopType::Restart);
  // After 20 frames, a third of a second, the 0.2 second loop is partway through its second run.
  // Any movement would therefore show, and not be hidden by a restart.
  Frame(20);
  EXPECT_EQ(still.LocalPosition(), glm::vec3(0.0F)) << "a direction too short counts as none";
  none.Kill();

  platform::Transform& icon = platform::GameObject::Create("Icon").GetTransform();
  icon.SetLocalScale({2.0F, 2.0F, 2.0F});
  platform::Tween scale =
      ExtensionMethods::PlayScaleAnimation(icon, 1.5F, 0.5F, platform::Ease::Linear, platform::LoopType::Restart);
  // One frame short of the loop's end, because Restart jumps back to the start scale at frame 30.
  // The factor multiplies the current scale, 2 x 1.5 = 3, and frame 29 has reached about 2.97.
  Frame(29);
  EXPECT_NEAR(icon.LocalScale().x, 3.0F, 0.1F);
  scale.Kill();

  platform::Transform& wheel = platform::GameObject::Create("Wheel").GetTransform();
  platform::Tween spin = ExtensionMethods::PlayRotateAnimation(wheel, {0.0F, 0.0F, 90.0F}, {0.0F, 0.0F, 180.0F}, 0.5F,
                                                               platform::RotateMode::Shortest, platform::Ease::Linear,
                                                               platform::LoopType::Restart);
  // No frame has run since the call, so the start angles must be applied by the preset itself and
  // not by the tween's first update.
  EXPECT_NEAR(glm::degrees(glm::eulerAngles(wheel.LocalRotation()).z), 90.0F, 1e-3) << "starts at the start angles";
  spin.Kill();
}

TEST_F(ExtensionMethodsTest, TheCoinTossFallsBothWaysAboutEquallyOften) {
  // The fixed seed makes the run repeatable. Of 2000 fair tosses 1000 are expected with a standard
  // deviation of about 22, so the bounds of 150 either way are wide.
  platform::Random::Global().Seed(7);
  int trues = 0;
  for (int i = 0; i < 2000; ++i) trues += ExtensionMethods::RandomBoolean() ? 1 : 0;
  EXPECT_GT(trues, 850);
  EXPECT_LT(trues, 1150);
}

TEST_F(ExtensionMethodsTest, EventEntriesColoursAndAddressableIds) {
  auto& trigger = platform::GameObject::Create("Area").AddComponent<platform::EventTrigger>();
  int drags = 0;
  ExtensionMethods::AddEventEntry(trigger, platform::EventTriggerType::BeginDrag, [&](const auto&) { ++drags; });
  // An entry without a callback is still added, which makes two triggers, and executing the event
  // must pass over it without failing.
  ExtensionMethods::AddEventEntry(trigger, platform::EventTriggerType::BeginDrag, nullptr);
  trigger.Execute(platform::EventTriggerType::BeginDrag, {});
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(trigger.Triggers().size(), 2u);

  // The last two digits are the alpha: hex 80 is 128, so 128 / 255. Text that is no colour gives a
  // colour with zero alpha, not an exception.
  const platform::Color red = ExtensionMethods::AsColor("#FF000080");
  EXPECT_FLOAT_EQ(red.r, 1.0F);
  EXPECT_NEAR(red.a, 128.0F / 255.0F, 1e-6);
  const platform::Color none = ExtensionMethods::AsColor("not a colour");
  EXPECT_EQ(none.a, 0.0F);

  TitleTransitionPresenter title;
  EXPECT_EQ(ExtensionMethods::GetAddressableId(title).AddressableId, "TitleTransitionView");
  struct Plain {};
  // A subclass of the title curtain declares no key of its own: passed as
  // its base it must not answer with the base's key.
  struct RetitledTransitionPresenter : TitleTransitionPresenter {};
  RetitledTransitionPresenter retitled;
  // The static type is the base while the object is the subclass. The lookup must go by the
  // object's runtime type, which is also the name the error message has to carry.
  const TitleTransitionPresenter& asBase = retitled;
  const struct {
    std::function<void()> lookUp;
    const char* className;
  } missing[] = {{[] { ExtensionMethods::GetAddressableId(Plain{}); }, "Plain"},
                 {[&] { ExtensionMethods::GetAddressableId(asBase); }, "RetitledTransitionPresenter"}};
  for (const auto& c : missing) {
    try {
      c.lookUp();
      ADD_FAILURE() << c.className << ": no attribute, no key";
    } catch (const std::logic_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("can't contained AddressableIdAttribute"), std::string::npos) << message;
      EXPECT_NE(message.find(c.className), std::string::npos) << message;
    }
  }
}

TEST_F(ExtensionMethodsTest, ATextureTravelsAsTextAndBack) {
  platform::Texture texture("photo", 2, 2);
  std::vector<std::uint8_t>& pixels = texture.MutablePixels();
  // Two by two pixels of four bytes give the 16 values 40 to 55, all different, so a swapped
  // channel or row would show.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(40 + i);
  const std::string text = ExtensionMethods::Texture2DToString(texture);
  ASSERT_EQ(text.front(), '"') << "a JSON string";
  const std::shared_ptr<platform::Texture> back = ExtensionMethods::StringToTexture2D(text, 64, 64);
  EXPECT_EQ(back->Width(), 2) << "the image's own size";
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Every fourth byte is alpha: 43, 47, 51 and 55 come back as 255, while the colour bytes
    // return exactly.
    EXPECT_EQ(back->Pixels()[i], i % 4 == 3 ? 255 : pixels[i]) << i;
  }
  // This is a JSON string too, but its content yields no image, so the passed 4 x 3 becomes the
  // size. JSON that is not a string, as below, throws.
  const std::shared_ptr<platform::Texture> blank = ExtensionMethods::StringToTexture2D("\"AAEC\"", 4, 3);
  EXPECT_EQ(blank->Width(), 4);
  EXPECT_EQ(blank->Height(), 3);
  EXPECT_THROW(ExtensionMethods::StringToTexture2D("[1,2]", 1, 1), std::invalid_argument);

  platform::Camera& camera = MainCamera();
  const std::shared_ptr<platform::Texture> shot = ExtensionMethods::CameraToTexture(camera, 8, 6);
  EXPECT_EQ(shot->Width(), 8);
  EXPECT_EQ(shot->Height(), 6);
  // Byte 3 is the alpha of the first pixel: the shot is opaque there.
  EXPECT_EQ(shot->Pixels()[3], 255);
}

}  // namespace
}  // namespace pellucor
