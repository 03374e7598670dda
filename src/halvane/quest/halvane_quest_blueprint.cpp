/*
 * Turns the cells of the quest table into tags, rewards and conditions and back. Constructing the
 * table puts the converters into the shared cache, where they are found by member type. A reward
 * or condition cell is split at ";" by the list converter, which hands each piece to the JSON
 * converter of its interface; that one picks the class by the kind before the first colon. Writing
 * goes the other way, from the object's runtime class to its kind.
 */
#include "halvane/quest/halvane_quest_blueprint.h"

#include <mutex>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "corbelin/blueprint/converter/composite_converters.h"
#include "corbelin/blueprint/converter/json_converter.h"
#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "halvane/quest/quest_kinds.h"
#include "platform/json/json_error.h"

namespace halvane {

HalvaneQuestBlueprint::HalvaneQuestBlueprint() {
  static std::once_flag registered;
  // Later tables skip the registration. If it throws, the flag stays unset and the next
  // construction tries again.
  std::call_once(registered, [] { RegisterConverters(); });
}

HalvaneQuestBlueprint::~HalvaneQuestBlueprint() = default;

void HalvaneQuestBlueprint::RegisterConverters() {
  using corbelin::blueprint::ListGenericConverter;
  auto& cache = corbelin::blueprint::TypeConverterCache::Shared();
  // The same converter object serves single entries and, inside the list converter, the pieces of
  // a list, so both read and write alike.
  auto rewards = std::make_shared<const JsonConverter<IReward>>();
  auto conditions = std::make_shared<const JsonConverter<ICondition>>();
  cache.AddConverter<std::shared_ptr<IReward>>(rewards);
  cache.AddConverter<std::shared_ptr<ICondition>>(conditions);
  cache.AddConverter<QuestRewardList>(std::make_shared<const ListGenericConverter<std::shared_ptr<IReward>>>(rewards, ';'));
  cache.AddConverter<QuestConditionList>(
      std::make_shared<const ListGenericConverter<std::shared_ptr<ICondition>>>(conditions, ';'));
  cache.AddConverter<std::set<std::string>>(std::make_shared<const HashSetConverter>());
}

// [SECTION] tags

std::set<std::string> HalvaneQuestBlueprint::HashSetConverter::ConvertFromString(std::string_view text) const {
  // A set drops repeated tags and sorts the rest, so "b;a;b" is written back as "a;b".
  std::set<std::string> tags;
  corbelin::blueprint::SplitCell(text, ';', [&](std::string_view piece) { tags.emplace(piece); });
  return tags;
}

std::string HalvaneQuestBlueprint::HashSetConverter::ConvertToString(const std::set<std::string>& value) const {
  std::string out;
  bool first = true;
  for (const std::string& tag : value) {
    if (!first) out += ';';
    first = false;
    out += tag;
  }
  return out;
}

// [SECTION] kind-tagged JSON

template <class TInterface>
HalvaneQuestBlueprint::JsonConverter<TInterface>::JsonConverter() {
  // The interface name without its first character is the ending that QuestKindOf gets together
  // with each class name to form the kind.
  const std::string_view suffix = QuestKindsOf<TInterface>::kInterfaceName.substr(1);
  QuestKindsOf<TInterface>::type::ForEach([&]<class T>() {
    const std::string kind(QuestKindOf(T::kTypeName, suffix));
    Kind entry{std::string(T::kTypeName),
               [](const nlohmann::json& json) -> std::shared_ptr<TInterface> {
                 auto value = std::make_shared<T>();
                 from_json(json, *value);
                 return value;
               },
               [](const TInterface& value) -> nlohmann::json {
                 nlohmann::json json;
                 to_json(json, static_cast<const T&>(value));
                 return json;
               }};
    auto [it, added] = byKind_.emplace(kind, std::move(entry));
    if (!added) {
      // `it` points at the entry that was there first, so the message names both classes. Without
      // this check the second class would have no reader of its own.
      throw std::logic_error(fmt::format("the classes {} and {} both have the kind \"{}\"", it->second.className,
                                         T::kTypeName, kind));
    }
    // Filled in step with byKind_, so each kind found here also has an entry there;
    // ConvertToString relies on that.
    kindOfClass_.emplace(std::type_index(typeid(T)), kind);
  });
}

template <class TInterface>
std::shared_ptr<TInterface> HalvaneQuestBlueprint::JsonConverter<TInterface>::ConvertFromString(
    std::string_view text) const {
  // Only the first colon separates. In ReachLevel:{"Level":5} it is at index 10, so the kind is
  // the ten characters before it and the colon inside the object stays in the JSON.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) this->Fail(text);
  auto kind = byKind_.find(text.substr(0, colon));
  if (kind == byKind_.end()) this->Fail(text);
  // Refuses "$type" anywhere in the object, like every JSON cell.
  const nlohmann::json json = corbelin::blueprint::detail::ParseJsonCell(
      text.substr(colon + 1), corbelin::blueprint::QualifiedTypeName<std::shared_ptr<TInterface>>());
  if (!json.is_object()) this->Fail(text);
  // Errors from reading the fields, such as a wrong type, are reported through Fail with the whole
  // cell text, like a missing colon or an unknown kind.
  try {
    return kind->second.read(json);
  } catch (const nlohmann::json::exception&) {
    this->Fail(text);
  } catch (const platform::JsonError&) {
    this->Fail(text);
  }
}

template <class TInterface>
std::string HalvaneQuestBlueprint::JsonConverter<TInterface>::ConvertToString(
    const std::shared_ptr<TInterface>& value) const {
  if (!value) throw std::invalid_argument("value: a quest cell holds no empty entry");
  // Looks up the exact runtime class. A class derived from a listed one is not found and is
  // refused, which also keeps the static_cast in `write` valid.
  auto kind = kindOfClass_.find(std::type_index(typeid(*value)));
  if (kind == kindOfClass_.end()) {
    throw std::invalid_argument("value: the class " + std::string(typeid(*value).name()) + " has no kind");
  }
  return kind->second + ":" + byKind_.find(kind->second)->second.write(*value).dump();
}

template <class TInterface>
std::map<std::string, std::string, std::less<>> HalvaneQuestBlueprint::JsonConverter<TInterface>::Kinds() const {
  std::map<std::string, std::string, std::less<>> kinds;
  for (const auto& [kind, entry] : byKind_) kinds.emplace(kind, entry.className);
  return kinds;
}

// The member templates are defined in this source file only, so these two instantiations supply
// the code that the header's extern declarations refer to. A further interface needs a line in
// both places.
template class HalvaneQuestBlueprint::JsonConverter<IReward>;
template class HalvaneQuestBlueprint::JsonConverter<ICondition>;

}  // namespace halvane
