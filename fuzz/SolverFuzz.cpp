// The solver on small boards made from the input: a claimed solution replays to a win, and a claim
// that no solution exists agrees with plain breadth-first search.
#include "FuzzTarget.h"
#include "rules/Board.h"
#include "rules/PourRules.h"
#include "rules/Solver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // Byte 0: tube count (2..6) and capacity (1..4); then one byte per slot, top slot first.
  const int tubes = 2 + data[0] % 5;
  const int capacity = 1 + (data[0] / 5) % 4;
  const int colours = 1 + data[1] % 4;
  std::vector<std::vector<int>> level(static_cast<std::size_t>(tubes), std::vector<int>(static_cast<std::size_t>(capacity), 0));
  std::size_t at = 2;
  for (auto& t : level)
    for (auto& slot : t) slot = at < size ? data[at++] % (colours + 1) : 0;
  const rules::Board board = rules::Board::FromLevel(level);

  rules::SolveOptions options;
  options.maxExpanded = 200000;
  options.maxStates = 200000;
  options.maxSeconds = 5.0;
  const rules::SolveResult result = rules::Solve(board, options);
  if (result.HasSolution()) {
    rules::Board play = board;
    for (const rules::Move& m : result.moves) FUZZ_CHECK(rules::ApplyPour(play, m) > 0);
    FUZZ_CHECK(rules::IsSolved(play));
  }
  if (result.status == rules::SolveStatus::Unsolvable || result.status == rules::SolveStatus::Optimal) {
    const rules::SolveResult plain = rules::SolveBreadthFirst(board, 400000, 5.0);
    if (plain.status == rules::SolveStatus::Unsolvable) FUZZ_CHECK(result.status == rules::SolveStatus::Unsolvable);
    if (plain.HasSolution()) {
      FUZZ_CHECK(result.status == rules::SolveStatus::Optimal);
      FUZZ_CHECK(result.Length() == plain.Length());
    }
  }
  return 0;
}
