#include "rules/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>

#include "rules/LevelCheck.h"

namespace rules {

const char* StatusName(SolveStatus s) {
  switch (s) {
    case SolveStatus::Optimal: return "optimal";
    case SolveStatus::Solved: return "solved";
    case SolveStatus::Unsolvable: return "unsolvable";
    case SolveStatus::Unknown: return "unknown";
    case SolveStatus::Invalid: return "invalid";
  }
  return "?";
}

namespace {

using Word = std::uint32_t;  // one tube: 4 bits per ball, bottom ball in the lowest bits
using Clock = std::chrono::steady_clock;

inline int CountOf(Word x) { return x ? ((31 - std::countl_zero(x)) >> 2) + 1 : 0; }
inline int NibbleAt(Word x, int i) { return static_cast<int>((x >> (4 * i)) & 15u); }
inline Word LowMask(int n) { return n >= 8 ? ~Word{0} : ((Word{1} << (4 * n)) - 1); }

int TubeBlocks(Word x) {
  int blocks = 0, prev = 0;
  for (int i = 0; i < 8; ++i) {
    const int c = NibbleAt(x, i);
    if (c == 0) break;
    if (c != prev) ++blocks;
    prev = c;
  }
  return blocks;
}

// Fixed facts of one deal: tube positions are sorted by capacity once, and the tubes of one
// capacity are kept sorted inside their group, which makes tube order irrelevant.
struct Layout {
  int tubes = 0;
  int colours = 0;
  Word presentMask = 0;  // bit c set for every colour on the board
  std::array<int, kMaxSolverTubes> cap{};
  std::array<int, kMaxSolverTubes> groupStart{};
  std::array<int, kMaxSolverTubes> groupEnd{};
  std::vector<int> original;       // packed position -> tube index of the input board
  std::vector<int> colourName;     // input colour -> packed colour (1..15)
  std::array<std::array<Word, 9>, 16> rep{};  // rep[c][k]: k balls of colour c
};

std::string BuildLayout(const rules::Board& board, Layout& L) {
  if (static_cast<int>(board.tubes.size()) > kMaxSolverTubes)
    return "the solver takes at most " + std::to_string(kMaxSolverTubes) + " tubes, this deal has " +
           std::to_string(board.tubes.size());
  std::vector<std::vector<int>> level = board.ToLevel();
  if (std::string e = rules::CheckLevel(level); !e.empty()) return e;
  L.tubes = static_cast<int>(board.tubes.size());
  L.original.resize(static_cast<std::size_t>(L.tubes));
  for (int i = 0; i < L.tubes; ++i) L.original[static_cast<std::size_t>(i)] = i;
  std::stable_sort(L.original.begin(), L.original.end(), [&](int a, int b) {
    return board.tubes[static_cast<std::size_t>(a)].capacity < board.tubes[static_cast<std::size_t>(b)].capacity;
  });
  for (int p = 0; p < L.tubes; ++p) {
    const auto& t = board.tubes[static_cast<std::size_t>(L.original[static_cast<std::size_t>(p)])];
    if (t.capacity < 1 || t.capacity > kMaxSolverCapacity)
      return "the solver takes tube capacities 1 to " + std::to_string(kMaxSolverCapacity) + ", found " +
             std::to_string(t.capacity);
    L.cap[static_cast<std::size_t>(p)] = t.capacity;
  }
  for (int p = 0; p < L.tubes;) {
    int e = p;
    while (e < L.tubes && L.cap[static_cast<std::size_t>(e)] == L.cap[static_cast<std::size_t>(p)]) ++e;
    for (int k = p; k < e; ++k) {
      L.groupStart[static_cast<std::size_t>(k)] = p;
      L.groupEnd[static_cast<std::size_t>(k)] = e;
    }
    p = e;
  }
  for (const auto& t : board.tubes)
    for (int c : t.balls) {
      if (c >= static_cast<int>(L.colourName.size())) L.colourName.resize(static_cast<std::size_t>(c) + 1, 0);
      if (L.colourName[static_cast<std::size_t>(c)] == 0) {
        if (L.colours == kMaxSolverColours)
          return "the solver takes at most " + std::to_string(kMaxSolverColours) + " colours";
        L.colourName[static_cast<std::size_t>(c)] = ++L.colours;
      }
    }
  for (int c = 1; c <= L.colours; ++c) L.presentMask |= Word{1} << c;
  for (int c = 0; c < 16; ++c)
    for (int k = 1; k <= 8; ++k)
      L.rep[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] =
          L.rep[static_cast<std::size_t>(c)][static_cast<std::size_t>(k - 1)] | (static_cast<Word>(c) << (4 * (k - 1)));
  return {};
}

inline void SortGroup(Word* w, int start, int end) {
  for (int i = start + 1; i < end; ++i) {
    const Word v = w[i];
    int j = i - 1;
    while (j >= start && w[j] > v) {
      w[j + 1] = w[j];
      --j;
    }
    w[j + 1] = v;
  }
}

// The input board packed in solver order, canonical (each capacity group sorted).
std::vector<Word> Pack(const rules::Board& board, const Layout& L) {
  std::vector<Word> w(static_cast<std::size_t>(L.tubes), 0);
  for (int p = 0; p < L.tubes; ++p) {
    const auto& t = board.tubes[static_cast<std::size_t>(L.original[static_cast<std::size_t>(p)])];
    Word x = 0;
    for (std::size_t k = 0; k < t.balls.size(); ++k)
      x |= static_cast<Word>(L.colourName[static_cast<std::size_t>(t.balls[k])]) << (4 * k);
    w[static_cast<std::size_t>(p)] = x;
  }
  for (int p = 0; p < L.tubes; p = L.groupEnd[static_cast<std::size_t>(p)])
    SortGroup(w.data(), p, L.groupEnd[static_cast<std::size_t>(p)]);
  return w;
}

int Heuristic(const Word* w, const Layout& L, int* blocksOut = nullptr) {
  int blocks = 0;
  Word bottoms = 0;
  for (int i = 0; i < L.tubes; ++i) {
    if (w[i] == 0) continue;
    blocks += TubeBlocks(w[i]);
    bottoms |= Word{1} << (w[i] & 15u);
  }
  if (blocksOut) *blocksOut = blocks;
  return blocks - L.colours + std::popcount(L.presentMask & ~bottoms);
}

inline std::uint64_t HashWords(const Word* w, int n) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < n; ++i) {
    h ^= w[i];
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  return h;
}

// Boards seen so far: a flat arena of packed boards, their parents and depths, and an open
// addressing index over them.
class Table {
 public:
  explicit Table(int stride) : stride_(stride) { slots_.assign(1u << 12, 0); }

