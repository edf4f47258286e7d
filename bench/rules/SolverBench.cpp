// Micro figures for the rules core and the solver; `vialyn-levels bench` gives the full table.

#include <benchmark/benchmark.h>

#include "rules/Canonical.h"
#include "rules/PourRules.h"
#include "tools/Deals.h"
#include "rules/Solver.h"

namespace {

void BM_PourAndUndo(benchmark::State& state) {
  levels::Rng rng(1);
  rules::Board b = levels::ShuffledDeal(12, 4, 2, rng);
  for (auto _ : state) {
    const int n = rules::ApplyPour(b, 0, 12);
    rules::UndoPour(b, {0, 12}, n);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_PourAndUndo);

void BM_CanonicalHash(benchmark::State& state) {
  levels::Rng rng(1);
  const rules::Board b = levels::ShuffledDeal(12, 4, 2, rng);
  for (auto _ : state) benchmark::DoNotOptimize(rules::CanonicalHash(b));
}
BENCHMARK(BM_CanonicalHash);

// One fixed set of 20 shuffled deals per capacity, solved in turn.
void BM_SolveShuffled12(benchmark::State& state) {
  const int capacity = static_cast<int>(state.range(0));
  levels::Rng rng(77);
  std::vector<rules::Board> deals;
  for (int i = 0; i < 20; ++i) deals.push_back(levels::ShuffledDeal(12, capacity, 2, rng));
  rules::SolveOptions o;
  o.maxSeconds = 0.25;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rules::Solve(deals[i++ % deals.size()], o));
}
BENCHMARK(BM_SolveShuffled12)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
