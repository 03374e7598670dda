/*
 * Builds a quest's first state from its table row and converts the whole progress record to and
 * from JSON. Condition progress comes in several types, so its entries pass through the type
 * registry in both directions. Reading skips members that are absent or null and leaves their
 * current values, but throws on malformed ones. Lists and the quest map are read into locals and
 * moved into place only when complete.
 */
#include "halvane/quest/halvane_quest_progress.h"

#include <string>

#include "halvane/quest/halvane_quest_blueprint.h"
#include "platform/json/json_error.h"
#include "platform/json/json_members.h"
#include "platform/json/json_type_registry.h"

namespace halvane {
namespace {

// The result has one entry per condition at the same index; that position is the only link between
// the two.
QuestProgressList SetupAll(const QuestConditionList& conditions) {
  QuestProgressList progress;
  progress.reserve(conditions.size());
  for (const auto& condition : conditions) progress.push_back(condition->SetupProgress());
  return progress;
}

nlohmann::json WriteList(const QuestProgressList& list) {
  nlohmann::json json = nlohmann::json::array();
  for (const auto& entry : list) json.push_back(platform::JsonTypeRegistry<ICondition::IProgress>::Instance().Write(entry.get()));
  return json;
}

void ReadList(const nlohmann::json& json, std::string_view name, QuestProgressList& list) {
  auto it = json.find(name);
  // An absent or null member leaves the list as it was, which is empty for a newly made quest.
  if (it == json.end() || it->is_null()) return;
  try {
    if (!it->is_array()) throw platform::JsonError("not a list");
    QuestProgressList read;
    for (const nlohmann::json& entry : *it) {
      std::shared_ptr<ICondition::IProgress> progress =
          platform::JsonTypeRegistry<ICondition::IProgress>::Instance().Read(entry);
      // A null entry is refused here, so the list never passes one on to code that expects a
      // progress object.
      if (!progress) throw platform::JsonError("an entry is null");
      read.push_back(std::move(progress));
    }
    // Reached only when each entry was read, so a bad one leaves the old list in place.
    list = std::move(read);
  } catch (const std::exception& error) {
    platform::ThrowMemberError(name, error);
  }
}

}  // namespace

HalvaneQuestProgress::Quest::Quest(const QuestRecord& record)
    : StartProgress(SetupAll(record.StartConditions)),
      ShowProgress(SetupAll(record.ShowConditions)),
      CompleteProgress(SetupAll(record.CompleteConditions)),
      ResetProgress(SetupAll(record.ResetConditions)) {
  // A list without conditions has nothing to wait for, so its flag is set from the outset. A row
  // with neither start nor show conditions begins at 1 | 2 = 3, which is NotCompleted.
  if (record.StartConditions.empty()) Status |= QuestStatus::Started;
  if (record.ShowConditions.empty()) Status |= QuestStatus::Shown;
}

// The status is written as its number, so the enum's values are part of the saved format and must
// keep their meaning.
void to_json(nlohmann::json& json, const HalvaneQuestProgress::Quest& value) {
  json = nlohmann::json{{"Status", static_cast<std::int32_t>(value.Status)},
                        {"StartProgress", WriteList(value.StartProgress)},
                        {"ShowProgress", WriteList(value.ShowProgress)},
                        {"CompleteProgress", WriteList(value.CompleteProgress)},
                        {"ResetProgress", WriteList(value.ResetProgress)}};
}

void from_json(const nlohmann::json& json, HalvaneQuestProgress::Quest& value) {
  platform::RequireObject(json, "a quest");
  if (auto it = json.find("Status"); it != json.end() && !it->is_null()) {
    std::int32_t status = 0;
    platform::ReadIfPresent(json, "Status", status);
    // Accepts 0 to 15, which covers each mix of the four flags; 16 or -1 is refused before the
    // cast.
    if (status < 0 || status > static_cast<std::int32_t>(QuestStatus::All)) {
      throw platform::JsonError("member \"Status\": the unknown status " + std::to_string(status));
    }
    value.Status = static_cast<QuestStatus>(status);
  }
  ReadList(json, "StartProgress", value.StartProgress);
  ReadList(json, "ShowProgress", value.ShowProgress);
  ReadList(json, "CompleteProgress", value.CompleteProgress);
  ReadList(json, "ResetProgress", value.ResetProgress);
}

void to_json(nlohmann::json& json, const HalvaneQuestProgress& value) {
  nlohmann::json storage = nlohmann::json::object();
  for (const auto& [id, quest] : value.Storage) {
    // A null entry is left out of the output instead of being written as a null quest.
    if (quest) storage[id] = *quest;
  }
  json = nlohmann::json{{"Storage", std::move(storage)}};
}

void from_json(const nlohmann::json& json, HalvaneQuestProgress& value) {
  platform::RequireObject(json, "HalvaneQuestProgress");
  auto it = json.find("Storage");
  if (it == json.end() || it->is_null()) return;
  if (!it->is_object()) throw platform::JsonError("member \"Storage\": not an object");
  std::map<std::string, std::shared_ptr<HalvaneQuestProgress::Quest>> storage;
  for (auto entry = it->begin(); entry != it->end(); ++entry) {
    auto quest = std::make_shared<HalvaneQuestProgress::Quest>();
    try {
      from_json(entry.value(), *quest);
    } catch (const std::exception& error) {
      // Adds the quest's key to the member name, so the error tells which entry failed.
      platform::ThrowMemberError("Storage." + entry.key(), error);
    }
    storage.emplace(entry.key(), std::move(quest));
  }
  // A bad quest throws before this point, and the map in value then stays as it was.
  value.Storage = std::move(storage);
}

}  // namespace halvane
