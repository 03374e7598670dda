// The template's connection-lost popup: its reconnect button checks the
// network on a worker thread once a second, first after 0.9 s, for up to
// five seconds of real time, and closes once connected.

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "halvane/scenes/popups/halvane_connect_error_presenter.h"
#include "halvane/services/internet_service.h"
#include "pellucor/support/widget_world.h"
#include "platform/di/di_container.h"

namespace pellucor {
namespace {

// Reachability by hand; counts the checks (made on a worker thread).
class ScriptedConnectivity final : public halvane::IInternetService {
 public:
  // The clock questions get fixed answers, no time and no new day, so reachability is the one
  // thing a test can vary.
  platform::Task<std::optional<platform::DateTime>> GetCurrentTimeAsync() override { co_return std::nullopt; }
  platform::Task<std::optional<platform::DateTime>> GetCurrentUTCTimeAsync() override { co_return std::nullopt; }
  bool IsInternetAvailable() const override {
    // Counted before the answer is read. A test that sees the count reach 1 knows the first check
    // has begun, not that its result has got back to the popup.
    ++checks;
    return available.load();
  }
  platform::Task<bool> IsDifferentDay(platform::DateTime) override { co_return false; }
  bool IsDifferentDay(const platform::DateTime&, const platform::DateTime&) const override { return false; }

  // Atomic because the test thread writes it while the worker reads it. A test starts without a
  // network.
  std::atomic<bool> available{false};
  // Mutable because the interface declares the check const.
  mutable std::atomic<int> checks{0};
};

// Binds the fixture's own object, so a test can change reachability after the popup is open.
class InternetInstaller : public platform::Installer {
 public:
  explicit InternetInstaller(std::shared_ptr<ScriptedConnectivity> internet) : internet_(std::move(internet)) {}
  void InstallBindings() override {
    Container().Bind<halvane::IInternetService>().FromInstance(internet_).AsSingle();
  }

 private:
  std::shared_ptr<ScriptedConnectivity> internet_;
};

// Boots by hand instead of through BootWidgets, because a third installer has to go in before
// FinishInstall. Each test starts with the popup already open.
class ConnectErrorPopupTest : public testing::WidgetWorld {
 protected:
  ConnectErrorPopupTest() {
    project = std::make_unique<platform::ProjectContext>();
    project->Install<testing::ShellInstaller>(log, audio);
    project->Install<testing::WidgetInstaller>(prefs, ads, analytics);
    project->Install<InternetInstaller>(internet);
    project->FinishInstall();
    Resolve<LocalizationSystem>()->InitLocalization();
    BuildCanvas();
    popup = Await(Resolve<ScreenProvider>()->ShowPopup<halvane::HalvaneConnectErrorPresenter>());
  }

  // Game time from the click, in frames.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
  // Waits in real time (the check runs on a worker thread) for `count` checks.
  bool WaitForChecks(int count) const {
    // No frames are stepped while waiting, so a check that still needs game time will not come;
    // step the frames first. The count runs from the start of the test, not from this call, and
    // the 20 s limit turns a missing check into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (internet->checks.load() < count) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // The idle look, expected both on opening and after a failed attempt.
  void ExpectErrorState() const {
    const auto& view = *popup->View();
    EXPECT_EQ(view.Message->GetText(), "Your connection has been lost!\nCheck your internet connection and try again");
    EXPECT_EQ(view.ButtonText->GetText(), "Reconnect");
    EXPECT_TRUE(view.Reconnect->Interactable());
    EXPECT_TRUE(view.ConnectErrorImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.ConnectingImage->GetGameObject().ActiveSelf());
  }
  bool IsOpen() const { return popup->ScreenStatus() == corbelin::ScreenStatus::Opened; }

  std::shared_ptr<ScriptedConnectivity> internet = std::make_shared<ScriptedConnectivity>();
  std::shared_ptr<halvane::HalvaneConnectErrorPresenter> popup;
};

TEST_F(ConnectErrorPopupTest, WithoutNetworkItShowsConnectingForFiveSecondsThenTheErrorAgain) {
  ExpectErrorState();
  popup->View()->Reconnect->OnPointerClick({});
  const auto& view = *popup->View();
  EXPECT_EQ(view.Message->GetText(), "Trying to reconnect...\nPlease wait...");
  EXPECT_EQ(view.ButtonText->GetText(), "Reconnecting");
  EXPECT_FALSE(view.Reconnect->Interactable());
  EXPECT_TRUE(view.ConnectingImage->GetGameObject().ActiveSelf());
  // 0.85 * 60 + 0.5 cuts to 51 frames. The next step adds 6, and 57 frames are 0.95 s, just past
  // the first check.
  Seconds(0.85);
  EXPECT_EQ(internet->checks.load(), 0) << "the first check comes 0.9 s after the click";
  Seconds(0.1);
  EXPECT_TRUE(WaitForChecks(1));
  // 240 more frames make 297, or 4.95 s. Checks are due at about 0.9, 1.9, 2.9 and 3.9 s, so four
  // must have come; one near 4.9 s is not insisted on.
  Seconds(4.0);
  EXPECT_FALSE(view.Reconnect->Interactable()) << "still waiting at 4.95 s";
  EXPECT_TRUE(WaitForChecks(4)) << "about one check a second";
  // 12 more frames make 309, or 5.15 s, past the five-second limit.
  Seconds(0.2);
  ExpectErrorState();
  EXPECT_TRUE(IsOpen());
}

TEST_F(ConnectErrorPopupTest, OnceTheNetworkIsBackTheFirstCheckClosesThePopup) {
  // Set before the click, so the very first check finds the network.
  internet->available = true;
  popup->View()->Reconnect->OnPointerClick({});
  Seconds(0.95);
  ASSERT_TRUE(WaitForChecks(1));
  // The worker writes the flag right after its check; the frame loop reads
  // it on its next frame.
  bool closed = false;
  // At most 180 frames, three seconds of game time. The 1 ms sleep gives the worker real time to
  // hand over its result, which stepped frames alone would not. Any status other than Opened
  // counts, so a popup still on its way to closing passes.
  for (int frame = 0; frame < 180 && !closed; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frame();
    closed = popup->ScreenStatus() != corbelin::ScreenStatus::Opened;
  }
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace pellucor
