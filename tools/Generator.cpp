#include "tools/Generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "rules/Canonical.h"
#include "tools/Deals.h"

namespace levels {

namespace {

struct GuideBudget {
  int level, pours;
};
constexpr GuideBudget kGuideBudgets[] = {{1, 28},  {2, 28},  {3, 25},  {4, 25},  {5, 28},  {6, 30},  {7, 40},
                                         {8, 20},  {9, 20},  {10, 22}, {11, 30}, {12, 22}, {13, 30}, {14, 20},
                                         {15, 25}, {16, 18}, {17, 40}, {18, 30}, {19, 28}, {20, 32}};
struct TableBudget {
  int colours, capacity, pours;
};
constexpr TableBudget kTableBudgets[] = {{4, 6, 25},  {4, 8, 25},  {5, 6, 25},  {5, 8, 30},  {6, 6, 30},
                                         {7, 6, 35},  {6, 8, 40},  {7, 8, 45},  {9, 6, 45},  {8, 8, 55},
                                         {10, 6, 55}, {9, 8, 60},  {11, 6, 60}, {12, 6, 60}};

std::uint64_t Mix(std::uint64_t seed, std::uint64_t set, std::uint64_t n) {
  Rng r(seed * 0x9E3779B97F4A7C15ull ^ (set << 48) ^ n);
  return r.Next();
}

std::string Hex8(std::uint64_t h) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%08llx", static_cast<unsigned long long>(h & 0xFFFFFFFFull));
  return buf;
}

struct Candidate {
  rules::Board board;
  rules::SolveResult solved;
  Difficulty diff;
};

// Generation is bounded by boards expanded, not by the clock, so the same seed gives the same
// files on a slower machine; the time limit is only a safety net.
rules::SolveOptions GenSolveOptions() {
  rules::SolveOptions o;
  o.maxSeconds = 600.0;
  o.maxExpanded = 1'500'000;
  o.maxStates = 2'500'000;
  return o;
}

// A solvable deal of the given shape, or false after many tries. `maxLength` (0: any) caps the
// solution; mixing is lowered step by step until a deal fits.
bool MakeDeal(int colours, int capacity, int spare, int maxLength, Rng& rng, std::set<std::uint64_t>& seen,
              Candidate& out) {
  const int balls = colours * capacity;
  double mix = 1.0;  // 1 = full shuffle, lower = fewer swaps from the sorted board
  for (int attempt = 0; attempt < 400; ++attempt) {
    rules::Board b = mix >= 1.0 ? ShuffledDeal(colours, capacity, spare, rng)
                                : SwappedDeal(colours, capacity, spare, std::max(2, static_cast<int>(mix * balls)), rng);
    if (attempt % 4 == 3) mix = std::max(0.05, mix * 0.85);
    if (rules::IsSolved(b)) continue;
    const std::uint64_t key = rules::CanonicalHash(b);
    if (seen.count(key)) continue;
    rules::SolveResult r = rules::Solve(b, GenSolveOptions());
    if (!r.HasSolution() || r.moves.empty()) continue;
    if (maxLength > 0 && r.Length() > maxLength) continue;
    seen.insert(key);
    out.diff = Measure(b, r);
    out.board = std::move(b);
    out.solved = std::move(r);
    return true;
  }
  return false;
}

Level ToLevel(const Candidate& c, const std::string& id) {
  Level l;
  l.puzzleId = id;
  l.tubes = c.board.ToLevel();
  l.steps = c.solved.moves;
  return l;
}

// Several deals of one shape, ordered by score; `quantile` in [0, 1] picks from easy to hard.
bool PickDeal(int colours, int capacity, int spare, int maxLength, double quantile, int candidates, Rng& rng,
              std::set<std::uint64_t>& seen, Candidate& out) {
  std::vector<Candidate> pool;
  std::vector<std::uint64_t> keys;
  for (int i = 0; i < candidates; ++i) {
    Candidate c;
    std::set<std::uint64_t> local = seen;
    if (!MakeDeal(colours, capacity, spare, maxLength, rng, local, c)) continue;
    keys.push_back(rules::CanonicalHash(c.board));
    pool.push_back(std::move(c));
  }
  if (pool.empty()) return false;
  std::vector<std::size_t> order(pool.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pool[a].diff.score < pool[b].diff.score; });
  const auto pick = order[std::min(order.size() - 1, static_cast<std::size_t>(std::lround(quantile * static_cast<double>(order.size() - 1))))];
  seen.insert(keys[pick]);
  out = std::move(pool[pick]);
  return true;
}

