// Saving and loading the player data: SaveAll of 40 records of about 1 KB
// against one bare SQLite transaction writing the same bytes (the floor),
// and loading the same 40 records at start-up.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/log_services.h"

namespace {

// One record class per slot, so 40 distinct keys.
template <int N>
class Blob : public corbelin::LocalData<Blob<N>> {
 public:
  // Cuts this class's name out of one literal at compile time. Each name is six characters, so N =
  // 12 starts at offset 72 and gives "Blob12". Single digits are zero-padded to keep that width,
  // and N must stay within 0 to 39; more slots need more names in the literal.
  static constexpr std::string_view kTypeName = [] {
    return std::string_view("Blob00Blob01Blob02Blob03Blob04Blob05Blob06Blob07Blob08Blob09"
                            "Blob10Blob11Blob12Blob13Blob14Blob15Blob16Blob17Blob18Blob19"
                            "Blob20Blob21Blob22Blob23Blob24Blob25Blob26Blob27Blob28Blob29"
                            "Blob30Blob31Blob32Blob33Blob34Blob35Blob36Blob37Blob38Blob39")
        .substr(N * 6, 6);
  }();
  std::string payload = std::string(1000, static_cast<char>('a' + N % 26));
  int counter = 0;
};
// nlohmann finds this pair of functions by argument-dependent lookup, so they must stay in the
// same namespace as Blob.
template <int N>
void to_json(nlohmann::json& j, const Blob<N>& b) {
  j = {{"payload", b.payload}, {"counter", b.counter}};
}
template <int N>
void from_json(const nlohmann::json& j, Blob<N>& b) {
  // at() throws when a key is missing, so any JSON given to a Blob must carry both fields.
  b.payload = j.at("payload").get<std::string>();
  b.counter = j.at("counter").get<int>();
}

template <int... N>
std::vector<corbelin::LocalDataType> AllTypes(std::integer_sequence<int, N...>) {
  // The pack expands to one descriptor per index, from Blob<0> to Blob<39>, in order.
  return {corbelin::LocalDataType::Of<Blob<N>>()...};
}
std::vector<corbelin::LocalDataType> Types() { return AllTypes(std::make_integer_sequence<int, 40>()); }

void BM_SaveAll40Records(benchmark::State& state) {
  platform::TempDir dir;
  auto prefs = std::make_shared<platform::PreferenceStore>(dir.Path());
  corbelin::HandleLocalUserDataServices store(std::make_shared<test_support::SilentLogService>(), prefs);
  // SaveAll takes no record list, so the records are first loaded through this store, and the loop
  // then edits them through the returned pointers.
  auto records = store.Load(Types()).Result();
  int round = 0;
  for (auto _ : state) {
    // Change every record so every key is written.
    ++round;
    // After the first round the payload stays the same; the rising counter is what makes each
    // record's text differ from the last save.
    for (auto& r : records) r->FromJson({{"payload", std::string(1000, 'x')}, {"counter", round}});
    store.SaveAll().Result();
  }
}
BENCHMARK(BM_SaveAll40Records)->Unit(benchmark::kMicrosecond);

void BM_BareSqliteTransactionOf40Rows(benchmark::State& state) {
  platform::TempDir dir;
  sqlite3* db = nullptr;
  sqlite3_open((dir.Path() / "floor.sqlite3").c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                   "CREATE TABLE kv(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  // REPLACE keeps the table at 40 rows: the first round inserts them and later rounds overwrite
  // the same keys.
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &insert, nullptr);
  std::vector<std::string> keys;
  for (int i = 0; i < 40; ++i) keys.push_back("LD-Blob" + std::to_string(i));
  int round = 0;
  for (auto _ : state) {
    ++round;
    // One text serves all 40 rows. For round 1 it is 1026 bytes: 1000 of payload and 26 of JSON
    // around it.
    const std::string value = R"({"counter":)" + std::to_string(round) + R"(,"payload":")" +
                              std::string(1000, 'x') + "\"}";
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto& key : keys) {
      // Both strings are bound without a copy; value lives until the end of the iteration, past
      // the COMMIT.
      sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 2, value.c_str(), -1, SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteTransactionOf40Rows)->Unit(benchmark::kMicrosecond);

// Opening the store and loading 40 stored records, as a start-up does.
void BM_Load40RecordsAtStartUp(benchmark::State& state) {
  platform::TempDir dir;
  {
    // Seeds the folder with 40 saved records. The inner scope releases this store and its
    // preferences before the timed loop opens the folder again.
    auto prefs = std::make_shared<platform::PreferenceStore>(dir.Path());
    corbelin::HandleLocalUserDataServices store(std::make_shared<test_support::SilentLogService>(), prefs);
    store.Load(Types()).Result();
    store.SaveAll().Result();
  }
  const auto types = Types();
  for (auto _ : state) {
    // New objects each round make the load start from the folder rather than from records held by
    // an earlier store. Their destruction at the end of the round is timed as well.
    auto prefs = std::make_shared<platform::PreferenceStore>(dir.Path());
    corbelin::HandleLocalUserDataServices store(std::make_shared<test_support::SilentLogService>(), prefs);
    benchmark::DoNotOptimize(store.Load(types).Result());
  }
}
BENCHMARK(BM_Load40RecordsAtStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