  std::size_t Size() const { return parent_.size(); }
  const Word* State(std::uint32_t n) const { return arena_.data() + static_cast<std::size_t>(n) * stride_; }
  std::uint32_t Parent(std::uint32_t n) const { return parent_[n]; }
  int Depth(std::uint32_t n) const { return depth_[n]; }
  void SetDepth(std::uint32_t n, int g, std::uint32_t parent) {
    depth_[n] = static_cast<std::uint16_t>(g);
    parent_[n] = parent;
  }

  // Returns the node of the board and whether it was new.
  std::pair<std::uint32_t, bool> Insert(const Word* w, int g, std::uint32_t parent) {
    if ((parent_.size() + 1) * 2 > slots_.size()) Grow();
    const std::uint64_t h = HashWords(w, stride_);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(h) & mask;
    const auto tag = static_cast<std::uint32_t>(h >> 32);
    while (slots_[i] != 0) {
      const std::uint32_t n = slots_[i] - 1;
      if (tags_[n] == tag && std::equal(w, w + stride_, State(n))) return {n, false};
      i = (i + 1) & mask;
    }
    const auto n = static_cast<std::uint32_t>(parent_.size());
    slots_[i] = n + 1;
    arena_.insert(arena_.end(), w, w + stride_);
    parent_.push_back(parent);
    depth_.push_back(static_cast<std::uint16_t>(g));
    tags_.push_back(tag);
    return {n, true};
  }

  std::size_t Bytes() const {
    return arena_.capacity() * sizeof(Word) + parent_.capacity() * 4 + depth_.capacity() * 2 +
           tags_.capacity() * 4 + slots_.capacity() * 4;
  }

 private:
  void Grow() {
    std::vector<std::uint32_t> bigger(slots_.size() * 2, 0);
    const std::size_t mask = bigger.size() - 1;
    for (std::uint32_t n = 0; n < parent_.size(); ++n) {
      std::size_t i = static_cast<std::size_t>(HashWords(State(n), stride_)) & mask;
      while (bigger[i] != 0) i = (i + 1) & mask;
      bigger[i] = n + 1;
    }
    slots_.swap(bigger);
  }