// Splits levels into stage files and writes the map that lists them.
LevelSet Assemble(std::vector<Level> levels, std::vector<Difficulty> diffs, int stageSize, const std::string& urlPrefix,
                  const std::string& updateAt) {
  LevelSet set;
  set.map.updateAt = updateAt;
  set.difficulty = std::move(diffs);
  for (std::size_t i = 0, s = 1; i < levels.size(); i += static_cast<std::size_t>(stageSize), ++s) {
    char id[32];
    std::snprintf(id, sizeof id, "stage_%02zu", s);
    Stage st;
    st.stageId = id;
    for (std::size_t k = i; k < std::min(levels.size(), i + static_cast<std::size_t>(stageSize)); ++k) st.levels.push_back(std::move(levels[k]));
    set.map.stages.push_back({st.stageId, static_cast<int>(st.levels.size()), urlPrefix + st.stageId});
    set.stages.push_back(std::move(st));
  }
  return set;
}

void Report(const GenerateOptions& o, const std::string& line) {
  if (o.progress) o.progress(line);
}

}  // namespace

const std::vector<std::pair<int, int>>& BombTablePairs() {
  static const std::vector<std::pair<int, int>> pairs = [] {
    std::vector<std::pair<int, int>> v;
    for (const auto& t : kTableBudgets) v.emplace_back(t.colours, t.capacity);
    return v;
  }();
  return pairs;
}

int DefaultBombBudget(int specifiedLevel, int colours, int capacity) {
  for (const auto& g : kGuideBudgets)
    if (g.level == specifiedLevel) return g.pours;
  for (const auto& t : kTableBudgets)
    if (t.colours == colours && t.capacity == capacity) return t.pours;
  return 0;
}

Difficulty Measure(const rules::Board& board, const rules::SolveResult& solved) {
  Difficulty d;
  d.colours = board.ColourKinds();
  d.capacity = board.MaxCapacity();
  d.tubes = static_cast<int>(board.TubeCount());
  d.length = solved.Length();
  d.lowerBound = solved.lowerBound;
  d.gap = d.length - d.lowerBound;
  d.expanded = solved.expanded;
  d.deadEnds = solved.deadEnds;
  d.shortest = solved.status == rules::SolveStatus::Optimal;
  d.score = d.length + 2.0 * d.gap + std::log2(1.0 + static_cast<double>(d.expanded)) +
            0.5 * std::log2(1.0 + static_cast<double>(d.deadEnds));
  return d;
}

LevelSet GenerateNormal(const GenerateOptions& o) {
  const int count = o.count > 0 ? o.count : 1000;
  const int stageSize = o.stageSize > 0 ? o.stageSize : 50;
  std::vector<Level> levels;
  std::vector<Difficulty> diffs;
  std::set<std::uint64_t> seen;

  // The three guided levels. Level 1: pouring tube 1 into tube 0 wins.
  const std::vector<std::vector<std::vector<int>>> guided = {
      {{0, 0, 1, 1}, {0, 0, 1, 1}},
      {{2, 1, 1, 1}, {1, 2, 2, 2}, {0, 0, 0, 0}},
      {{1, 2, 2, 1}, {2, 1, 1, 2}, {0, 0, 0, 0}},
  };
  for (int n = 1; n <= std::min(count, 3); ++n) {
    Candidate c;
    c.board = rules::Board::FromLevel(guided[static_cast<std::size_t>(n - 1)]);
    c.solved = rules::Solve(c.board, GenSolveOptions());
    if (n == 1) c.solved.moves = {{1, 0}};
    seen.insert(rules::CanonicalHash(c.board));
    c.diff = Measure(c.board, c.solved);
    levels.push_back(ToLevel(c, "N" + std::to_string(n) + "-" + Hex8(rules::CanonicalHash(c.board))));
    diffs.push_back(c.diff);
  }

  // From level 4 the colours climb from 3 to 13 by level 800, then vary between 12 and 14.
  // Between two colour counts the deals move from the easy to the hard end of their shape, so
  // the score rises with the level number without a step at each new colour.
  for (int n = 4; n <= count; ++n) {
    Rng rng(Mix(o.seed, 1, static_cast<std::uint64_t>(n)));
    int colours;
    double quantile;
    if (n <= 800) {
      const double x = 3.0 + 10.99 * std::pow((n - 4) / 796.0, 0.9);
      colours = static_cast<int>(std::floor(x));
      quantile = 0.15 + 0.7 * (x - colours);
    } else {
      colours = 12 + rng.Below(3);
      quantile = 0.3 + 0.4 * rng.Unit();
    }
    Candidate c;
    while (!PickDeal(colours, 4, 2, 0, quantile, 6, rng, seen, c)) {
    }
    levels.push_back(ToLevel(c, "N" + std::to_string(n) + "-" + Hex8(rules::CanonicalHash(c.board))));
    diffs.push_back(c.diff);
    if (n % stageSize == 0) Report(o, "normal: " + std::to_string(n) + " levels");
  }
  return Assemble(std::move(levels), std::move(diffs), stageSize, "data/", o.updateAt);
}

