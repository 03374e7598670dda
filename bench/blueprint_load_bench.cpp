// The whole blueprint load of 16 equal synthetic tables (resource mode),
// with the table reads on 1 and on 8 threads.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "corbelin/blueprint/loader/blueprint_config.h"
#include "corbelin/blueprint/loader/blueprint_reader_manager.h"
#include "corbelin/blueprint/loader/blueprint_table_family.h"
#include "corbelin/utilities/log/log_service.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/loop/frame_loop.h"
#include "platform/resources/resources.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/blueprint_world.h"

namespace bench_tables {
using namespace corbelin::blueprint;

// Describe ties each member to a column by the name that SynthCsv writes in its header row, so a
// renamed column must change in both places.
struct SynthRecord {
  int Id = 0;
  float Scale = 0;
  std::string Name;
  std::vector<int> Rewards;
  static void Describe(RecordSchema<SynthRecord>& s) {
    s.Field("Id", &SynthRecord::Id)
        .Field("Scale", &SynthRecord::Scale)
        .Field("Name", &SynthRecord::Name)
        .Field("Rewards", &SynthRecord::Rewards);
  }
};
// N is not used in the body; it only makes each instantiation a distinct type. All of them name
// the same table, "Synth", so the single resource written below serves all sixteen.
template <int N>
class SynthBlueprint : public GenericBlueprintReaderByRow<int, SynthRecord> {
 public:
  static constexpr BlueprintReaderAttribute<SynthBlueprint> kBlueprintReader{"Synth", true, BlueprintScope::Both};
};

template <int... N>
using Synths = BlueprintTableList<SynthBlueprint<N>...>;
using SixteenTables = Synths<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15>;

}  // namespace bench_tables

namespace {

using namespace corbelin;
using namespace corbelin::blueprint;

// The quotes keep the commas of the last column inside one cell. Row 20 comes out as
// 20,10.000000,item_20,"6,9,7", from 20 % 7, 20 % 11 and 20 % 13.
std::string SynthCsv(int rows) {
  std::string csv = "Id,Scale,Name,Rewards\n";
  for (int i = 0; i < rows; ++i) {
    csv += std::to_string(i) + "," + std::to_string(i * 0.5) + ",item_" + std::to_string(i) + ",\"" +
           std::to_string(i % 7) + "," + std::to_string(i % 11) + "," + std::to_string(i % 13) + "\"\n";
  }
  return csv;
}

void BM_LoadSixteenTables(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  platform::TempDir resources("bpbench");
  platform::TempDir data("bpbenchdata");
  test_support::WriteBlueprintResource(resources.Path(), "Synth", SynthCsv(20000));
  platform::Resources::SetRoot(resources.Path());
  // The family is static state and the benchmark library may call this function several times, so
  // each call starts from an empty list.
  BlueprintTableFamily::ClearForTests();
  BlueprintTableFamily::AddList<bench_tables::SixteenTables>();

  platform::FrameLoop loop(std::make_shared<platform::ManualClock>());
  auto container = test_support::MakeBlueprintContainer(BlueprintConfig{}, std::make_shared<LogService>(),
                                                        std::make_shared<platform::PreferenceStore>(data.Path()));
  auto manager = container->Resolve<BlueprintReaderManager>();
  manager->SetReadConcurrency(threads);

  for (auto _ : state) {
    platform::Task<> load = manager->LoadBlueprint();
    // The load is driven from here by stepping the loop until the task ends. Step(0) adds no
    // simulated time, and the yield gives the reading threads a chance to run.
    while (!load.IsDone()) {
      loop.Step(0);
      std::this_thread::yield();
    }
    if (!load.IsCompletedSuccessfully()) state.SkipWithError("the load failed");
    platform::LogConsole::Instance().Clear();
  }
  // An item is one table row: 16 x 20,000 = 320,000 per iteration.
  state.SetItemsProcessed(state.iterations() * 16 * 20000);
  container.reset();
  platform::Resources::ResetRoot();
  BlueprintTableFamily::ClearForTests();
}
// Wall time is reported because CPU time of this thread would leave out work done on the reading
// threads.
BENCHMARK(BM_LoadSixteenTables)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
