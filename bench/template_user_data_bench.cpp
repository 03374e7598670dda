// The template's player data of a long-played profile (500 items, 200 level
// entries, a few currencies): the start-up load through UserDataManager
// (opening the store, building the template's records and controllers,
// copying the stored values into the controllers' instances and announcing
// them), a SaveAll of it, and, as the floor, one bare SQLite transaction
// writing the same bytes.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/loader/blueprint_signals.h"
#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/base_handle_user_data_services.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "halvane/blueprints/template_blueprints.h"
#include "halvane/installers/halvane_declare_signal_installer.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/models/local_datas/template_local_data.h"
#include "halvane/models/local_datas/user_data_manager.h"
#include "halvane/services/internet_service.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/log_services.h"

namespace {

// One app start: the container with the template's records and controllers
// over the store in `folder` (tables left empty: the load does not read them).
struct Start {
  explicit Start(const std::filesystem::path& folder)
      : prefs(std::make_shared<platform::PreferenceStore>(folder)), container(std::make_shared<platform::DiContainer>()) {
    auto log = std::make_shared<test_support::SilentLogService>();
    auto& c = *container;
    c.Install<platform::SignalBusInstaller>();
    c.Bind<corbelin::ILogService>().FromInstance(log).AsSingle();
    c.Bind<platform::PreferenceStore>().FromInstance(prefs).AsSingle();
    c.Bind<corbelin::IHandleUserDataServices>().To<corbelin::HandleLocalUserDataServices>().AsCached();
    // The daily-reward controller asks it whether a day has passed.
    c.BindInterfacesAndSelfTo<halvane::InternetService>().AsCached();
    // What the template's controllers fire and subscribe to, as the app
    // declares it.
    platform::DeclareSignal<corbelin::UserDataLoadedSignal>(c);
    platform::DeclareSignal<corbelin::blueprint::LoadBlueprintDataSucceedSignal>(c);
    halvane::DeclareTemplateSignals(*c.Resolve<platform::SignalBus>());
    halvane::HalvaneBlueprintTables::ForEach([&]<class T>() { c.Bind<T>().AsSingle(); });
    halvane::BindLocalDataRecords(c, *log);
    halvane::BindDataControllers(c);
    c.FinishInstall();
  }
  void Load() { container->Resolve<halvane::UserDataManager>()->LoadUserData().Result(); }
  std::shared_ptr<corbelin::IHandleUserDataServices> Store() {
    return container->Resolve<corbelin::IHandleUserDataServices>();
  }

  std::shared_ptr<platform::PreferenceStore> prefs;
  std::shared_ptr<platform::DiContainer> container;
};

void RegisterTypes() {
  corbelin::RegisterFoundationTypes();
  halvane::RegisterTemplateLocalData();
}

// Fills the records of a long-played profile and saves them.
void WriteProfile(const std::filesystem::path& folder) {
  Start start(folder);
  start.Load();
  auto inventory = start.container->Resolve<halvane::HalvaneInventoryDataController>()->Record();
  for (int i = 0; i < 500; ++i) {
    const std::string id = "item_" + std::to_string(i);
    auto item = std::make_shared<halvane::HalvaneItemData>(id, nullptr, nullptr,
                                                           static_cast<halvane::Status>(i % 4));
    item->RemainingAdsProgress = i % 5;
    inventory->IDToItemData[id] = item;
    if (i % 50 == 0) inventory->CategoryToChosenItem["category_" + std::to_string(i / 50)] = id;
  }
  for (const char* currency : {"Coin", "Temp_Coin", "ChestRoomKey", "LuckySpinFreeTurn"}) {
    inventory->IDToCurrencyData[currency] = std::make_shared<halvane::HalvaneCurrencyData>(currency, 12345, 999999, 0);
  }
  auto levels = start.container->Resolve<halvane::HalvaneLevelDataController>()->Record();
  for (int level = 1; level <= 200; ++level) {
    levels->LevelToLevelData[level] =
        std::make_shared<halvane::LevelData>(level, halvane::LevelData::Status::Passed, level % 3, 1, level % 4);
  }
  levels->CurrentLevel = 201;
  start.Store()->SaveAll().Result();
}

void BM_LoadLongPlayedProfileAtStartUp(benchmark::State& state) {
  platform::Engine engine;
  RegisterTypes();
  platform::TempDir dir;
  WriteProfile(dir.Path());
  for (auto _ : state) {
    Start start(dir.Path());
    start.Load();
    benchmark::DoNotOptimize(start.container.get());
  }
}
BENCHMARK(BM_LoadLongPlayedProfileAtStartUp)->Unit(benchmark::kMicrosecond);

void BM_SaveAllLongPlayedProfile(benchmark::State& state) {
  platform::Engine engine;
  RegisterTypes();
  platform::TempDir dir;
  WriteProfile(dir.Path());
  Start start(dir.Path());
  start.Load();
  auto levels = start.container->Resolve<halvane::HalvaneLevelDataController>()->Record();
  for (auto _ : state) {
    ++levels->CurrentLevel;  // a change, as after a level
    start.Store()->SaveAll().Result();
  }
}
BENCHMARK(BM_SaveAllLongPlayedProfile)->Unit(benchmark::kMicrosecond);

// The same keys and texts as the SaveAll above, in one bare transaction.
void BM_BareSqliteTransactionOfTheSameBytes(benchmark::State& state) {
  platform::Engine engine;
  RegisterTypes();
  platform::TempDir dir;
  WriteProfile(dir.Path());
  std::vector<std::pair<std::string, std::string>> pairs;
  {
    Start start(dir.Path());
    start.Load();
    auto store = std::dynamic_pointer_cast<corbelin::BaseHandleUserDataServices>(start.Store());
    for (const std::string& key : store->CachedKeys()) pairs.emplace_back(key, store->Cached(key)->ToJson().dump());
  }
  std::size_t bytes = 0;
  for (const auto& [key, text] : pairs) bytes += key.size() + text.size();
  sqlite3* db = nullptr;
  sqlite3_open((dir.Path() / "floor.sqlite3").c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                   "CREATE TABLE kv(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &insert, nullptr);
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto& [key, text] : pairs) {
      sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 2, text.c_str(), -1, SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteTransactionOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
