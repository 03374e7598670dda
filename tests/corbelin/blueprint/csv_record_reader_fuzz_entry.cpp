/*
 * Runs one byte buffer through the blueprint reader by three routes. RunCsvRecordReader parses it
 * as a row table, writes what was read back out through ToCsv and parses that into a second table,
 * then parses the original bytes again as a sheet. Each stage has its own try block, so a
 * blueprint error in one does not keep the next from running. The records and the sheet exist to
 * cover many member types, and their Describe functions tie column names to members.
 */
#include "csv_record_reader_fuzz_entry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "corbelin/blueprint/reader/generic_blueprint_reader.h"

namespace fuzz_tables {
enum class Kind { None = 0, Question = 1, YesOrNo = 2 };
// Flags with one bit each, so Coin and Ads together are 3. A new flag needs the next free bit.
enum class Unlock : unsigned { None = 0, Coin = 1, Ads = 2 };

struct Condition {
  std::string Type;
  int Count = 0;
  std::vector<std::string> Tags;
};
// Type is required: at() throws when the key is missing. Count and Tags may be left out and then
// keep the value they had, so {"Type":"a"} read into a new Condition gives Count 0 and no tags.
// The json library finds this function and to_json by argument lookup, so both must stay in the
// namespace of Condition.
inline void from_json(const nlohmann::json& j, Condition& c) {
  j.at("Type").get_to(c.Type);
  if (j.contains("Count")) j.at("Count").get_to(c.Count);
  if (j.contains("Tags")) j.at("Tags").get_to(c.Tags);
}
// Writes all three keys even when they hold defaults, so from_json gets the same Condition back.
inline void to_json(nlohmann::json& j, const Condition& c) {
  j = nlohmann::json{{"Type", c.Type}, {"Count", c.Count}, {"Tags", c.Tags}};
}
}  // namespace fuzz_tables

// Stands outside the namespaces and gives the enums by full name. The enumerators are listed by
// hand, so a new one has to be added here as well.
CORBELIN_ENUM_NAMES(fuzz_tables::Kind, None, Question, YesOrNo)
CORBELIN_FLAGS_ENUM_NAMES(fuzz_tables::Unlock, None, Coin, Ads)

namespace corbelin::blueprint::fuzz {
namespace {

using fuzz_tables::Condition;
using fuzz_tables::Kind;
using fuzz_tables::Unlock;

struct RewardRecord {
  std::string RewardId;
  int RewardValue = 0;
  std::optional<glm::vec2> Position;
  // Names the key column for the keyed Rewards member of MixedRecord. StyleRecord has no such
  // constant, as Styles is declared without a key type.
  static constexpr std::string_view kCsvHeaderKey = "RewardId";
  static void Describe(RecordSchema<RewardRecord>& s) {
    s.Field("RewardId", &RewardRecord::RewardId)
        .Field("RewardValue", &RewardRecord::RewardValue)
        .Field("Position", &RewardRecord::Position);
  }
};

struct StyleRecord {
  std::string StyleId;
  glm::vec3 Tint{0.0f};
  static void Describe(RecordSchema<StyleRecord>& s) {
    s.Field("StyleId", &StyleRecord::StyleId).Field("Tint", &StyleRecord::Tint);
  }
};

struct MixedRecord {
  int Id = 0;
  float Scale = 0;
  double Weight = 0;
  bool Enabled = false;
  std::string Name;
  Kind QuestionType = Kind::None;
  Unlock UnlockType = Unlock::None;
  std::vector<int> Levels;
  std::map<std::string, int> Costs;
  std::pair<std::string, int> Price;
  std::tuple<int, int, int> Time;
  std::optional<long long> Big;
  Condition Rule;
  // StyleRecord is reached in two ways, as an optional nested record here and as rows in Styles,
  // and both describe the columns StyleId and Tint.
  std::optional<StyleRecord> Style;
  BlueprintByRow<std::string, RewardRecord> Rewards;
  BlueprintByRow<StyleRecord> Styles;
  static void Describe(RecordSchema<MixedRecord>& s) {
    s.Field("Id", &MixedRecord::Id)
        .Field("Scale", &MixedRecord::Scale)
        .Field("Weight", &MixedRecord::Weight)
        .Field("Enabled", &MixedRecord::Enabled)
        .Field("Name", &MixedRecord::Name)
        .Field("QuestionType", &MixedRecord::QuestionType)
        .Field("UnlockType", &MixedRecord::UnlockType)
        .Field("Levels", &MixedRecord::Levels)
        .Field("Costs", &MixedRecord::Costs)
        .Field("Price", &MixedRecord::Price)
        .Field("Time", &MixedRecord::Time)
        .Field("Big", &MixedRecord::Big)
        .Json("Rule", &MixedRecord::Rule)
        .Nested("Style", &MixedRecord::Style)
        .Field("Rewards", &MixedRecord::Rewards)
        .Field("Styles", &MixedRecord::Styles);
  }
};

class MixedBlueprint : public GenericBlueprintReaderByRow<int, MixedRecord> {};

// Passes itself to its base as the template argument, so the sheet is its own record: Describe
// binds the names to members of this class.
class MixedSheet : public GenericBlueprintReaderByCol<MixedSheet> {
 public:
  int Count = 0;
  std::vector<float> Speeds;
  std::map<int, int> StarToCoin;
  glm::vec2 Offset{0.0f};
  Kind Mode = Kind::None;
  static void Describe(RecordSchema<MixedSheet>& s) {
    s.Field("Count", &MixedSheet::Count)
        .Field("Speeds", &MixedSheet::Speeds)
        .Field("StarToCoin", &MixedSheet::StarToCoin)
        .Field("Offset", &MixedSheet::Offset)
        .Field("Mode", &MixedSheet::Mode);
  }
};

// Writes rows as CSV text, quoting every cell.
std::string ToCsv(const RawRows& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Put before each cell but the first, so no row ends in a comma, which would read back as an
      // extra empty cell.
      if (i) out += ',';
      out += '"';
      for (char c : row[i]) {
        // A quote inside a cell is doubled: a"b is written as "a""b". Quoting cells that don't
        // need it also keeps a leading hash from turning the line into a comment, and a lone empty
        // cell from leaving a blank line that the reader would skip.
        if (c == '"') out += '"';
        out += c;
      }
      out += '"';
    }
    out += '\n';
  }
  return out;
}

}  // namespace

// The bytes are viewed, not copied, so data must stay valid for size bytes until the call returns.
// No other exception type is caught here.
void RunCsvRecordReader(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Declared outside the try block so that rows read before a failure are still there for the
  // write-back below.
  MixedBlueprint table;
  try {
    table.DeserializeFromCsv(text);
  } catch (const BlueprintError&) {
  }
  // Whatever was read writes back and reads again without anything but
  // blueprint errors.
  try {
    std::string written = ToCsv(table.SerializeToRawData());
    MixedBlueprint again;
    again.DeserializeFromCsv(written);
    // Looks up the ids of the second table in the first for the sake of running the lookup. The
    // result is dropped and the two tables are not compared.
    for (const auto& [id, record] : again) (void)table.TryGetValue(id);
  } catch (const BlueprintError&) {
  }
  MixedSheet sheet;
  try {
    // Takes the original bytes, not the rewritten text, so the sheet is tried even when the row
    // table failed.
    sheet.DeserializeFromCsv(text);
  } catch (const BlueprintError&) {
  }
}

}  // namespace corbelin::blueprint::fuzz