  int stride_;
  std::vector<Word> arena_;
  std::vector<std::uint32_t> parent_;
  std::vector<std::uint16_t> depth_;
  std::vector<std::uint32_t> tags_;
  std::vector<std::uint32_t> slots_;
};

constexpr std::uint32_t kNoParent = 0xFFFFFFFFu;

struct Budget {
  std::int64_t expanded = 0, maxExpanded = 0, maxStates = 0;
  Clock::time_point deadline;
  const std::atomic<bool>* cancel = nullptr;
  bool Exhausted(std::size_t states) {
    if (expanded >= maxExpanded || static_cast<std::int64_t>(states) >= maxStates) return true;
    if ((expanded & 255) != 0) return false;
    return Clock::now() >= deadline || (cancel != nullptr && cancel->load(std::memory_order_relaxed));
  }
};

struct SearchOutcome {
  bool found = false;
  bool exhausted = false;  // the whole reachable space (below the bound) was searched
  std::vector<std::vector<Word>> path;  // packed boards from the start to the goal
};

// Best-first search with priority g + weight * h; weight 1 is A*, whose first goal is a
// shortest one. Boards with g + h >= bound are cut (bound = a known solution length).
SearchOutcome Search(const Layout& L, const std::vector<Word>& start, int weight, int bound, Budget& budget,
                     SolveResult& stats) {
  SearchOutcome out;
  const int T = L.tubes;
  Table table(T);
  // Open boards in buckets by priority, and inside one priority by depth, deepest first: of
  // equal estimates the board nearer a goal is tried first. Last in, first out within a depth.
  struct Bucket {
    std::vector<std::vector<std::uint32_t>> byDepth;
    int deepest = -1;
  };
  std::vector<Bucket> open;
  std::size_t openCount = 0, lowest = 0, openPeak = 0;
  auto bytes = [&] { return table.Bytes() + openPeak * sizeof(std::uint32_t); };
  auto push = [&](std::uint32_t n, int g, int h) {
    const auto p = static_cast<std::size_t>(g + weight * h);
    if (p >= open.size()) open.resize(p + 1);
    Bucket& b = open[p];
    if (static_cast<std::size_t>(g) >= b.byDepth.size()) b.byDepth.resize(static_cast<std::size_t>(g) + 1);
    b.byDepth[static_cast<std::size_t>(g)].push_back(n);
    b.deepest = std::max(b.deepest, g);
    openPeak = std::max(openPeak, ++openCount);
    lowest = std::min(lowest, p);
  };

  const int h0 = Heuristic(start.data(), L);
  if (h0 == 0) {
    out.found = true;
    out.path.push_back(start);
    return out;
  }
  if (h0 >= bound) {
    out.exhausted = true;
    return out;
  }
  table.Insert(start.data(), 0, kNoParent);
  push(0, 0, h0);

  std::array<Word, kMaxSolverTubes> w{}, child{};
  std::array<int, kMaxSolverTubes> cnt{}, top{}, run{};
  std::uint32_t goal = kNoParent;

  while (openCount > 0) {
    if (budget.Exhausted(table.Size())) {
      stats.peakBytes = std::max(stats.peakBytes, bytes());
      return out;
    }
    while (open[lowest].deepest < 0) ++lowest;
    Bucket& bucket = open[lowest];
    const int g = bucket.deepest;
    auto& stack = bucket.byDepth[static_cast<std::size_t>(g)];
    const std::uint32_t n = stack.back();
    stack.pop_back();
    --openCount;
    while (bucket.deepest >= 0 && bucket.byDepth[static_cast<std::size_t>(bucket.deepest)].empty()) --bucket.deepest;
    if (g != table.Depth(n)) continue;  // reached again by a shorter way since
    ++budget.expanded;
    ++stats.expanded;

    std::copy(table.State(n), table.State(n) + T, w.begin());
    for (int i = 0; i < T; ++i) {
      const Word x = w[static_cast<std::size_t>(i)];
      const int c = CountOf(x);
      cnt[static_cast<std::size_t>(i)] = c;
      if (c == 0) {
        top[static_cast<std::size_t>(i)] = 0;
        run[static_cast<std::size_t>(i)] = 0;
        continue;
      }
      const int t = NibbleAt(x, c - 1);
      int r = 1;
      while (r < c && NibbleAt(x, c - 1 - r) == t) ++r;
      top[static_cast<std::size_t>(i)] = t;
      run[static_cast<std::size_t>(i)] = r;
    }

    int parentBlocks = 0;
    const int parentBare = Heuristic(w.data(), L, &parentBlocks) - (parentBlocks - L.colours);
    std::array<int, 16> bottomCount{};
    for (int i = 0; i < T; ++i)
      if (w[static_cast<std::size_t>(i)] != 0) ++bottomCount[w[static_cast<std::size_t>(i)] & 15u];
    bool progressed = false;
    for (int s = 0; s < T && goal == kNoParent; ++s) {
      const auto su = static_cast<std::size_t>(s);
      if (cnt[su] == 0) continue;
      const bool pure = run[su] == cnt[su];
      for (int t = 0; t < T; ++t) {
        if (t == s) continue;
        const auto tu = static_cast<std::size_t>(t);
        int k;
        if (cnt[tu] == 0) {
          // Empty tubes of one capacity are alike: only the first of its group is tried, and a
          // one-colour tube poured into a like empty tube is the same board.
          if (t != L.groupStart[tu] || (pure && L.cap[tu] == L.cap[su])) continue;
          k = std::min(run[su], L.cap[tu]);
        } else {
          if (top[tu] != top[su] || cnt[tu] >= L.cap[tu]) continue;
          k = std::min(run[su], L.cap[tu] - cnt[tu]);
        }
        std::copy(w.begin(), w.begin() + T, child.begin());
        child[su] = w[su] & LowMask(cnt[su] - k);
        child[tu] = w[tu] | (L.rep[static_cast<std::size_t>(top[su])][static_cast<std::size_t>(k)] << (4 * cnt[tu]));
        SortGroup(child.data(), L.groupStart[su], L.groupEnd[su]);
        if (L.groupStart[tu] != L.groupStart[su]) SortGroup(child.data(), L.groupStart[tu], L.groupEnd[tu]);
        ++stats.generated;
        // Runs: the source loses one when its whole run leaves, an empty target gains one.
        // Bottoms: the colour gains one in an empty target and loses one in an emptied source.
        const int blocks = parentBlocks - (k == run[su] ? 1 : 0) + (cnt[tu] == 0 ? 1 : 0);
        const bool emptied = k == cnt[su];
        const int moved = top[su];
        int bare = parentBare;
        if (cnt[tu] == 0 && !emptied && bottomCount[static_cast<std::size_t>(moved)] == 0) --bare;
        if (cnt[tu] != 0 && emptied && bottomCount[static_cast<std::size_t>(moved)] == 1) ++bare;
        const int h = blocks - L.colours + bare;
        const int cg = g + 1;
        if (cg + h >= bound) continue;
        auto [m, fresh] = table.Insert(child.data(), cg, n);
        if (!fresh) {
          if (cg >= table.Depth(m)) continue;
          table.SetDepth(m, cg, n);
        }
        progressed = true;
        if (h == 0) {
          goal = m;
          break;
        }
        push(m, cg, h);
      }
    }
    if (!progressed) ++stats.deadEnds;
    if (goal != kNoParent) break;
  }
  stats.peakBytes = std::max(stats.peakBytes, bytes());
  if (goal == kNoParent) {
    out.exhausted = true;
    return out;
  }
  out.found = true;
  for (std::uint32_t n = goal; n != kNoParent; n = table.Parent(n))
    out.path.emplace_back(table.State(n), table.State(n) + T);
  std::reverse(out.path.begin(), out.path.end());
  return out;
}

// Turns a path of packed boards back into pours on the input board's own tube numbers, then
// replays them through the rules core as a last check.
bool ToMoves(const rules::Board& board, const Layout& L, const std::vector<std::vector<Word>>& path,
             std::vector<rules::Move>& moves) {
  const int T = L.tubes;
  std::vector<Word> cur(static_cast<std::size_t>(T), 0);  // packed positions, not sorted
  for (int p = 0; p < T; ++p) {
    const auto& t = board.tubes[static_cast<std::size_t>(L.original[static_cast<std::size_t>(p)])];
    for (std::size_t k = 0; k < t.balls.size(); ++k)
      cur[static_cast<std::size_t>(p)] |= static_cast<Word>(L.colourName[static_cast<std::size_t>(t.balls[k])]) << (4 * k);
  }
  std::vector<Word> next, sorted;
  for (std::size_t step = 1; step < path.size(); ++step) {
    bool found = false;
    for (int s = 0; s < T && !found; ++s) {
      const Word xs = cur[static_cast<std::size_t>(s)];
      const int cs = CountOf(xs);
      if (cs == 0) continue;
      const int c = NibbleAt(xs, cs - 1);
      int r = 1;
      while (r < cs && NibbleAt(xs, cs - 1 - r) == c) ++r;
      for (int t = 0; t < T && !found; ++t) {
        const Word xt = cur[static_cast<std::size_t>(t)];
        const int ct = CountOf(xt);
        const int room = L.cap[static_cast<std::size_t>(t)] - ct;
        if (t == s || room <= 0 || (ct > 0 && NibbleAt(xt, ct - 1) != c)) continue;
        const int k = std::min(r, room);
        next = cur;
        next[static_cast<std::size_t>(s)] = xs & LowMask(cs - k);
        next[static_cast<std::size_t>(t)] = xt | (L.rep[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] << (4 * ct));
        sorted = next;
        for (int p = 0; p < T; p = L.groupEnd[static_cast<std::size_t>(p)])
          SortGroup(sorted.data(), p, L.groupEnd[static_cast<std::size_t>(p)]);
        if (sorted != path[step]) continue;
        moves.push_back({L.original[static_cast<std::size_t>(s)], L.original[static_cast<std::size_t>(t)]});
        cur.swap(next);
        found = true;
      }
    }
    if (!found) return false;
  }
  rules::Board check = board;
  for (const auto& m : moves)
    if (rules::ApplyPour(check, m) == 0) return false;
  return rules::IsSolved(check);
}

}  // namespace

