/*
 * Holds the sample tables and the fixture that loads them. A test writes its CSV files, adds
 * tables to BlueprintTableFamily, calls Install and then Load, in that order: the container is
 * built from the tables known at Install, and the signal handlers set up there must exist before
 * the load starts. The handlers append to three lists under one mutex and note the thread they ran
 * on. The resource root and the table family are shared by the whole process, so SetUp and
 * TearDown put them in order around each test.
 */
#pragma once
// A container with the blueprint services over temporary resources and data
// folders, the test tables, and the helpers to run a load to its end.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "corbelin/blueprint/loader/blueprint_config.h"
#include "corbelin/blueprint/loader/blueprint_reader_manager.h"
#include "corbelin/blueprint/loader/blueprint_table_family.h"
#include "corbelin/installers/corbelin_installer.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/frame_loop.h"
#include "platform/resources/resources.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/blueprint_world.h"
#include "support/log_services.h"

namespace loader_tables {
using namespace corbelin::blueprint;

struct ItemRecord {
  std::string Id;
  int Price = 0;
  static void Describe(RecordSchema<ItemRecord>& s) { s.Field("Id", &ItemRecord::Id).Field("Price", &ItemRecord::Price); }
};
// Read from the archive in archive mode.
class ItemBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {
 public:
  // The path is the one given to WriteResource, without the extension. The flag is true for tables
  // that are read from the resources even in archive mode, as PackBlueprint is. The template
  // argument must be the class itself; see UndeclaredBlueprint.
  static constexpr BlueprintReaderAttribute<ItemBlueprint> kBlueprintReader{"Items", false, BlueprintScope::Both};
};
// Read from the archive in archive mode.
class ShopBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {
 public:
  static constexpr BlueprintReaderAttribute<ShopBlueprint> kBlueprintReader{"Shop", false, BlueprintScope::Client};
};
// Always from the resources.
class PackBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {
 public:
  static constexpr BlueprintReaderAttribute<PackBlueprint> kBlueprintReader{"Packs", true, BlueprintScope::Both};
};
// A folder path never matches an archive entry.
class StepBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {
 public:
  static constexpr BlueprintReaderAttribute<StepBlueprint> kBlueprintReader{"DIY/Steps", false, BlueprintScope::Both};
};
class TuningBlueprint : public GenericBlueprintReaderByCol<TuningBlueprint> {
 public:
  static constexpr BlueprintReaderAttribute<TuningBlueprint> kBlueprintReader{"Tuning", true, BlueprintScope::Both};
  // Set by a row that names it: "Lives,5" under the header "Name,Value" makes this 5.
  int Lives = 0;
  static void Describe(RecordSchema<TuningBlueprint>& s) { s.Field("Lives", &TuningBlueprint::Lives); }
};
// Inherits a kBlueprintReader that was made for ItemBlueprint, not for this class, and the load is
// expected to report it as having no attribute.
class UndeclaredBlueprint : public ItemBlueprint {};
class ServerBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {
 public:
  static constexpr BlueprintReaderAttribute<ServerBlueprint> kBlueprintReader{"ServerOnly", true,
                                                                              BlueprintScope::Server};
};
// Declared like a good table. The failure comes from the CSV its test writes, which has no Id
// column; RepeatedKeyBlueprint works the same way with two equal ids.
class KeylessBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {
 public:
  static constexpr BlueprintReaderAttribute<KeylessBlueprint> kBlueprintReader{"Keyless", true, BlueprintScope::Both};
};
class RepeatedKeyBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {
 public:
  static constexpr BlueprintReaderAttribute<RepeatedKeyBlueprint> kBlueprintReader{"Repeated", true,
                                                                                   BlueprintScope::Both};
};
// Its test writes no file for this path, so the load finds no resource.
class MissingBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {
 public:
  static constexpr BlueprintReaderAttribute<MissingBlueprint> kBlueprintReader{"Missing", false, BlueprintScope::Both};
};
// Added to the family after Install, so the container has no binding for it.
class LateBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {
 public:
  static constexpr BlueprintReaderAttribute<LateBlueprint> kBlueprintReader{"Late", true, BlueprintScope::Both};
};

}  // namespace loader_tables

