#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <stdexcept>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/models/sound_setting.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/log_services.h"

namespace corbelin {
namespace {

using test_support::RecordingLogService;

// A small record with a counter, for store tests.
class Progress : public LocalData<Progress> {
 public:
  static constexpr std::string_view kTypeName = "Progress";
  int level = 0;
  std::string note = "ctor";
  int initCalls = 0;
  void Init() override {
    ++initCalls;
    note = "init";
  }
};
void to_json(nlohmann::json& j, const Progress& p) { j = {{"level", p.level}, {"note", p.note}}; }
void from_json(const nlohmann::json& j, Progress& p) {
  p.level = j.at("level").get<int>();
  p.note = j.at("note").get<std::string>();
}

// A record whose serialization fails on demand.
class Fragile : public LocalData<Fragile> {
 public:
  static constexpr std::string_view kTypeName = "Fragile";
  bool broken = false;
};
void to_json(nlohmann::json& j, const Fragile& f) {
  if (f.broken) throw std::runtime_error("cannot write");
  j = nlohmann::json::object();
}
void from_json(const nlohmann::json&, Fragile&) {}

class UserDataStoreTest : public ::testing::Test {
 protected:
  void Reopen() {
    services_.reset();
    prefs_.reset();
    prefs_ = std::make_shared<platform::PreferenceStore>(dir_.Path());
    log_ = std::make_shared<RecordingLogService>();
    services_ = std::make_shared<HandleLocalUserDataServices>(log_, prefs_);
  }
  void SetUp() override { Reopen(); }

  template <class T>
  std::shared_ptr<T> LoadNow() {
    auto task = services_->Load<T>();
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }

  platform::TempDir dir_;
  std::shared_ptr<platform::PreferenceStore> prefs_;
  std::shared_ptr<RecordingLogService> log_;
  std::shared_ptr<HandleLocalUserDataServices> services_;
};

TEST_F(UserDataStoreTest, FirstStartCreatesAndInitsOnceThenRestartReadsTheStoredText) {
  auto progress = LoadNow<Progress>();
  EXPECT_EQ(progress->initCalls, 1);
  EXPECT_EQ(progress->note, "init");
  EXPECT_TRUE(log_->Has("color", "Loaded LD-Progress"));

  progress->level = 7;
  services_->SaveAll().Result();
  EXPECT_EQ(prefs_->GetString("LD-Progress"), R"({"level":7,"note":"init"})");

  Reopen();
  auto again = LoadNow<Progress>();
  EXPECT_EQ(again->level, 7);
  EXPECT_EQ(again->initCalls, 0);  // read from text: no Init
}

TEST_F(UserDataStoreTest, StoredEmptyTextIsTreatedAsNothingStored) {
  prefs_->SetString("LD-Progress", "");
  EXPECT_EQ(LoadNow<Progress>()->initCalls, 1);
}

TEST_F(UserDataStoreTest, CachedRecordWinsOverStoredTextWithoutALogLine) {
  auto first = LoadNow<Progress>();
  prefs_->SetString("LD-Progress", R"({"level":99,"note":"x"})");
  log_->lines.clear();
  auto second = LoadNow<Progress>();
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->level, 0);
  EXPECT_TRUE(log_->lines.empty());
}

TEST_F(UserDataStoreTest, LoadOfSeveralTypesKeepsTheirOrder) {
  auto task = services_->Load({LocalDataType::Of<SoundSetting>(), LocalDataType::Of<Progress>()});
  auto records = task.Result();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(std::dynamic_pointer_cast<SoundSetting>(records[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<Progress>(records[1]), nullptr);
  EXPECT_EQ(services_->CachedKeys(), (std::vector<std::string>{"LD-SoundSetting", "LD-Progress"}));
}

// Unreadable stored texts: the game starts, the text is kept aside, the
// record starts fresh, the other records load.
TEST_F(UserDataStoreTest, UnreadableRecordsAreKeptAsideAndStartFresh) {
  const std::vector<std::string> badTexts = {
      "{not json",
      "null",
      "[1,2,3]",
      R"({"$type":"Other.Class, Assembly","level":3,"note":"n"})",
      R"({"level":"three","note":"n"})",
  };
  for (const std::string& bad : badTexts) {
    SCOPED_TRACE(bad);
    prefs_->DeleteAll();
    prefs_->SetString("LD-Progress", bad);
    prefs_->SetString("LD-SoundSetting", R"({"MusicValue":{"Value":0.25}})");
    prefs_->Save();
    Reopen();

    auto task = services_->Load({LocalDataType::Of<Progress>(), LocalDataType::Of<SoundSetting>()});
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    auto records = task.Result();
    auto progress = std::dynamic_pointer_cast<Progress>(records[0]);
    ASSERT_NE(progress, nullptr);  // never a null record
    EXPECT_EQ(progress->initCalls, 1);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<SoundSetting>(records[1])->MusicValue.Value(), 0.25F);
    EXPECT_TRUE(log_->Has("error", "Failed to load data LD-Progress"));

    // The bad text survives a save of the fresh record, and a restart.
    services_->SaveAll().Result();
    Reopen();
    EXPECT_EQ(prefs_->GetString("LD-Progress.corrupt"), bad);
    EXPECT_EQ(LoadNow<Progress>()->note, "init");
  }
}

// Every unreadable text is kept: a second bad text of the same class gets
// the next side key, and a text already kept is not kept twice.
TEST_F(UserDataStoreTest, EveryUnreadableTextKeepsItsOwnSideKey) {
  struct Start {
    std::string stored;         // under LD-Progress at this start
    bool saves;                 // the start ends with a SaveAll
    std::vector<std::string> sideTexts;  // LD-Progress.corrupt, .corrupt.2, ... afterwards
  };
  const std::vector<Start> starts = {
      {"{first bad", true, {"{first bad"}},
      {"{second bad", false, {"{first bad", "{second bad"}},
      {"", false, {"{first bad", "{second bad"}},  // the unsaved start: read again
      {"[3]", true, {"{first bad", "{second bad", "[3]"}},
  };
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    if (!starts[i].stored.empty()) {
      prefs_->SetString("LD-Progress", starts[i].stored);
      prefs_->Save();
    }
    Reopen();
    ASSERT_EQ(LoadNow<Progress>()->initCalls, 1);
    if (starts[i].saves) services_->SaveAll().Result();
    Reopen();
    std::vector<std::string> sideTexts;
    for (int number = 1; prefs_->HasKey(BaseHandleUserDataServices::SideKey("LD-Progress", number)); ++number) {
      sideTexts.push_back(prefs_->GetString(BaseHandleUserDataServices::SideKey("LD-Progress", number)));
    }
    EXPECT_EQ(sideTexts, starts[i].sideTexts);
  }
  EXPECT_EQ(BaseHandleUserDataServices::SideKey("LD-Progress", 2), "LD-Progress.corrupt.2");
}

TEST_F(UserDataStoreTest, SaveWithoutForceLeavesACachedRecordAlone) {
  auto cached = LoadNow<Progress>();
  cached->level = 3;
  auto other = std::make_shared<Progress>();
  other->level = 9;
  services_->Save(other, false).Result();
  EXPECT_EQ(cached->level, 3);  // the live record keeps what the game set
  EXPECT_EQ(services_->Cached("LD-Progress"), cached);
  EXPECT_FALSE(prefs_->HasKey("LD-Progress"));
  services_->SaveAll().Result();
  EXPECT_EQ(prefs_->GetString("LD-Progress"), R"({"level":3,"note":"init"})");
}

TEST_F(UserDataStoreTest, SaveWithoutForceCachesAndWritesNothing) {
  auto record = std::make_shared<Progress>();
  record->level = 4;
  services_->Save(record, false).Result();
  EXPECT_FALSE(prefs_->HasKey("LD-Progress"));
  services_->SaveAll().Result();
  EXPECT_EQ(prefs_->GetString("LD-Progress"), R"({"level":4,"note":"ctor"})");
}

// A forced save of a new instance must not be undone by the next SaveAll.
TEST_F(UserDataStoreTest, ForcedSaveOfANewInstanceSurvivesTheNextSaveAll) {
  auto cached = LoadNow<Progress>();
  auto fresh = std::make_shared<Progress>();
  fresh->level = 12;
  services_->Save(fresh, true).Result();
  EXPECT_EQ(prefs_->GetString("LD-Progress"), R"({"level":12,"note":"ctor"})");
  EXPECT_EQ(cached->level, 12);  // the live instance took the new values
  services_->SaveAll().Result();
  EXPECT_EQ(prefs_->GetString("LD-Progress"), R"({"level":12,"note":"ctor"})");
}

TEST_F(UserDataStoreTest, SaveAllWithAnEmptyCacheStillFlushesAndReports) {
  const auto commits = prefs_->CommitCount();
  services_->SaveAll().Result();
  EXPECT_TRUE(log_->Has("color", "Saved all data"));
  EXPECT_EQ(prefs_->CommitCount(), commits);  // nothing pending: no transaction needed
}

// One record that cannot be written does not block the others, and no
// success line is written for it.
TEST_F(UserDataStoreTest, OneUnwritableRecordDoesNotBlockTheOthers) {
  auto progress = LoadNow<Progress>();
  auto fragile = LoadNow<Fragile>();
  progress->level = 3;
  fragile->broken = true;
  log_->lines.clear();
  services_->SaveAll().Result();
  EXPECT_EQ(prefs_->GetString("LD-Progress"), R"({"level":3,"note":"init"})");
  EXPECT_TRUE(log_->Has("error", "Failed to save data LD-Fragile"));
  EXPECT_FALSE(log_->Has("color", "Saved LD-Fragile"));
  EXPECT_EQ(log_->Texts("color"),
            (std::vector<std::string>{"Saved LD-Progress", "Saved all data"}));
}

// The local store whose writes fail while `failing` is set.
class FailingWriteStore : public HandleLocalUserDataServices {
 public:
  using HandleLocalUserDataServices::HandleLocalUserDataServices;
  bool failing = true;

