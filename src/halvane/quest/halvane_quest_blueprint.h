#pragma once
// The quest table "HalvaneQuest": one row per quest, in table order, with
// its texts, tags, rewards and four lists of conditions. Reward and
// condition cells hold kind-tagged JSON ("ReachLevel:{"Level":5}"), several
// separated by ";"; a cell whose JSON holds "," is quoted as CSV requires.
// Not a resource table: in archive mode it comes from the downloaded
// archive, so only the listed kinds can be created from it.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "corbelin/blueprint/converter/type_converter.h"
#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "halvane/quest/quest_condition.h"
#include "halvane/quest/quest_reward.h"

namespace halvane {

using QuestRewardList = std::vector<std::shared_ptr<IReward>>;
using QuestConditionList = std::vector<std::shared_ptr<ICondition>>;

struct QuestRecord {
  std::string Id;
  std::string Name;
  std::string Description;
  std::string Image;  // carried; the template's views do not show it
  std::set<std::string> Tags;
  QuestRewardList Rewards;
  QuestConditionList StartConditions;
  QuestConditionList ShowConditions;
  QuestConditionList CompleteConditions;
  QuestConditionList ResetConditions;

  // Whether `Tags` holds exactly `tag` (case-sensitive).
  bool HasTag(std::string_view tag) const { return Tags.find(std::string(tag)) != Tags.end(); }

  static void Describe(corbelin::blueprint::RecordSchema<QuestRecord>& s) {
    s.Field("Id", &QuestRecord::Id)
        .Field("Name", &QuestRecord::Name)
        .Field("Description", &QuestRecord::Description)
        .Field("Image", &QuestRecord::Image)
        .Field("Tags", &QuestRecord::Tags)
        .Field("Rewards", &QuestRecord::Rewards)
        .Field("StartConditions", &QuestRecord::StartConditions)
        .Field("ShowConditions", &QuestRecord::ShowConditions)
        .Field("CompleteConditions", &QuestRecord::CompleteConditions)
        .Field("ResetConditions", &QuestRecord::ResetConditions);
  }
};

class HalvaneQuestBlueprint : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, QuestRecord> {
 public:
  // The first construction registers the table's cell converters in the
  // shared registry, replacing earlier ones of those member types.
  HalvaneQuestBlueprint();
  ~HalvaneQuestBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneQuestBlueprint> kBlueprintReader{
      "HalvaneQuest", false, corbelin::blueprint::BlueprintScope::Both};

  // Tags: the cell split at every ";" (empty pieces kept), so an empty cell
  // is the set of the empty text; written joined with ";".
  class HashSetConverter final : public corbelin::blueprint::TypeConverter<std::set<std::string>> {
   public:
    std::set<std::string> ConvertFromString(std::string_view text) const override;
    std::string ConvertToString(const std::set<std::string>& value) const override;
  };

  // Kind-tagged JSON of TInterface's listed classes: the kind, ":", then the
  // JSON object of that class. Two classes of one kind fail construction.
  template <class TInterface>
  class JsonConverter final : public corbelin::blueprint::TypeConverter<std::shared_ptr<TInterface>> {
   public:
    JsonConverter();
    std::shared_ptr<TInterface> ConvertFromString(std::string_view text) const override;
    std::string ConvertToString(const std::shared_ptr<TInterface>& value) const override;

    // The kinds and their classes' names.
    std::map<std::string, std::string, std::less<>> Kinds() const;

   private:
    struct Kind {
      std::string className;
      std::shared_ptr<TInterface> (*read)(const nlohmann::json& json);
      nlohmann::json (*write)(const TInterface& value);
    };
    std::map<std::string, Kind, std::less<>> byKind_;
    std::map<std::type_index, std::string> kindOfClass_;
  };

  // Registers the five converters (called by the constructor once).
  static void RegisterConverters();
};

extern template class HalvaneQuestBlueprint::JsonConverter<IReward>;
extern template class HalvaneQuestBlueprint::JsonConverter<ICondition>;

}  // namespace halvane
