#pragma once
// Shortest-solution search for one deal, on the pour rule of normal play.
//
// Best-first search with a transposition table over boards up to tube order, guided by an
// admissible bound: a pour joins at most one pair of runs (so blocks - colours pours are
// needed), and a colour with no ball at the bottom of any tube needs at least one further
// pour into an empty tube.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/PourRules.h"

namespace rules {

enum class SolveStatus {
  Optimal,     // a solution, proven shortest
  Solved,      // a solution within the budget, not proven shortest
  Unsolvable,  // every reachable board was searched: no solution exists
  Unknown,     // the budget ran out before any solution was found
  Invalid,     // the deal is outside what the solver takes (see error)
};

const char* StatusName(SolveStatus s);

struct SolveOptions {
  // Boards expanded in all phases together, boards held, and wall time. When one runs out the
  // search stops with the best it has.
  std::int64_t maxExpanded = 3'000'000;
  std::int64_t maxStates = 2'500'000;
  double maxSeconds = 10.0;
  // Look for a shortest solution. When false a quick weighted search is enough.
  bool shortest = true;
  // Set from another thread to stop the search early; it then answers Unknown.
  const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
  SolveStatus status = SolveStatus::Unknown;
  std::vector<rules::Move> moves;
  int lowerBound = 0;      // blocks - colours
  int heuristic = 0;       // the search's own bound at the start (>= lowerBound)
  std::int64_t expanded = 0;
  std::int64_t generated = 0;
  std::int64_t deadEnds = 0;  // expanded boards with no pour leading anywhere new
  double seconds = 0;
  std::size_t peakBytes = 0;  // search tables at their largest
  std::string error;

  bool HasSolution() const { return status == SolveStatus::Optimal || status == SolveStatus::Solved; }
  int Length() const { return static_cast<int>(moves.size()); }
};

// Limits of the packed search: capacities 1..8, up to 15 colours, up to 24 tubes.
constexpr int kMaxSolverCapacity = 8;
constexpr int kMaxSolverColours = 15;
constexpr int kMaxSolverTubes = 24;

SolveResult Solve(const rules::Board& board, const SolveOptions& options = {});

// Plain breadth-first search over exact boards (no symmetry, no bound, no pruning), stopped at
// maxStates or maxSeconds; kept to measure the solver against.
SolveResult SolveBreadthFirst(const rules::Board& board, std::int64_t maxStates, double maxSeconds);

}  // namespace rules
