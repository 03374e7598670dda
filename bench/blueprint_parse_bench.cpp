// Parse throughput of the blueprint reader on a synthetic ~20 MB table that
// mixes integers, floats, enums, lists, maps, vectors, JSON cells and
// continuation rows, against a bare scan of the same bytes (the floor).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "corbelin/blueprint/reader/generic_blueprint_reader.h"

namespace bench_tables {
// The names passed to CORBELIN_ENUM_NAMES below must match the words in kKinds, since the
// generated table spells this column out as text.
enum class Kind { None = 0, Question = 1, YesOrNoQuestion = 2, CharacterQuestion = 3 };
struct Rule {
  std::string Type;
  int Count = 0;
};
// at() throws when a key is absent, so a Rule cell needs both Type and Count.
inline void from_json(const nlohmann::json& j, Rule& r) {
  j.at("Type").get_to(r.Type);
  j.at("Count").get_to(r.Count);
}
inline void to_json(nlohmann::json& j, const Rule& r) { j = nlohmann::json{{"Type", r.Type}, {"Count", r.Count}}; }
}  // namespace bench_tables
CORBELIN_ENUM_NAMES(bench_tables::Kind, None, Question, YesOrNoQuestion, CharacterQuestion)

namespace {
using namespace corbelin::blueprint;
using bench_tables::Kind;

// Nested rows of a level. kCsvHeaderKey names the column that starts this record's part of the
// header, after the level's own columns.
struct RewardRecord {
  std::string RewardId;
  int RewardValue = 0;
  static constexpr std::string_view kCsvHeaderKey = "RewardId";
  static void Describe(RecordSchema<RewardRecord>& s) {
    s.Field("RewardId", &RewardRecord::RewardId).Field("RewardValue", &RewardRecord::RewardValue);
  }
};

// Each member takes its column by name, except Rewards: the header has no such column, and
// RewardId and RewardValue stand there instead to fill the nested table. Rule is registered
// through Json, so its cell is parsed as a JSON object by from_json.
struct LevelRecord {
  int Id = 0;
  Kind QuestionType = Kind::None;
  std::string QuestionId;
  float InitStarveStat = 0;
  float MaxStarveStat = 0;
  double Weight = 0;
  bool Enabled = false;
  std::vector<int> TimeToShow;
  std::map<std::string, int> AltReward;
  glm::vec2 Position{0.0f};
  bench_tables::Rule Rule;
  BlueprintByRow<std::string, RewardRecord> Rewards;
  static void Describe(RecordSchema<LevelRecord>& s) {
    s.Field("Id", &LevelRecord::Id)
        .Field("QuestionType", &LevelRecord::QuestionType)
        .Field("QuestionId", &LevelRecord::QuestionId)
        .Field("InitStarveStat", &LevelRecord::InitStarveStat)
        .Field("MaxStarveStat", &LevelRecord::MaxStarveStat)
        .Field("Weight", &LevelRecord::Weight)
        .Field("Enabled", &LevelRecord::Enabled)
        .Field("TimeToShow", &LevelRecord::TimeToShow)
        .Field("AltReward", &LevelRecord::AltReward)
        .Field("Position", &LevelRecord::Position)
        .Json("Rule", &LevelRecord::Rule)
        .Field("Rewards", &LevelRecord::Rewards);
  }
};

class LevelBlueprint : public GenericBlueprintReaderByRow<int, LevelRecord> {};

// About `targetBytes` of table text; deterministic.
std::string MakeTable(std::size_t targetBytes) {
  static constexpr const char* kKinds[] = {"None", "Question", "YesOrNoQuestion", "CharacterQuestion"};
  // The fixed seed gives the same number sequence in each run, so timings from different runs
  // cover the same rows.
  std::mt19937 random(7);
  std::string text =
      "Id,QuestionType,QuestionId,InitStarveStat,MaxStarveStat,Weight,Enabled,TimeToShow,AltReward,Position,Rule,"
      "RewardId,RewardValue\n";
  // The size is tested before a level is added, so the text ends with a complete level and
  // slightly overshoots the target.
  for (int id = 1; text.size() < targetBytes; ++id) {
    unsigned r = random();
    // One JSON cell in four rows; the others leave it at a small object.
    std::string rule = r % 4 == 0 ? fmt::format("\"{{\"\"Type\"\":\"\"Collect\"\",\"\"Count\"\":{}}}\"", r % 50)
                                  : std::string("\"{\"\"Type\"\":\"\"A\"\",\"\"Count\"\":1}\"");
    // One draw feeds all the varying cells. With id 1 and r = 1234 the row has YesOrNoQuestion,
    // group_70, 23.4, the list "10,34,34", the map "coin:234,gem:2", the position 8.5|-4.25 and
    // the reward reward_1_0 with 234. The list and map are quoted because they contain commas.
    text += fmt::format("{},{},group_{},{},{},{},{},\"{},{},{}\",\"coin:{},gem:{}\",{}|{},{},reward_{}_0,{}\n", id,
                        kKinds[r % 4], r % 97, (r % 1000) / 10.0, 100.5, (r % 12345) / 7.0,
                        r % 2 ? "true" : "false", r % 24, r % 60, r % 60, r % 500, r % 7, (r % 200) / 4.0,
                        -((r % 300) / 8.0), rule, id, r % 1000);
    // Adds zero to two continuation rows. The leading commas leave the eleven level columns empty,
    // so only the reward columns carry values. For r = 1234, r % 3 is 1, which adds reward_1_1
    // with (1234 >> 1) % 1000 = 617.
    for (unsigned k = 1; k <= r % 3; ++k) text += fmt::format(",,,,,,,,,,,reward_{}_{},{}\n", id, k, (r >> k) % 1000);
  }
  return text;
}

// The table is built on the first call and shared by the three benchmarks, so their byte rates
// refer to identical input. 20u << 20 is 20,971,520 bytes.
const std::string& Table() {
  static const std::string table = MakeTable(20u << 20);
  return table;
}

void BM_ParseTable(benchmark::State& state) {
  const std::string& text = Table();
  for (auto _ : state) {
    // A new table per iteration makes each parse start with no records.
    auto table = std::make_unique<LevelBlueprint>();
    table->DeserializeFromCsv(text);
    benchmark::DoNotOptimize(table->Count());
    // Freeing the records is not part of the parse.
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseTable)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The floor: one pass over the bytes counting separators.
void BM_ScanSeparators(benchmark::State& state) {
  const std::string& text = Table();
  for (auto _ : state) {
    std::size_t count = 0;
    // The comparisons are joined with | rather than ||, so each byte gets the same three tests
    // with no short-circuit.
    for (char c : text) count += (c == ',') | (c == '\n') | (c == '"');
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ScanSeparators)->Unit(benchmark::kMillisecond)->UseRealTime();

// Splits the text into rows and cells without filling any record. The gap between this and
// BM_ParseTable is roughly the cost of converting cells and building records. The header is read
// first, so the count covers data rows only.
void BM_CsvReaderOnly(benchmark::State& state) {
  const std::string& text = Table();
  for (auto _ : state) {
    CsvReader reader(text, "LevelBlueprint");
    reader.ReadHeader();
    std::size_t cells = 0;
    while (reader.Read()) cells += reader.Row().Size();
    benchmark::DoNotOptimize(cells);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvReaderOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The steps of the usual benchmark main are written out because the table has to be built ahead of
// them.
int main(int argc, char** argv) {
  Table();  // built before any timing
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