 protected:
  platform::Task<> SaveJsons(std::vector<KeyText> pairs) override {
    if (failing) return platform::Task<>::FromException(std::make_exception_ptr(std::runtime_error("disk full")));
    return HandleLocalUserDataServices::SaveJsons(std::move(pairs));
  }
};

// A write that fails ends SaveAll with the error, says so, and claims no
// record as saved; the records stay as they are for the next save.
TEST_F(UserDataStoreTest, AFailedWriteEndsSaveAllWithItsErrorAndClaimsNothingSaved) {
  auto failing = std::make_shared<FailingWriteStore>(log_, prefs_);
  auto progress = failing->Load<Progress>().Result();
  progress->level = 4;
  log_->lines.clear();
  platform::Task<> save = failing->SaveAll();
  ASSERT_TRUE(save.IsDone());
  EXPECT_THROW(save.Result(), std::runtime_error);
  EXPECT_TRUE(log_->Has("error", "Failed to save all data: "));
  EXPECT_TRUE(log_->Has("error", "disk full"));
  EXPECT_TRUE(log_->Texts("color").empty()) << "no Saved line for anything";
  EXPECT_EQ(prefs_->GetString("LD-Progress"), "");

  failing->failing = false;
  failing->SaveAll().Result();
  EXPECT_EQ(prefs_->GetString("LD-Progress"), R"({"level":4,"note":"init"})");
  EXPECT_TRUE(log_->Has("color", "Saved LD-Progress"));
}

// The flush after a change writes, in one transaction, just the records
// whose text is not what the store last read or wrote.
TEST_F(UserDataStoreTest, SaveChangedWritesOnlyWhatDiffersFromTheStoredText) {
  auto progress = LoadNow<Progress>();
  LoadNow<Fragile>();
  const auto flush = [&] {
    log_->lines.clear();
    const auto commits = prefs_->CommitCount();
    services_->SaveChanged().Result();
    return std::make_pair(log_->Texts("color"), prefs_->CommitCount() - commits);
  };
  using Written = std::pair<std::vector<std::string>, decltype(prefs_->CommitCount())>;
  EXPECT_EQ(flush(), (Written{{"Saved LD-Progress", "Saved LD-Fragile"}, 1})) << "never stored: both";
  EXPECT_EQ(flush(), (Written{{}, 0})) << "nothing changed";
  progress->level = 5;
  EXPECT_EQ(flush(), (Written{{"Saved LD-Progress"}, 1}));
  EXPECT_EQ(prefs_->GetString("LD-Progress"), R"({"level":5,"note":"init"})");
  progress->level = 6;
  services_->SaveAll().Result();
  EXPECT_EQ(flush(), (Written{{}, 0})) << "a full save is a baseline too";

  // What a new start reads is the baseline of its store.
  Reopen();
  LoadNow<Progress>()->note = "changed";
  LoadNow<Fragile>();
  EXPECT_EQ(flush(), (Written{{"Saved LD-Progress"}, 1}));
  EXPECT_EQ(prefs_->GetString("LD-Progress"), R"({"level":6,"note":"changed"})");
}

// Two classes sharing one short name share one key.
class Progress2 : public LocalData<Progress2> {
 public:
  static constexpr std::string_view kTypeName = "Progress";
};
void to_json(nlohmann::json& j, const Progress2&) { j = nlohmann::json::object(); }
void from_json(const nlohmann::json&, Progress2&) {}

TEST_F(UserDataStoreTest, LoadOfAnotherClassUnderTheSameKeyIsABadCast) {
  LoadNow<Progress>();
  auto task = services_->Load<Progress2>();
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::bad_cast);
}