SolveResult Solve(const rules::Board& board, const SolveOptions& options) {
  SolveResult result;
  const auto t0 = Clock::now();
  Layout L;
  if (std::string e = BuildLayout(board, L); !e.empty()) {
    result.status = SolveStatus::Invalid;
    result.error = e;
    return result;
  }
  result.lowerBound = rules::BlockLowerBound(board);
  const std::vector<Word> start = Pack(board, L);
  result.heuristic = Heuristic(start.data(), L);

  Budget budget;
  budget.maxExpanded = options.maxExpanded;
  budget.maxStates = options.maxStates;
  budget.cancel = options.cancel;
  budget.deadline = t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.maxSeconds));

  auto finish = [&](SolveStatus s) {
    result.status = s;
    result.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return result;
  };
  auto take = [&](const SearchOutcome& o) {
    std::vector<rules::Move> moves;
    if (!ToMoves(board, L, o.path, moves)) return false;
    result.moves = std::move(moves);
    return true;
  };

  constexpr int kNoBound = 1 << 14;
  if (options.shortest) {
    // The exact search usually ends fast (the bound is tight on shuffled deals); it gets most of
    // the budget, and the weighted search the rest.
    Budget first = budget;
    first.maxExpanded = options.maxExpanded * 7 / 10;
    first.deadline = t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.maxSeconds * 0.7));
    SearchOutcome exact = Search(L, start, 1, kNoBound, first, result);
    budget.expanded = first.expanded;
    if (exact.found) return take(exact) ? finish(SolveStatus::Optimal) : finish(SolveStatus::Unknown);
    if (exact.exhausted) return finish(SolveStatus::Unsolvable);
  }
  // Weighted searches find a solution fast but not always a shortest one. Run to the end they
  // also search every reachable board, so exhausting one proves the deal dead.
  SearchOutcome quick;
  for (int weight : {2, 4}) {
    Budget b = budget;
    if (weight == 2) b.maxExpanded = budget.expanded + (options.maxExpanded - budget.expanded) / 2;
    quick = Search(L, start, weight, kNoBound, b, result);
    budget.expanded = b.expanded;
    if (quick.found || quick.exhausted) break;
  }
  if (quick.exhausted) return finish(SolveStatus::Unsolvable);
  if (!quick.found || !take(quick)) return finish(SolveStatus::Unknown);
  return finish(result.Length() == result.heuristic ? SolveStatus::Optimal : SolveStatus::Solved);
}

}  // namespace rules
