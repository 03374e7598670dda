#include "platform/storage/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/log_console.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/temp_dir.h"

namespace platform {
namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  TempDir dir_{"prefs-test"};
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReopenWithTheirKinds) {
  {
    PreferenceStore store(dir_.Path());
    store.SetString("LD-SoundSetting", R"({"MusicValue":{"Value":0.5}})");
    store.SetString("unicode", "caf\xC3\xA9 \xF0\x9F\x90\x88");
    store.SetString(std::string("nul\0key", 7), std::string("a\0b", 3));
    store.SetInt("FirstOpenApp", 1);
    store.SetInt("min", INT32_MIN);
    store.SetFloat("volume", 0.1F);
    store.Save();
  }
  PreferenceStore store(dir_.Path());
  EXPECT_EQ(store.GetString("LD-SoundSetting"), R"({"MusicValue":{"Value":0.5}})");
  EXPECT_EQ(store.GetString("unicode"), "caf\xC3\xA9 \xF0\x9F\x90\x88");
  EXPECT_EQ(store.GetString(std::string("nul\0key", 7)), std::string("a\0b", 3));
  EXPECT_EQ(store.GetInt("FirstOpenApp"), 1);
  EXPECT_EQ(store.GetInt("min"), INT32_MIN);
  EXPECT_EQ(store.GetFloat("volume"), 0.1F);  // exact: no text round trip
  EXPECT_FALSE(store.HasPendingChanges());
}

TEST_F(PreferenceStoreTest, MissingEmptyAndOtherKindKeys) {
  PreferenceStore store(dir_.Path());
  store.SetString("empty", "");
  store.SetInt("number", 7);
  store.SetString("text", "7");

  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(store.GetInt("missing", -3), -3);
  EXPECT_EQ(store.GetFloat("missing", 2.5F), 2.5F);

  // A stored empty text is a key; it reads as empty, not as the default.
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "fallback"), "");

  // Each key has one kind; asking for another kind gives the default.
  EXPECT_EQ(store.GetString("number", "d"), "d");
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetFloat("number", -1.0F), -1.0F);

  // Setting another kind replaces the key.
  store.SetFloat("number", 1.5F);
  EXPECT_EQ(store.GetInt("number", -1), -1);
  EXPECT_EQ(store.GetFloat("number"), 1.5F);
}

TEST_F(PreferenceStoreTest, SetsAreVisibleAtOnceAndOnlySavedOnesSurviveAKill) {
  PreferenceStore store(dir_.Path());
  store.SetString("a", "1");
  EXPECT_EQ(store.GetString("a"), "1");
  store.Save();
  store.SetString("a", "2");
  store.SetString("b", "new");
  EXPECT_EQ(store.GetString("a"), "2");
  EXPECT_TRUE(store.HasPendingChanges());

  // Another connection sees the file as a restarted process would after a
  // kill: only what was saved.
  PreferenceStore other(dir_.Path());
  EXPECT_EQ(other.GetString("a"), "1");
  EXPECT_FALSE(other.HasKey("b"));
}

TEST_F(PreferenceStoreTest, DestroyingTheStoreSavesWhatIsPending) {
  {
    PreferenceStore store(dir_.Path());
    store.SetString("unsaved", "kept");
  }
  PreferenceStore store(dir_.Path());
  EXPECT_EQ(store.GetString("unsaved"), "kept");
}

TEST_F(PreferenceStoreTest, DeletesReachTheFile) {
  {
    PreferenceStore store(dir_.Path());
    for (const char* key : {"a", "b", "c"}) store.SetString(key, key);
    store.Save();
    store.DeleteKey("b");
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasKey("b"));
    store.Save();
  }
  {
    PreferenceStore store(dir_.Path());
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));
    // Delete all, then set again before saving: only the new key stays.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    store.SetString("d", "after");
    store.Save();
  }
  PreferenceStore store(dir_.Path());
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_EQ(store.GetString("d"), "after");
}

TEST_F(PreferenceStoreTest, SaveCommitsOneTransactionForAllChanges) {
  PreferenceStore store(dir_.Path());
  EXPECT_EQ(store.CommitCount(), 0u);
  store.Save();  // nothing pending: nothing written
  EXPECT_EQ(store.CommitCount(), 0u);

  for (int i = 0; i < 40; ++i) store.SetString("key" + std::to_string(i), std::string(1024, 'x'));
  store.DeleteKey("key3");
  store.Save();
  EXPECT_EQ(store.CommitCount(), 1u);

  store.DeleteAll();
  store.SetInt("n", 1);
  store.Save();
  EXPECT_EQ(store.CommitCount(), 2u);
}

