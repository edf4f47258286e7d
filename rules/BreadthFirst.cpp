// The plain breadth-first search the solver is measured against: exact boards (no symmetry), no
// estimate, no pruning. It is kept simple on purpose; only its bookkeeping is made reasonable.

#include <algorithm>
#include <chrono>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "rules/LevelCheck.h"
#include "rules/Solver.h"

namespace rules {

namespace {
using Clock = std::chrono::steady_clock;
// Also the value of goal while no solved board has been found.
constexpr std::uint32_t kNoParent = 0xFFFFFFFFu;
}  // namespace

// Boards are visited in order of their number of pours, so the first solved one gives a shortest
// solution. The lists nodes, parent and via grow together and share one index, and nodes doubles
// as the queue: head walks along it and nothing is removed, because the path is read back from it
// at the end.
SolveResult SolveBreadthFirst(const rules::Board& board, std::int64_t maxStates, double maxSeconds) {
  SolveResult result;
  const auto t0 = Clock::now();
  // Passing this check also bounds colours at the default limit of 64, so each fits in a char and
  // 0 is free to mean an empty slot.
  if (std::string e = rules::CheckLevel(board.ToLevel()); !e.empty()) {
    result.status = SolveStatus::Invalid;
    result.error = e;
    return result;
  }
  result.lowerBound = rules::BlockLowerBound(board);
  // A board is its tubes' slots, bottom first, as bytes.
  const int n = static_cast<int>(board.tubes.size());
  // Running sums of the capacities: tubes of 4, 4 and 2 slots give 0, 4, 8, 10, and tube i owns
  // the bytes from offset[i] up to but not including offset[i + 1].
  std::vector<int> offset(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 0; i < n; ++i) offset[static_cast<std::size_t>(i) + 1] = offset[static_cast<std::size_t>(i)] + board.tubes[static_cast<std::size_t>(i)].capacity;
  std::string startKey(static_cast<std::size_t>(offset.back()), '\0');
  for (int i = 0; i < n; ++i)
    for (std::size_t k = 0; k < board.tubes[static_cast<std::size_t>(i)].balls.size(); ++k)
      startKey[static_cast<std::size_t>(offset[static_cast<std::size_t>(i)]) + k] = static_cast<char>(board.tubes[static_cast<std::size_t>(i)].balls[k]);

  const auto counts = board.ColourCounts();
  // A tube passes when it is empty or holds one colour and all of that colour's balls. Four balls
  // split 2 and 2 fail, as 2 is not the count of 4.
  auto solved = [&](const std::string& s) {
    for (int i = 0; i < n; ++i) {
      const int a = offset[static_cast<std::size_t>(i)], b = offset[static_cast<std::size_t>(i) + 1];
      int len = 0;
      while (a + len < b && s[static_cast<std::size_t>(a + len)] != 0) ++len;
      if (len == 0) continue;
      for (int k = 1; k < len; ++k)
        if (s[static_cast<std::size_t>(a + k)] != s[static_cast<std::size_t>(a)]) return false;
      if (counts[static_cast<std::size_t>(s[static_cast<std::size_t>(a)])] != len) return false;
    }
    return true;
  };

  // The keys of seen are views into these strings, so stored strings must not move. A deque leaves
  // its elements in place on push_back; a growing vector would move them and break the views of
  // short strings kept inside the string object.
  std::deque<std::string> nodes;
  std::vector<std::uint32_t> parent;
  std::vector<rules::Move> via;
  std::unordered_map<std::string_view, std::uint32_t> seen;
  nodes.push_back(startKey);
  parent.push_back(kNoParent);
  via.push_back({});
  seen.emplace(nodes.back(), 0);
  std::uint32_t goal = solved(startKey) ? 0 : kNoParent;
  std::vector<int> len(static_cast<std::size_t>(n));
  bool capped = false;
  for (std::uint32_t head = 0; head < nodes.size() && goal == kNoParent; ++head) {
    // The state cap is tested once per expanded board, so one board's children can carry the total
    // past it. The clock is read on every 256th board only, the first included.
    if (static_cast<std::int64_t>(nodes.size()) >= maxStates ||
        ((head & 255) == 0 && std::chrono::duration<double>(Clock::now() - t0).count() > maxSeconds)) {
      capped = true;
      break;
    }
    ++result.expanded;
    const std::string cur = nodes[head];
    for (int i = 0; i < n; ++i) {
      int l = 0;
      while (offset[static_cast<std::size_t>(i)] + l < offset[static_cast<std::size_t>(i) + 1] &&
             cur[static_cast<std::size_t>(offset[static_cast<std::size_t>(i)] + l)] != 0)
        ++l;
      len[static_cast<std::size_t>(i)] = l;
    }
    for (int s = 0; s < n && goal == kNoParent; ++s) {
      const int ls = len[static_cast<std::size_t>(s)];
      if (ls == 0) continue;
      const int so = offset[static_cast<std::size_t>(s)];
      const char c = cur[static_cast<std::size_t>(so + ls - 1)];
      int runLen = 1;
      while (runLen < ls && cur[static_cast<std::size_t>(so + ls - 1 - runLen)] == c) ++runLen;
      for (int t = 0; t < n; ++t) {
        if (t == s) continue;
        const int lt = len[static_cast<std::size_t>(t)], to = offset[static_cast<std::size_t>(t)];
        const int freeSlots = offset[static_cast<std::size_t>(t) + 1] - to - lt;
        if (freeSlots <= 0) continue;
        if (lt > 0 && cur[static_cast<std::size_t>(to + lt - 1)] != c) continue;
        // As much of the run as fits goes over: a run of 3 onto 2 free slots moves 2 and leaves 1
        // behind.
        const int k = std::min(runLen, freeSlots);
        std::string next = cur;
        for (int m = 0; m < k; ++m) {
          next[static_cast<std::size_t>(so + ls - 1 - m)] = 0;
          next[static_cast<std::size_t>(to + lt + m)] = c;
        }
        ++result.generated;
        // A board seen before was reached with no more pours than now, so its first parent stays.
        if (seen.count(next)) continue;
        nodes.push_back(std::move(next));
        parent.push_back(head);
        via.push_back({s, t});
        const auto id = static_cast<std::uint32_t>(nodes.size() - 1);
        // The key must view the stored string, since next has been moved from.
        seen.emplace(nodes.back(), id);
        // Testing at creation instead of expansion saves working through the rest of this depth,
        // and the solution is still a shortest one.
        if (solved(nodes.back())) {
          goal = id;
          break;
        }
      }
    }
  }
  // An estimate, not a measurement: each board is charged its key length plus a flat 64 bytes.
  result.peakBytes = nodes.size() * (startKey.size() + 64);
  result.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  if (goal != kNoParent) {
    // via[m] is the pour that led to board m, so the walk stops at board 0, whose entry is only a
    // filler. A deal solved at the start gives an empty list and still counts as Optimal.
    for (std::uint32_t m = goal; m != 0 && m != kNoParent; m = parent[m]) result.moves.push_back(via[m]);
    std::reverse(result.moves.begin(), result.moves.end());
    result.status = SolveStatus::Optimal;
  } else {
    // Only a queue that ran dry proves there is no solution; a search stopped by a cap proves
    // nothing.
    result.status = capped ? SolveStatus::Unknown : SolveStatus::Unsolvable;
  }
  return result;
}

}  // namespace rules