namespace corbelin::blueprint::testing {

// What a subscriber saw of one signal, and on which thread.
struct Heard {
  // In succeeded_ this holds how many read signals had been heard by then; in loadProgress_ it
  // stays 0.
  std::int32_t current = 0;
  std::int32_t max = 0;
  float percent = 0;
  bool onMain = false;
};

class BlueprintLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration also fills the table family, so it has to come before the clearing. The other
    // way round, the foundation's own tables would join those of the test and upset the expected
    // totals.
    RegisterFoundationTypes();
    BlueprintTableFamily::ClearForTests();
    platform::Resources::SetRoot(resources_.Path());
    std::filesystem::create_directories(resources_.Path() / "BlueprintData" / "DIY");
  }
  void TearDown() override {
    // The handlers use mutex_ and the lists, which are declared after subscriptions_ and so
    // destroyed before it. Dropping the subscriptions here keeps a handler from running on dead
    // members.
    subscriptions_.clear();
    container_.reset();
    platform::Resources::ResetRoot();
    // Cleared first and then registered, the reverse of SetUp, so that later tests in the process
    // find the normal tables and none of this test's.
    BlueprintTableFamily::ClearForTests();
    RegisterFoundationTypes();
  }

  void WriteResource(const std::string& dataPath, const std::string& csv) {
    test_support::WriteBlueprintResource(resources_.Path(), dataPath, csv);
  }

  // Builds the container the way the foundation installer does.
  void Install(BlueprintConfig config) {
    container_ = test_support::MakeBlueprintContainer(std::move(config), log_, prefs_);
    bus_ = container_->Resolve<platform::SignalBus>();
    subscriptions_.push_back(bus_->Subscribe<LoadBlueprintDataProgressSignal>([this](const auto& s) {
      // Reads can run on several threads and the lists are shared, so each handler takes the lock
      // before it appends.
      std::lock_guard lock(mutex_);
      loadProgress_.push_back({0, 0, s.Percent(), loop_.IsMainThread()});
    }));
    subscriptions_.push_back(bus_->Subscribe<ReadBlueprintProgressSignal>([this](const auto& s) {
      std::lock_guard lock(mutex_);
      readProgress_.push_back({s.CurrentProgress(), s.MaxBlueprint(), s.Percent(), loop_.IsMainThread()});
    }));
    subscriptions_.push_back(bus_->Subscribe<LoadBlueprintDataSucceedSignal>([this] {
      std::lock_guard lock(mutex_);
      // Taking the list's size at this moment records the order: 5 after four tables means the "0
      // of 4" signal and the four steps all came before success.
      succeeded_.push_back({static_cast<std::int32_t>(readProgress_.size()), 0, 0, loop_.IsMainThread()});
    }));
  }

  // Needs Install to have run, as container_ is null until then.
  std::shared_ptr<BlueprintReaderManager> Manager() { return container_->Resolve<BlueprintReaderManager>(); }

  // Steps frames until the task ends (a generous wall-clock guard keeps a
  // broken load from hanging the suite).
  template <class T>
  void RunToEnd(const platform::Task<T>& task) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!task.IsDone() && std::chrono::steady_clock::now() < guard) {
      // The manual clock moves by these steps alone, while the guard uses real time. The short
      // sleep leaves the reading threads time to work between frames.
      loop_.Step(0.016);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion returns from the function it stands in, so this helper has to return void.
    ASSERT_TRUE(task.IsDone()) << "the load did not end";
  }

  // Runs LoadBlueprint to its end; its failure, or null.
  std::exception_ptr Load() {
    // Null does not mean that every table was read: tables that fail are logged and the load still
    // ends well, so look at LogLines too.
    platform::Task<> task = Manager()->LoadBlueprint();
    RunToEnd(task);
    return task.Exception();
  }

  // Gives "kind: text" in the order logged, the form the tests search for. It takes no lock, so
  // call it once the load has ended.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log_->lines) lines.push_back(line.kind + ": " + line.text);
    return lines;
  }

  // Declared before the members that use the folders: prefs_ takes its path from data_ when it is
  // built, and reverse destruction removes the folders last.
  platform::TempDir resources_{"bpres"};
  platform::TempDir data_{"bpdata"};
  platform::FrameLoop loop_{std::make_shared<platform::ManualClock>()};
  std::shared_ptr<platform::PreferenceStore> prefs_ = std::make_shared<platform::PreferenceStore>(data_.Path());
  std::shared_ptr<test_support::RecordingLogService> log_ = std::make_shared<test_support::RecordingLogService>();
  std::shared_ptr<platform::DiContainer> container_;
  std::shared_ptr<platform::SignalBus> bus_;
  std::vector<platform::SignalSubscription> subscriptions_;
  std::mutex mutex_;
  // The three lists are not emptied between loads, so after a second Load the last entry is the
  // one to check.
  std::vector<Heard> loadProgress_;
  std::vector<Heard> readProgress_;
  std::vector<Heard> succeeded_;
};

}  // namespace corbelin::blueprint::testing
