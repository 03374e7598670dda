// Container costs: installing and eagerly creating a project's worth of
// bindings, and resolving an already-built cached binding.

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "platform/di/di_container.h"

namespace {

template <int N>
struct Service {
  int value = N;
};

// Every tenth service takes the previous one, as real services take a few.
template <int N>
struct Dependent {
  using Inject = platform::Inject<Service<N>>;
  explicit Dependent(std::shared_ptr<Service<N>> s) : service(std::move(s)) {}
  std::shared_ptr<Service<N>> service;
};

template <int... Ns, int... Ds>
void Bind(platform::DiContainer& container, std::integer_sequence<int, Ns...>,
          std::integer_sequence<int, Ds...>) {
  (container.Bind<Service<Ns>>().AsCached().NonLazy(), ...);
  (container.Bind<Dependent<Ds * 9>>().AsCached().NonLazy(), ...);
}

// 180 plain services and 20 that take one of them: 200 statements.
void BindAll(platform::DiContainer& container) {
  Bind(container, std::make_integer_sequence<int, 180>{}, std::make_integer_sequence<int, 20>{});
}

void BM_InstallAndCreate200Eager(benchmark::State& state) {
  for (auto _ : state) {
    platform::DiContainer container;
    BindAll(container);
    container.FinishInstall();
    benchmark::DoNotOptimize(container);
  }
}
BENCHMARK(BM_InstallAndCreate200Eager)->Unit(benchmark::kMicrosecond);

void BM_ResolveCached(benchmark::State& state) {
  platform::DiContainer container;
  BindAll(container);
  container.FinishInstall();
  for (auto _ : state) {
    auto service = container.Resolve<Service<91>>();
    benchmark::DoNotOptimize(service);
  }
}
BENCHMARK(BM_ResolveCached);

}  // namespace

BENCHMARK_MAIN();
