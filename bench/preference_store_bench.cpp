// Save() of 40 records of about 1 KB, against the floor: one bare SQLite
// transaction writing the same 40 rows with the same journal settings.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace {

constexpr int kRecords = 40;
constexpr std::size_t kRecordBytes = 1024;

// The benchmarks call this before their timing loop, so building key strings is not measured. A
// key's position is also the index passed to Record, so the two stay paired.
std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kRecords; ++i) keys.push_back("LD-Record" + std::to_string(i));
  return keys;
}

// A record text that differs every round, so each save really writes.
std::string Record(std::int64_t round, int index) {
  std::string text = "{\"round\":" + std::to_string(round) + ",\"index\":" +
                     std::to_string(index) + ",\"data\":\"";
  // Two bytes are held back for the closing quote and brace, so 1022 + 2 gives exactly
  // kRecordBytes. The fill letter moves with both arguments: round 1, index 0 pads with 'b', and
  // round 1, index 25 wraps back to 'a'.
  text.resize(kRecordBytes - 2, static_cast<char>('a' + (round + index) % 26));
  return text + "\"}";
}

void BM_PreferenceStoreSave(benchmark::State& state) {
  platform::TempDir dir("prefs-bench");
  platform::PreferenceStore store(dir.Path());
  const auto keys = Keys();
  std::int64_t round = 0;
  for (auto _ : state) {
    ++round;
    // Record is called inside the timed loop, so the cost of making the texts counts here; the
    // bare transaction pays it too.
    for (int i = 0; i < kRecords; ++i) store.SetString(keys[i], Record(round, i));
    store.Save();
  }
  // Counts record texts only, not keys: 40 x 1024 = 40960 bytes per iteration.
  state.SetBytesProcessed(state.iterations() * kRecords * static_cast<std::int64_t>(kRecordBytes));
}
BENCHMARK(BM_PreferenceStoreSave)->Unit(benchmark::kMicrosecond);

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

void BM_BareSqliteTransaction(benchmark::State& state) {
  platform::TempDir dir("prefs-bench");
  const std::string file = (dir.Path() / "bare.sqlite3").string();
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    state.SkipWithError("cannot open");
    return;
  }
  Exec(db, "PRAGMA journal_mode=WAL");
  // In WAL mode, FULL syncs the log on each commit, so the floor includes the cost of a durable
  // write.
  Exec(db, "PRAGMA synchronous=FULL");
  Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
  // Prepared once, so SQL parsing stays out of the timing. Round 1 inserts the 40 rows; later
  // rounds find every key present and take the update branch.
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  const auto keys = Keys();
  std::int64_t round = 0;
  for (auto _ : state) {
    ++round;
    // The texts are made inside the loop, as the store's caller makes them.
    std::vector<std::string> values;
    values.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) values.push_back(Record(round, i));
    Exec(db, "BEGIN IMMEDIATE");
    for (int i = 0; i < kRecords; ++i) {
      // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so keys and values must
      // stay unchanged until the step is done. The next round rebinds both parameters before it
      // steps again.
      sqlite3_bind_text(upsert, 1, keys[i].c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(upsert, 2, values[i].data(), static_cast<int>(values[i].size()),
                        SQLITE_STATIC);
      sqlite3_step(upsert);
      // A stepped statement must be reset before new values can be bound to it.
      sqlite3_reset(upsert);
    }
    Exec(db, "COMMIT");
  }
  // Finalizing comes first because sqlite3_close refuses to close a connection that still has
  // prepared statements.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  state.SetBytesProcessed(state.iterations() * kRecords * static_cast<std::int64_t>(kRecordBytes));
}
BENCHMARK(BM_BareSqliteTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