// A back end that answers every load with no record.
class EmptyAnswerServices : public IHandleUserDataServices {
 public:
  using IHandleUserDataServices::Load;
  using IHandleUserDataServices::Save;
  platform::Task<> Save(std::shared_ptr<ILocalData>, const LocalDataType&, bool) override {
    return platform::Task<>::Completed();
  }
  platform::Task<std::vector<std::shared_ptr<ILocalData>>> Load(std::vector<LocalDataType>) override {
    return platform::Task<std::vector<std::shared_ptr<ILocalData>>>::FromResult({});
  }
  platform::Task<> SaveAll() override { return platform::Task<>::Completed(); }
};

TEST(UserDataStoreAnswerTest, AnAnswerWithoutARecordFailsNamingTheKey) {
  EmptyAnswerServices services;
  auto task = services.Load<Progress>();
  ASSERT_TRUE(task.IsFaulted());
  try {
    task.Result();
    FAIL() << "no error";
  } catch (const MissingRecordError& error) {
    EXPECT_EQ(error.Key(), "LD-Progress");
    EXPECT_NE(std::string(error.what()).find("'LD-Progress'"), std::string::npos) << error.what();
  }
}

// A child process saves over and over and is killed at random moments;
// every reopen finds each record whole, at a value the child had written.
TEST(UserDataStoreCrashTest, KilledWriterLeavesEveryRecordWhole) {
  platform::TempDir dir;
  std::mt19937 random(12345);
  int lastSeen = -1;
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto prefs = std::make_shared<platform::PreferenceStore>(dir.Path());
      auto log = std::make_shared<RecordingLogService>();
      HandleLocalUserDataServices services(log, prefs);
      auto progress = services.Load<Progress>().Result();
      auto sound = services.Load<SoundSetting>().Result();
      for (int i = progress->level + 1;; ++i) {
        progress->level = i;
        progress->note = std::string(200 + i % 50, static_cast<char>('a' + i % 26));
        sound->MusicValue.SetValue(static_cast<float>(i % 100) / 100.0F);
        services.SaveAll().Result();
      }
    }
    // The last round waits long enough for a slow (sanitized, loaded) child
    // to have saved at least once, so the test always covers real saves.
    const int sleepUs = round == 19 ? 500000 : std::uniform_int_distribution<int>(1000, 20000)(random);
    usleep(static_cast<useconds_t>(sleepUs));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    auto prefs = std::make_shared<platform::PreferenceStore>(dir.Path());
    auto log = std::make_shared<RecordingLogService>();
    HandleLocalUserDataServices services(log, prefs);
    auto progress = services.Load<Progress>().Result();
    auto sound = services.Load<SoundSetting>().Result();
    EXPECT_FALSE(log->Has("error", "Failed to load data")) << "round " << round;
    EXPECT_GE(progress->level, lastSeen) << "a save went backwards";
    if (progress->level > 0) {
      // Both records come from the same save.
      EXPECT_EQ(progress->note,
                std::string(200 + progress->level % 50,
                            static_cast<char>('a' + progress->level % 26)));
      EXPECT_FLOAT_EQ(sound->MusicValue.Value(), static_cast<float>(progress->level % 100) / 100.0F);
    }
    lastSeen = progress->level;
  }
  EXPECT_GT(lastSeen, 0);
}

}  // namespace
}  // namespace corbelin
