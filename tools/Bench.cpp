// `vialyn-levels bench`: the solver's figures on uniformly shuffled deals of 12 colours with two
// empty tubes, against a plain breadth-first search of the same rules.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>

#include "tools/Commands.h"
#include "tools/Deals.h"
#include "rules/Solver.h"

namespace levels {

namespace {

// Nearest-rank quantile: the smallest measured value that at least a share q of the values do not
// exceed, with no interpolation. Ten values with q = 0.99 give rank ceil(9.9) = 10, so index 9;
// with q = 0.5 the rank is 5 and the index 4. The vector is taken by value because sorting must
// not reorder the caller's data. An empty list gives 0, which the report prints like a measured 0.
double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
  return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// The highest resident memory of the whole process so far, breadth-first searches included. Linux
// gives ru_maxrss in kilobytes, hence the single division.
double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

}  // namespace

// Measures three tube capacities in turn and prints a text block for each, then the same figures
// as one line of JSON. Returns kExitBadInput for bad options and kExitFailed if a breadth-first
// search solves a deal the solver called unsolvable.
int RunBench(const Args& args, std::ostream& out, std::ostream& err) {
  Options o = Options::Parse(args, {"deals", "seed", "seconds", "bfs-seconds", "bfs-states", "bfs-deals", "colours"}, {});
  const int deals = static_cast<int>(o.Int("deals", 100, 1, 10000));
  const auto seed = static_cast<std::uint64_t>(o.Int("seed", 1, 0, 1LL << 62));
  const double seconds = o.Real("seconds", 0.25, 0.001, 600);
  const double bfsSeconds = o.Real("bfs-seconds", 0.2, 0.0, 600);
  const long long bfsStates = o.Int("bfs-states", 2'000'000, 1, 100'000'000);
  const int bfsDeals = static_cast<int>(o.Int("bfs-deals", deals, 0, 10000));
  const int colours = static_cast<int>(o.Int("colours", 12, 2, rules::kMaxSolverColours));
  // The command's own name is the one positional argument allowed. An error already found by the
  // option parser is kept.
  if (o.error.empty() && o.positional.size() != 1) o.error = "usage: vialyn-levels bench [--deals N] [--seed N] ...";
  if (!o.error.empty()) {
    err << o.error << "\n";
    return kExitBadInput;
  }
  out << std::fixed << std::setprecision(3);
  out << "bench: " << deals << " shuffled deals per shape, " << colours << " colours + 2 empty tubes, seed " << seed
      << ", solver budget " << seconds << " s/deal; plain BFS on " << bfsDeals << " deals capped at " << bfsStates
      << " boards / " << bfsSeconds << " s\n";
  nlohmann::json summary = nlohmann::json::array();
  bool wrong = false;
  for (int capacity : {4, 6, 8}) {
    // Each capacity has its own generator, so its deals do not depend on how many numbers another
    // shape used up. Seed 1 with capacity 4 starts from 1000007.
    Rng rng(seed * 1000003ull + static_cast<std::uint64_t>(capacity));
    std::vector<double> ms, expanded, gap, mem, ratio, stateRatio, length, bound;
    int optimal = 0, solved = 0, unsolvable = 0, unknown = 0, confirmed = 0, bfsSolved = 0;
    for (int i = 0; i < deals; ++i) {
      const rules::Board b = ShuffledDeal(colours, capacity, 2, rng);
      rules::SolveOptions so;
      so.maxSeconds = seconds;
      // The clock covers the Solve call alone, not the dealing or the comparison searches.
      const auto t0 = std::chrono::steady_clock::now();
      const rules::SolveResult r = rules::Solve(b, so);
      const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      ms.push_back(t);
      expanded.push_back(static_cast<double>(r.expanded));
      mem.push_back(static_cast<double>(r.peakBytes) / (1024.0 * 1024.0));
      switch (r.status) {
        case rules::SolveStatus::Optimal: ++optimal; break;
        case rules::SolveStatus::Solved: ++solved; break;
        case rules::SolveStatus::Unsolvable: ++unsolvable; break;
        default: ++unknown; break;
      }
      // Only deals with a solution enter these three lists, so they can be shorter than ms and
      // expanded, which take every deal.
      if (r.HasSolution()) {
        gap.push_back(r.Length() - r.lowerBound);
        length.push_back(r.Length());
        bound.push_back(r.lowerBound);
      }
      if (r.status == rules::SolveStatus::Unsolvable) {
        // A claimed dead deal is searched again, exhaustively and without any pruning.
        const rules::SolveResult full = rules::SolveBreadthFirst(b, 50'000'000, 120.0);
        // A search that stops at its limit proves nothing either way, so confirmed may stay below
        // unsolvable without making the run fail.
        if (full.status == rules::SolveStatus::Unsolvable) ++confirmed;
        // Only noted here, so that the remaining deals still run and all figures are printed
        // before the failure is returned.
        if (full.HasSolution()) wrong = true;
      }
      if (i < bfsDeals) {
        const rules::SolveResult q = rules::SolveBreadthFirst(b, bfsStates, bfsSeconds);
        if (q.HasSolution()) ++bfsSolved;
        // Both times are in milliseconds, and the floor of 0.001 prevents a division by zero. A
        // search of 0.2 s against a solve of 0.5 ms gives 400.
        ratio.push_back(q.seconds * 1000.0 / std::max(t, 1e-3));
        stateRatio.push_back(static_cast<double>(q.expanded) / std::max<double>(1.0, static_cast<double>(r.expanded)));
      }
    }
    out << colours << "x" << capacity << ": optimal " << optimal << ", best-found " << solved << ", unsolvable "
        << unsolvable << " (confirmed by exhaustive BFS " << confirmed << "), unknown " << unknown << "\n";
    out << "  time ms: median " << Quantile(ms, 0.5) << ", p99 " << Quantile(ms, 0.99) << ", max " << Quantile(ms, 1.0) << "\n";
    out << "  expanded: median " << Quantile(expanded, 0.5) << ", p99 " << Quantile(expanded, 0.99) << "\n";
    out << "  solution pours: median " << Quantile(length, 0.5) << " against a block bound of median "
        << Quantile(bound, 0.5) << "\n";
    // Medians of the per-deal gaps, not the difference of the two medians above. Lengths 30, 40,
    // 41 with bounds 28, 30, 40 have gaps 2, 10, 1: the median gap is 2, while the medians differ
    // by 10.
    out << "  pours above block bound: median " << Quantile(gap, 0.5) << ", p99 " << Quantile(gap, 0.99) << ", max "
        << Quantile(gap, 1.0) << "\n";
    out << "  search tables MB: median " << Quantile(mem, 0.5) << ", max " << Quantile(mem, 1.0) << "\n";
    // With bfs-deals at 0 there is nothing to compare. The count shown is ratio.size(), since
    // bfs-deals may be larger than deals.
    if (!ratio.empty())
      out << "  plain BFS: solved " << bfsSolved << "/" << ratio.size() << "; time ratio BFS/solver median "
          << Quantile(ratio, 0.5) << (bfsSolved < static_cast<int>(ratio.size()) ? " (lower bound: BFS stopped at its cap)" : "")
          << ", boards-expanded ratio median " << Quantile(stateRatio, 0.5) << "\n";
    summary.push_back({{"shape", std::to_string(colours) + "x" + std::to_string(capacity)},
                       {"optimal", optimal}, {"best_found", solved}, {"unsolvable", unsolvable},
                       {"unsolvable_confirmed", confirmed}, {"unknown", unknown},
                       {"median_ms", Quantile(ms, 0.5)}, {"p99_ms", Quantile(ms, 0.99)},
                       {"median_expanded", Quantile(expanded, 0.5)}, {"p99_expanded", Quantile(expanded, 0.99)},
                       {"median_gap", Quantile(gap, 0.5)}, {"median_pours", Quantile(length, 0.5)}, {"max_table_mb", Quantile(mem, 1.0)},
                       {"bfs_solved", bfsSolved}, {"bfs_deals", ratio.size()},
                       {"bfs_time_ratio_median", Quantile(ratio, 0.5)}});
  }
  out << "process peak RSS MB: " << PeakRssMb() << "\n";
  out << summary.dump() << "\n";
  if (wrong) {
    err << "a deal called unsolvable has a solution\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace levels
