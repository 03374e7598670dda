#pragma once
// The quest engine over the template's data layer, for tests: the project
// of TemplateWorld (its quest table from the given CSV text, the feature
// settings with the quest system switched on) on a manual UTC clock, and a
// scene container installed by HalvaneQuestInstaller. Restart() ends the
// scene and the project and starts both again on the same stored data.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/quest/halvane_quest_controller.h"
#include "halvane/quest/halvane_quest_installer.h"
#include "halvane/quest/halvane_quest_manager.h"
#include "halvane/quest/quest_status_changed_signal.h"
#include "halvane/support/template_world.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/temp_dir.h"

namespace halvane::testing {

inline const char* const kQuestHeader =
    "Id,Name,Description,Image,Tags,Rewards,StartConditions,ShowConditions,CompleteConditions,ResetConditions\n";

// A CSV cell holding `text` as it stands (quoted, inner quotes doubled).
inline std::string CsvCell(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

// One quest row; the condition and reward texts are cell contents.
inline std::string QuestRow(const std::string& id, const std::string& tags, const std::string& rewards,
                            const std::string& start, const std::string& show, const std::string& complete,
                            const std::string& reset = "") {
  return id + ",Name " + id + ",About " + id + ",img_" + id + "," + CsvCell(tags) + "," + CsvCell(rewards) + "," +
         CsvCell(start) + "," + CsvCell(show) + "," + CsvCell(complete) + "," + CsvCell(reset) + "\n";
}

inline platform::SystemTime UtcAt(std::chrono::year_month_day date, int hour = 12, int minute = 0) {
  return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute};
}

class QuestWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  ~QuestWorld() override { Stop(); }

  // Starts the project with this quest table (rows after the header), then
  // the quest scene.
  void Boot(const std::string& rows, bool questSystem = true) {
    csv_ = std::string(kQuestHeader) + rows;
    questSystem_ = questSystem;
    world = std::make_unique<TemplateWorld>(data.Path(), TableTexts{{"HalvaneQuest", csv_}});
    auto settings = std::make_shared<GameFeaturesSetting>();
    settings->enableQuestSystem = questSystem;
    world->container->Bind<GameFeaturesSetting>().FromInstance(settings).AsSingle();
    world->Start();
    world->LoadTables();
    scene = std::make_shared<platform::DiContainer>(world->container);
    scene->Install<HalvaneQuestInstaller>();
    scene->FinishInstall();
    if (questSystem) {
      statuses.clear();
      statusSubscription = world->Bus()->Subscribe<QuestStatusChangedSignal>([this](const QuestStatusChangedSignal& s) {
        statuses.push_back(s.QuestController->Record->Id + ":" +
                           std::to_string(static_cast<int>(s.QuestController->Status())));
      });
    }
  }

  void Stop() {
    statusSubscription.Unsubscribe();
    if (scene) scene->Dispose();
    scene.reset();
    world.reset();
  }

  // Saves, ends everything and boots again on the stored data, with these
  // rows when given.
  void Restart(const std::string& rows = {}) {
    world->SaveAll();
    const std::string next = rows.empty() ? csv_.substr(std::string(kQuestHeader).size()) : rows;
    Stop();
    Boot(next, questSystem_);
  }

  std::shared_ptr<HalvaneQuestManager> Manager() { return scene->Resolve<HalvaneQuestManager>(); }
  std::shared_ptr<HalvaneQuestController> Quest(const std::string& id) { return Manager()->GetController(id); }
  int StatusOf(const std::string& id) { return static_cast<int>(Quest(id)->Status()); }
  void Frames(int frames) { engine.loop.StepFrames(frames, kFrame); }
  void SetNow(platform::SystemTime now) { clock->SetUtc(now); }
  // "id:status" of each change since the last call.
  std::vector<std::string> Changes() { return std::exchange(statuses, {}); }

  std::shared_ptr<platform::ManualClock> clock =
      std::make_shared<platform::ManualClock>(UtcAt(std::chrono::year{2024} / std::chrono::June / 3));
  platform::Engine engine{clock, "Quests"};
  platform::TempDir data{"quests"};
  std::unique_ptr<TemplateWorld> world;
  std::shared_ptr<platform::DiContainer> scene;
  std::vector<std::string> statuses;
  platform::SignalSubscription statusSubscription;

 private:
  std::string csv_;
  bool questSystem_ = true;
};

}  // namespace halvane::testing
