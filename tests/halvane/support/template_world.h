#pragma once
// One start of the app's template data layer, for tests: a project-like
// container over the real SQLite player-data store in a folder that outlives
// the start, with the template's tables filled from CSV text (the shipped
// files unless a test gives its own) and the template's records and
// controllers bound as the template's player-data installation binds them.
// Start() runs the container's initialise pass and the player-data load;
// LoadTables() plays the blueprint load's re-link.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "halvane/blueprints/template_blueprints.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/models/local_datas/template_local_data.h"
#include "halvane/models/local_datas/user_data_manager.h"
#include "halvane/services/internet_service.h"
#include "halvane/signals/currency_signals.h"
#include "halvane/signals/level_signals.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/resources/resources.h"
#include "platform/storage/preference_store.h"
#include "support/log_services.h"

#if __has_include("corbelin/blueprint/loader/blueprint_signals.h")
#include "corbelin/blueprint/loader/blueprint_signals.h"
#define HALVANE_TEST_HAS_BLUEPRINT_LOADER 1
#endif

namespace halvane::testing {

// The shipped CSV text of a template table ("HalvaneItem", ...).
inline std::string ShippedCsv(const std::string& dataPath) {
  std::optional<std::string> text = platform::Resources::ReadText("BlueprintData/" + dataPath + ".csv");
  EXPECT_TRUE(text.has_value()) << "no shipped table " << dataPath;
  return text.value_or("");
}

template <class Table>
std::shared_ptr<Table> TableFrom(const std::string& csv) {
  auto table = std::make_shared<Table>();
  // Through the table interface: the reader code is compiled with the table.
  corbelin::blueprint::IGenericBlueprintReader& reader = *table;
  reader.DeserializeFromCsv(csv);
  return table;
}

// CSV text by data path; a table missing here gets its shipped text.
using TableTexts = std::map<std::string, std::string>;

class TemplateWorld {
 public:
  // Builds and installs the container; nothing is created yet.
  explicit TemplateWorld(const std::filesystem::path& folder, TableTexts texts = {})
      : log(std::make_shared<test_support::RecordingLogService>()),
        prefs(std::make_shared<platform::PreferenceStore>(folder)),
        container(std::make_shared<platform::DiContainer>()) {
    corbelin::RegisterFoundationTypes();
    RegisterTemplateLocalData();
    RegisterTemplateBlueprints();
    auto& c = *container;
    c.Install<platform::SignalBusInstaller>();
    c.Bind<corbelin::ILogService>().FromInstance(log).AsSingle();
    c.Bind<platform::PreferenceStore>().FromInstance(prefs).AsSingle();
    c.Bind<corbelin::IHandleUserDataServices>().To<corbelin::HandleLocalUserDataServices>().AsCached();
    // The daily-reward controller asks it whether a day has passed.
    c.BindInterfacesAndSelfTo<InternetService>().AsCached();
    platform::DeclareSignal<corbelin::UserDataLoadedSignal>(c);
    platform::DeclareSignal<OnNotEnoughCurrencySignal>(c);
    platform::DeclareSignal<OnUpdateCurrencySignal>(c);
    platform::DeclareSignal<LevelStartedSignal>(c);
    platform::DeclareSignal<LevelEndedSignal>(c);
    platform::DeclareSignal<LevelSkippedSignal>(c);
#ifdef HALVANE_TEST_HAS_BLUEPRINT_LOADER
    platform::DeclareSignal<corbelin::blueprint::LoadBlueprintDataSucceedSignal>(c);
#endif
    HalvaneBlueprintTables::ForEach([&]<class T>() {
      const std::string path(T::kBlueprintReader.DataPath);
      auto it = texts.find(path);
      c.Bind<T>().FromInstance(TableFrom<T>(it != texts.end() ? it->second : ShippedCsv(path))).AsSingle();
    });
    BindLocalDataRecords(c, *log);
    BindDataControllers(c);
  }

  ~TemplateWorld() {
    container->Dispose();
    container.reset();
  }

  // The initialise pass, then the player-data load (which must finish at once).
  void Start() {
    container->FinishInstall();
    platform::Task<> loading = container->Resolve<UserDataManager>()->LoadUserData();
    ASSERT_TRUE(loading.IsDone());
    loading.Result();
  }

  // What the blueprint load does to the inventory once the tables are read.
  void LoadTables() {
#ifdef HALVANE_TEST_HAS_BLUEPRINT_LOADER
    Bus()->Fire(corbelin::blueprint::LoadBlueprintDataSucceedSignal{});
#else
    Inventory()->OnLoadBlueprintSuccess();
#endif
  }

  void SaveAll() {
    platform::Task<> saving = Store()->SaveAll();
    ASSERT_TRUE(saving.IsDone());
    saving.Result();
  }

  std::shared_ptr<corbelin::IHandleUserDataServices> Store() {
    return container->Resolve<corbelin::IHandleUserDataServices>();
  }
  std::shared_ptr<platform::SignalBus> Bus() { return container->Resolve<platform::SignalBus>(); }
  std::shared_ptr<HalvaneInventoryDataController> Inventory() {
    return container->Resolve<HalvaneInventoryDataController>();
  }
  std::shared_ptr<HalvaneLevelDataController> Levels() { return container->Resolve<HalvaneLevelDataController>(); }
  template <class T>
  std::shared_ptr<T> Resolve() {
    return container->Resolve<T>();
  }

  std::shared_ptr<test_support::RecordingLogService> log;
  std::shared_ptr<platform::PreferenceStore> prefs;
  std::shared_ptr<platform::DiContainer> container;
};

// Records every fire of signal T while it lives.
template <class T>
class SignalRecorder {
 public:
  explicit SignalRecorder(platform::SignalBus& bus)
      : subscription_(bus.Subscribe<T>([this](const T& signal) { fired.push_back(signal); })) {}
  std::vector<T> fired;

 private:
  platform::SignalSubscription subscription_;
};

}  // namespace halvane::testing