// A first run writes nothing to the disk until its first save, which makes
// the whole file at once; what a crash left of an earlier attempt is never
// taken for the store.
TEST_F(PreferenceStoreTest, AFirstRunMakesTheFileAtItsFirstSave) {
  const std::filesystem::path file = dir_.Path() / PreferenceStore::kFileName;
  // A first save cut short: a half-built file under the building name.
  std::ofstream(dir_.Path() / "prefs.sqlite3.creating", std::ios::binary) << "half written";
  {
    PreferenceStore store(dir_.Path());
    store.SetString("a", "1");
    store.SetInt("n", 2);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Another process started now (after a kill) finds no store.
    EXPECT_FALSE(PreferenceStore(dir_.Path()).HasKey("a"));

    store.Save();
    EXPECT_EQ(store.CommitCount(), 1u);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "prefs.sqlite3.creating"));
    // Later saves go to the file as usual.
    store.SetString("a", "3");
    store.DeleteKey("n");
    store.Save();
    EXPECT_EQ(store.CommitCount(), 2u);
  }
  PreferenceStore reopened(dir_.Path());
  EXPECT_EQ(reopened.GetString("a"), "3");
  EXPECT_FALSE(reopened.HasKey("n"));
}

TEST_F(PreferenceStoreTest, TheFileUsesAWriteAheadLog) {
  {
    PreferenceStore store(dir_.Path());
    store.SetInt("n", 1);
    store.Save();
  }
  sqlite3* db = nullptr;
  const std::string file = (dir_.Path() / PreferenceStore::kFileName).string();
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreDataNotSql) {
  const std::string hostile = "x'); DROP TABLE prefs; --";
  {
    PreferenceStore store(dir_.Path());
    store.SetString(hostile, hostile);
    store.Save();
  }
  PreferenceStore store(dir_.Path());
  EXPECT_EQ(store.GetString(hostile), hostile);
}

// The error names the file and carries SQLite's reason.
void ExpectOpenFails(const std::filesystem::path& folder, const std::string& reason) {
  try {
    PreferenceStore store(folder);
    FAIL() << "opened " << folder;
  } catch (const StorageError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find((folder / PreferenceStore::kFileName).string()), std::string::npos)
        << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
  }
}

TEST_F(PreferenceStoreTest, OpenFailuresNameTheFile) {
  ExpectOpenFails(dir_.Path() / "no-such-folder", "unable to open database file");

  const std::filesystem::path garbage = dir_.Path() / "garbage";
  std::filesystem::create_directory(garbage);
  std::ofstream(garbage / PreferenceStore::kFileName) << std::string(4096, 'z');
  ExpectOpenFails(garbage, "file is not a database");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsSetAsideAndAFreshStoreStarts) {
  const std::filesystem::path file = dir_.Path() / PreferenceStore::kFileName;
  const std::filesystem::path aside = dir_.Path() / "prefs.sqlite3.unreadable";
  const std::filesystem::path secondAside = dir_.Path() / "prefs.sqlite3.unreadable.2";
  for (const auto& [bytes, expectedAside] :
       {std::pair{std::string(4096, 'z'), aside}, std::pair{std::string("not a store"), secondAside}}) {
    SCOPED_TRACE(expectedAside.filename().string());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    std::ofstream(dir_.Path() / "prefs.sqlite3-wal", std::ios::binary) << "stale journal";
    LogConsole::Instance().Clear();

    std::shared_ptr<PreferenceStore> store = OpenPreferenceStore(dir_.Path());

    // The player can play: the fresh store keeps what is saved.
    store->SetString("LD-Cat", "{}");
    store->Save();
    store.reset();
    EXPECT_EQ(PreferenceStore(dir_.Path()).GetString("LD-Cat"), "{}");
    // Nothing was destroyed, and an earlier file set aside stays as it was.
    EXPECT_EQ(ReadAll(expectedAside), bytes);
    // Its journal goes with it, untouched, and the fresh store never replays it.
    EXPECT_EQ(ReadAll(expectedAside.string() + "-wal"), "stale journal");
    EXPECT_EQ(ReadAll(aside), std::string(4096, 'z'));
    const std::vector<LogEntry> entries = LogConsole::Instance().Entries();
    const bool named = std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
      return entry.kind == LogKind::Error && entry.text.find(file.string()) != std::string::npos &&
             entry.text.find(expectedAside.string()) != std::string::npos;
    });
    EXPECT_TRUE(named) << "an error names both paths";
    std::filesystem::remove(file);
  }
}

TEST_F(PreferenceStoreTest, OpeningLeavesOtherFailuresAlone) {
  const std::filesystem::path missing = dir_.Path() / "no-such-folder";
  EXPECT_THROW(OpenPreferenceStore(missing), StorageError);
  // A readable store opens as it is.
  { PreferenceStore(dir_.Path()).SetInt("kept", 7); }
  EXPECT_EQ(OpenPreferenceStore(dir_.Path())->GetInt("kept"), 7);
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "prefs.sqlite3.unreadable"));
}

}  // namespace
}  // namespace platform
