/*
 * Drives pause, resume and quit through the Application singleton and checks what follows: signals
 * on the bus, saves through the store, and the reported time away. The fixture's store and its
 * signal handlers write into one journal, so the order of a signal and a save can be compared as a
 * single list. Time comes from a clock that the tests move by hand, so the expected durations are
 * exact. The last two tests stand outside the fixture and check a build label component and an
 * orientation detector on frame loops of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/application/application_service_installer.h"
#include "corbelin/utilities/application/game_info_mono.h"
#include "corbelin/utilities/application/minimize_app_service.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "support/log_services.h"

namespace corbelin {
namespace {

// A store that records when SaveAll runs, relative to the signals.
class JournalStore : public IHandleUserDataServices {
 public:
  // Keeps a reference, not a copy, so the vector passed in must outlive the store.
  explicit JournalStore(std::vector<std::string>& journal) : journal_(journal) {}
  platform::Task<> Save(std::shared_ptr<ILocalData>, const LocalDataType&, bool) override {
    return platform::Task<>::Completed();
  }
  platform::Task<std::vector<std::shared_ptr<ILocalData>>> Load(std::vector<LocalDataType>) override {
    return platform::Task<std::vector<std::shared_ptr<ILocalData>>>::FromResult({});
  }
  platform::Task<> SaveAll() override {
    // Written before the failure check, so a save that fails still shows in the journal as an
    // attempt.
    journal_.push_back("save");
    // The failure travels inside the returned task; SaveAll itself does not throw, so the service
    // meets the error where it deals with the task.
    if (failSaves) return platform::Task<>::FromException(std::make_exception_ptr(std::runtime_error("disk full")));
    return platform::Task<>::Completed();
  }
  bool failSaves = false;

 private:
  std::vector<std::string>& journal_;
};

class MinimizeAppServiceTest : public ::testing::Test {
 protected:
  // The pause tests never resolve the service themselves, so it must exist and listen by the end
  // of SetUp. The bindings therefore go in before FinishInstall, and the bus is resolved after it.
  void SetUp() override {
    platform::Application::Instance().ResetForTests();
    container_->Bind<ILogService>().To<test_support::RecordingLogService>().AsSingle();
    // The container gets the fixture's own store, so a test can flip failSaves on the object the
    // service saves through.
    container_->Bind<IHandleUserDataServices>()
        .FromInstance(store_)
        .AsSingle();
    container_->Install<platform::SignalBusInstaller>();
    container_->Install<ApplicationServiceInstaller>();
    container_->FinishInstall();
    auto bus = container_->Resolve<platform::SignalBus>();
    subs_.push_back(bus->Subscribe<ApplicationPauseSignal>([this](const ApplicationPauseSignal& s) {
      journal_.push_back(s.PauseStatus ? "pause" : "unpause");
    }));
    // MinimizeTime is in seconds: moving the clock by 90 s between pause and resume puts 90.0 in
    // this list.
    subs_.push_back(bus->Subscribe<UpdateTimeAfterFocusSignal>(
        [this](const UpdateTimeAfterFocusSignal& s) { minimized_.push_back(s.MinimizeTime); }));
    subs_.push_back(
        bus->Subscribe<ApplicationQuitSignal>([this] { journal_.push_back("quit"); }));
  }
  // The handlers capture this fixture, so the subscriptions go first, while the container still
  // exists. The Application singleton outlives the test and is reset last, so the next test does
  // not inherit its state.
  void TearDown() override {
    subs_.clear();
    container_.reset();
    platform::Application::Instance().ResetForTests();
  }

  // Members are built in declaration order: the clock must come before the loop that uses it, and
  // the loop before the scene manager.
  std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
  platform::FrameLoop loop_{clock_};
  platform::SceneManager scenes_{loop_};
  std::shared_ptr<platform::DiContainer> container_ = std::make_shared<platform::DiContainer>();
  // Must stay above store_, which binds a reference to it while it is being constructed.
  std::vector<std::string> journal_;
  std::shared_ptr<JournalStore> store_ = std::make_shared<JournalStore>(journal_);
  std::vector<double> minimized_;
  std::vector<platform::SignalSubscription> subs_;
};

TEST_F(MinimizeAppServiceTest, PauseSavesAndResumeReportsTheTimeAway) {
  auto& application = platform::Application::Instance();
  application.ReportPause(true);
  clock_->Advance(std::chrono::seconds(90));
  application.ReportPause(false);
  // The pause signal goes out before the save, and a resume does not save: nothing follows
  // "unpause".
  EXPECT_EQ(journal_, (std::vector<std::string>{"pause", "save", "unpause"}));
  ASSERT_EQ(minimized_.size(), 1u);
  EXPECT_NEAR(minimized_[0], 90.0, 1e-6);
}

// With a pause at 0 s and resumes at 10 s and 15 s, the second report is 15, not 5: a resume does
// not move the starting point.
TEST_F(MinimizeAppServiceTest, TwoResumesMeasureFromTheSameLastPause) {
  auto& application = platform::Application::Instance();
  application.ReportPause(true);
  clock_->Advance(std::chrono::seconds(10));
  application.ReportPause(false);
  clock_->Advance(std::chrono::seconds(5));
  application.ReportPause(false);
  ASSERT_EQ(minimized_.size(), 2u);
  EXPECT_NEAR(minimized_[0], 10.0, 1e-6);
  EXPECT_NEAR(minimized_[1], 15.0, 1e-6);
}

// Without a pause the service counts from its own creation. Setting the clock back 30 s gives -30,
// not 0, so subscribers can receive a negative time.
TEST_F(MinimizeAppServiceTest, ResumeBeforeAnyPauseMeasuresFromCreationAndFollowsTheWallClock) {
  clock_->SetUtc(clock_->UtcNow() - std::chrono::seconds(30));  // the device clock set back
  platform::Application::Instance().ReportPause(false);
  ASSERT_EQ(minimized_.size(), 1u);
  EXPECT_NEAR(minimized_[0], -30.0, 1e-6);
}

// Handlers of the quit signal run before the data is stored, the same order as on pause.
TEST_F(MinimizeAppServiceTest, QuitFiresBeforeTheSave) {
  platform::Application::Instance().ReportQuit();
  EXPECT_EQ(journal_, (std::vector<std::string>{"quit", "save"}));
}

// A save that fails on pause or quit is logged; the signals still go out and
// the service goes on (the next pause saves again).
TEST_F(MinimizeAppServiceTest, AFailingSaveOnPauseOrQuitIsLoggedAndNothingElseChanges) {
  store_->failSaves = true;
  auto& application = platform::Application::Instance();
  // The container hands out the interface; the cast reaches the recording type, whose logged lines
  // can be queried.
  auto log = std::dynamic_pointer_cast<test_support::RecordingLogService>(container_->Resolve<ILogService>());
  application.ReportPause(true);
  clock_->Advance(std::chrono::seconds(20));
  application.ReportPause(false);
  application.ReportQuit();
  EXPECT_EQ(journal_, (std::vector<std::string>{"pause", "save", "unpause", "quit", "save"}));
  ASSERT_EQ(minimized_.size(), 1u);
  EXPECT_NEAR(minimized_[0], 20.0, 1e-6);
  // The pause and the quit each fail once; the resume between them does not save and adds no line.
  EXPECT_EQ(log->Texts("error").size(), 2u) << "one line per failed save";
  EXPECT_TRUE(log->Has("error", "Saving the player data failed"));
  EXPECT_TRUE(log->Has("exception", "disk full"));
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());

  store_->failSaves = false;
  application.ReportPause(true);
  // The quit above also left "save" as the last entry, but this pause appends "pause" first, so
  // the check holds only if a new save follows it.
  EXPECT_EQ(journal_.back(), "save");
}

TEST_F(MinimizeAppServiceTest, LivesOnItsOwnObjectThatOutlivesSceneLoads) {
  auto service = container_->Resolve<MinimizeAppService>();
  EXPECT_EQ(service->GetGameObject().Name(), "MinimizeAppService");
  scenes_.RegisterSceneBuilder("Next", [](platform::Scene&) {});
  scenes_.LoadScene("Next", platform::LoadSceneMode::Single);
  // Gives the scene load a frame to run before the object is checked.
  loop_.Step(0.016);
  // The shared pointer stays non-null whatever happens to the game object, so the check goes
  // through ObjectRef, which tells whether the component is still alive.
  platform::ObjectRef<MinimizeAppService> ref(service.get());
  EXPECT_TRUE(ref);
}

TEST(GameInfoMonoTest, SetsTheBuildTextThenHidesItsObject) {
  platform::FrameLoop loop(std::make_shared<platform::ManualClock>());
  platform::SceneManager scenes(loop);
  auto& object = platform::GameObject::Create("Version");
  auto& text = object.AddComponent<platform::Text>();
  object.AddComponent<GameInfoMono>();
  loop.Step(0.016);
  // The expected text is a literal, so a change to what GameInfoMono shows has to be made here
  // too.
  EXPECT_EQ(text.GetText(), "v1.1.8 - Build: 447 - 02/15/2024 18:32:17");
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace corbelin

#include "corbelin/utilities/application/detect_rotate_orientation.h"

namespace corbelin {
namespace {

TEST(DetectRotateOrientationTest, LogsEachChangeUntilDestroyed) {
  // Device and LogConsole are shared by the whole process; leftovers from another test would
  // change the starting state or the list of lines compared below.
  platform::Device::Reset();
  platform::LogConsole::Instance().Clear();
  platform::FrameLoop loop(std::make_shared<platform::ManualClock>());
  platform::SceneManager scenes(loop);
  auto& object = platform::GameObject::Create("Orientation");
  auto& detector = object.AddComponent<DetectRotateOrientation>();
  EXPECT_EQ(detector.state.Value(), platform::DeviceOrientation::Portrait);

  platform::Device::SetOrientation(platform::DeviceOrientation::LandscapeLeft);
  // Eight steps of 0.02 s make 0.16 s, enough for one poll but not for two.
  for (int i = 0; i < 8; ++i) loop.Step(0.02);  // past one 0.1 s poll
  EXPECT_EQ(detector.state.Value(), platform::DeviceOrientation::LandscapeLeft);
  platform::Destroy(object);
  loop.Step(0.02);
  platform::Device::SetOrientation(platform::DeviceOrientation::Portrait);
  for (int i = 0; i < 20; ++i) loop.Step(0.02);  // the routine ended; nothing touches the dead component

  std::vector<std::string> lines;
  for (const auto& e : platform::LogConsole::Instance().Entries()) lines.push_back(e.text);
  // The return to Portrait came after the object was destroyed, and 0.4 s of further steps added
  // no line for it. The initial Portrait is not logged as a change either.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Start Detect Orientation",
                       "Change Device Orientation = LandscapeLeft Screen Orientation = LandscapeLeft"}));
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
  platform::Device::Reset();
}

}  // namespace
}  // namespace corbelin