LevelSet GenerateSpecified(const GenerateOptions& o) {
  const int count = o.count > 0 ? o.count : 200;
  const int stageSize = o.stageSize > 0 ? o.stageSize : 50;
  std::vector<Level> levels;
  std::vector<Difficulty> diffs;
  std::set<std::uint64_t> seen;
  // Shapes of the bomb table from light to heavy.
  std::vector<std::pair<int, int>> shapes = BombTablePairs();
  std::stable_sort(shapes.begin(), shapes.end(), [](auto a, auto b) { return a.first * a.second < b.first * b.second; });

  for (int n = 1; n <= count; ++n) {
    Rng rng(Mix(o.seed, 2, static_cast<std::uint64_t>(n)));
    std::size_t idx;
    if (n <= 20) {
      idx = static_cast<std::size_t>(rng.Below(4));  // the guide budgets are small: light shapes only
    } else {
      const double p = (n - 21) / std::max(1.0, count - 21.0);
      idx = std::min(shapes.size() - 1, static_cast<std::size_t>(p * static_cast<double>(shapes.size())));
      if (n % 5 == 0) idx = idx >= 3 ? idx - 3 : 0;  // a breather now and then
    }
    // Every special level may be made a bomb level by remote settings, so each one is solvable
    // well inside its default budget.
    const auto [colours, capacity] = shapes[idx];
    const int budget = DefaultBombBudget(n, colours, capacity);
    const int maxLength = std::max(4, budget * 17 / 20);
    Candidate c;
    while (!PickDeal(colours, capacity, 2, maxLength, 0.5, 3, rng, seen, c)) {
    }
    levels.push_back(ToLevel(c, "S" + std::to_string(n) + "-" + Hex8(rules::CanonicalHash(c.board))));
    diffs.push_back(c.diff);
    if (n % 10 == 0) Report(o, "specified: " + std::to_string(n) + " levels");
  }
  return Assemble(std::move(levels), std::move(diffs), stageSize, "data/specified_level/", o.updateAt);
}

LevelSet GenerateDaily(const GenerateOptions& o) {
  // Two stages, odd and even years, of 12 months x 35 entries.
  const int perStage = o.count > 0 ? o.count : 12 * 35;
  LevelSet set;
  set.map.updateAt = o.updateAt;
  std::set<std::uint64_t> seen;
  const char* names[2] = {"odd_year", "even_year"};
  for (int s = 0; s < 2; ++s) {
    Stage st;
    st.stageId = names[s];
    for (int i = 0; i < perStage; ++i) {
      Rng rng(Mix(o.seed, 3 + static_cast<std::uint64_t>(s), static_cast<std::uint64_t>(i)));
      // Moderate all year: 5 to 8 colours, a little harder towards the end of each week.
      const int colours = 5 + (i % 7) / 2;
      Candidate c;
      while (!PickDeal(colours, 4, 2, 0, 0.5, 3, rng, seen, c)) {
      }
      st.levels.push_back(ToLevel(c, "D" + std::to_string(s + 1) + "-" + std::to_string(i + 1) + "-" +
                                         Hex8(rules::CanonicalHash(c.board))));
      set.difficulty.push_back(c.diff);
    }
    set.map.stages.push_back({st.stageId, static_cast<int>(st.levels.size()), std::string("DailyChallenge/") + st.stageId});
    set.stages.push_back(std::move(st));
    Report(o, std::string("daily: ") + names[s] + " done");
  }
  return set;
}

}  // namespace levels
