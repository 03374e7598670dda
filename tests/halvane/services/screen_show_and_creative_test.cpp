// Per-screen hooks, the creative mode's triple tap, and the families of the
// template's services.

#include <gmock/gmock.h>

#include "corbelin/screenflow/screen_flow_fixture.h"
#include "halvane/creative/creative_service.h"
#include "halvane/services/halvane_screen_show_services.h"
#include "platform/input/input.h"
#include "support/family_scan.h"

namespace halvane {
namespace screen_show_test {
// A presenter in another namespace with the short name of the home screen's.
class HomeScreenPresenter {};
}  // namespace screen_show_test

namespace {

// Appends its presenter name to a list shared by the hooks of a test, so the list shows which
// hooks ran and how often.
class Hook : public HalvaneBaseScreenShow {
 public:
  Hook(std::string presenter, std::vector<std::string>& ran)
      : HalvaneBaseScreenShow(nullptr), presenter_(std::move(presenter)), ran_(ran) {}
  std::string ScreenPresenter() const override { return presenter_; }
  void OnProcessScreenShow() override { ran_.push_back(presenter_); }

 private:
  std::string presenter_;
  // Held by reference, so the vector has to outlive the hook.
  std::vector<std::string>& ran_;
};

using ScreenShowTest = corbelin::testing::ScreenFlowTest;

TEST_F(ScreenShowTest, HooksRunForTheScreenOfTheirPresentersShortName) {
  std::vector<std::string> ran;
  // The first name comes from a class in another namespace and still has to match the home screen;
  // the shop's hook is the one that must stay silent.
  std::vector<std::shared_ptr<IHalvaneScreenShow>> hooks{
      std::make_shared<Hook>(platform::TypeName<screen_show_test::HomeScreenPresenter>(), ran),
      std::make_shared<Hook>("ShopScreenPresenter", ran), std::make_shared<Hook>("HomeScreenPresenter", ran)};
  HalvaneScreenShowServices services(hooks, bus);
  // Comes before the screen opens, so that the services are listening when it is shown.
  services.Initialize();
  Open<corbelin::testing::HomeScreenPresenter>();
  EXPECT_THAT(ran, ::testing::ElementsAre("HomeScreenPresenter", "HomeScreenPresenter"))
      << "namespaces are not compared; two hooks for one screen both run";
}

TEST(TemplateFamiliesTest, EveryScreenShowHookIsListed) {
  std::set<std::string> listed;
  for (const auto& name : ScreenShowFamily::Names()) listed.insert(name);
  // Sets are compared for equality, so a class missing from the list fails, and so does a listed
  // name with no such class.
  EXPECT_EQ(test_support::ClassesDerivingFrom("halvane", "HalvaneBaseScreenShow"), listed);
}

class CreativeServiceTest : public ::testing::Test {
 protected:
  // Input is static state, so it is reset on both sides of a test to keep held buttons or fingers
  // out of the next one.
  CreativeServiceTest() { platform::Input::ResetForTests(); }
  ~CreativeServiceTest() override { platform::Input::ResetForTests(); }
  // The loop steps first, so Tick sees the input injected before this call in the same frame.
  void Frame(double dt) {
    loop.Step(dt);
    service.Tick();
  }
  platform::FrameLoop loop;
  CreativeService service{nullptr};
};

TEST_F(CreativeServiceTest, ThreeQuickClicksFlipTheUiOnce) {
  struct Case {
    double gap;
    bool flips;
  };
  // With a gap of 0.2 s the third press comes 0.4 s after the first and flips the UI; with 0.3 s
  // it comes after 0.6 s, too late.
  for (const Case& c : {Case{0.2, true}, Case{0.3, false}}) {
    service.IsShowUI = true;
    service.EnableTripleTap = true;
    int taps = 0;
    // Assigned anew for each case, so the handler counts into this round's taps only.
    service.OnTripleTap = {[&] { ++taps; }};
    for (int click = 0; click < 3; ++click) {
      platform::Input::InjectMouseDown(0, {1, 1});
      Frame(0.01);
      platform::Input::InjectMouseUp(0, {1, 1});
      Frame(c.gap - 0.01);
    }
    EXPECT_EQ(!service.IsShowUI, c.flips) << c.gap;
    EXPECT_EQ(taps, c.flips ? 1 : 0) << c.gap;
    Frame(1.0);  // the window closes
  }
}

TEST_F(CreativeServiceTest, ThreeFingersFlipOnceEvenWhenTheyLandTogether) {
  service.EnableTripleTap = true;
  int taps = 0;
  service.OnTripleTap = {[&] { ++taps; }};
  // All three touches begin before a single frame is stepped, so the service meets them together
  // and must still flip just once.
  for (int finger = 0; finger < 3; ++finger) platform::Input::InjectTouchBegan(finger, {10.0F * finger, 0});
  Frame(0.016);
  EXPECT_FALSE(service.IsShowUI);
  EXPECT_EQ(taps, 1);
  Frame(0.016);
  EXPECT_EQ(taps, 1) << "held fingers are no new tap";
  // Lifting the fingers and landing them again below makes a fresh three-finger tap, which would
  // count if detection were still on.
  service.DisableTripleTap();
  for (int finger = 0; finger < 3; ++finger) platform::Input::InjectTouchEnded(finger, {0, 0});
  Frame(0.016);
  for (int finger = 0; finger < 3; ++finger) platform::Input::InjectTouchBegan(finger, {0, 0});
  Frame(0.016);
  EXPECT_EQ(taps, 1) << "nothing is detected while disabled";
  EXPECT_EQ(CreativeAttribute{}.HideOnCreative, true);
}

}  // namespace
}  // namespace halvane
