/*
 * Checks the solver against levels counted by hand, against a plain breadth-first search on small
 * random deals, and by replaying its moves through CheckSolution, which returns an empty string
 * when it accepts them. Large deals are held only to a valid answer within the budget, and deals
 * beyond the supported size must come back as Invalid.
 */
#include <gtest/gtest.h>

#include "rules/LevelCheck.h"
#include "tools/Deals.h"
#include "rules/Solver.h"

using namespace levels;
using namespace rules;

namespace {
// Each tube is listed from top to bottom with 0 for an empty slot, and the length of the list is
// its capacity.
rules::Board Level(std::vector<std::vector<int>> tubes) { return rules::Board::FromLevel(tubes); }
}  // namespace

TEST(Solver, FindsTheShortestSolutionOfSmallHandCheckedLevels) {
  struct Case {
    const char* why;
    std::vector<std::vector<int>> tubes;
    int pours;
  };
  // The second case by hand: the 2 goes into the empty tube, the 1 joins the three 1s, and the 2
  // returns onto the three 2s, which makes 3 pours. In the last case a half-filled tube of one
  // colour already counts as solved.
  const Case cases[] = {
      {"one pour joins the two halves", {{0, 0, 1, 1}, {0, 0, 1, 1}}, 1},
      {"no free slot but the empty tube: 2 merges need a first pour into it", {{2, 1, 1, 1}, {1, 2, 2, 2}, {0, 0, 0, 0}}, 3},
      {"6 runs of 2 colours, first pour must use the empty tube", {{1, 2, 2, 1}, {2, 1, 1, 2}, {0, 0, 0, 0}}, 5},
      {"tubes of capacities 2 and 4", {{2, 1}, {1, 2}, {0, 0, 0, 0}}, 3},
      {"already solved", {{0, 1, 1}, {0, 0, 0}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const SolveResult r = Solve(Level(c.tubes));
    ASSERT_EQ(r.status, SolveStatus::Optimal);
    EXPECT_EQ(r.Length(), c.pours);
    EXPECT_EQ(rules::CheckSolution(c.tubes, r.moves), "");
  }
}

TEST(Solver, ProvesAKnownDeadDealUnsolvable) {
  // Every colour sits on a 3 at the bottom; one empty tube is never enough room.
  const auto dead = Level({{1, 2, 3}, {1, 2, 3}, {2, 1, 3}, {0, 0, 0}});
  // Unsolvable is a proof; a search that merely hits its limits reports Unknown.
  EXPECT_EQ(Solve(dead).status, SolveStatus::Unsolvable);
  EXPECT_EQ(SolveBreadthFirst(dead, 1'000'000, 10).status, SolveStatus::Unsolvable);
}

TEST(Solver, MatchesExhaustiveBreadthFirstSearchOnRandomSmallDeals) {
  // Lengths must equal the plain search's, and "unsolvable" only when it finds nothing.
  struct Shape {
    int colours, capacity, spare;
  };
  const Shape shapes[] = {{3, 3, 1}, {3, 4, 1}, {4, 3, 2}, {3, 6, 1}, {4, 4, 1}};
  Rng rng(2024);
  int unsolvable = 0;
  for (const auto& s : shapes)
    for (int i = 0; i < 8; ++i) {
      rules::Board b = ShuffledDeal(s.colours, s.capacity, s.spare, rng);
      // Applies to i = 0, 3 and 6 of each shape, so tubes of unequal capacity are compared too.
      if (i % 3 == 0) b.tubes.push_back(rules::Tube{s.capacity - 1, {}});  // a smaller extra tube
      const SolveResult fast = Solve(b);
      const SolveResult plain = SolveBreadthFirst(b, 3'000'000, 20);
      // A reference that stopped early says nothing about the deal, so it fails the test instead
      // of being skipped.
      ASSERT_NE(plain.status, SolveStatus::Unknown) << "reference search ran out";
      ASSERT_EQ(fast.status == SolveStatus::Unsolvable, plain.status == SolveStatus::Unsolvable);
      if (plain.HasSolution()) {
        EXPECT_EQ(fast.status, SolveStatus::Optimal);
        EXPECT_EQ(fast.Length(), plain.Length());
        EXPECT_EQ(rules::CheckSolution(b.ToLevel(), fast.moves), "");
      } else {
        ++unsolvable;
      }
    }
  // Without a dead deal among the 40, the agreement on "unsolvable" would go untested. The fixed
  // seed keeps the sample the same on each run.
  EXPECT_GT(unsolvable, 0) << "the sample should include dead deals";
}

TEST(Solver, LargeTubesGiveAValidSolutionWithinTheBudget) {
  Rng rng(5);
  SolveOptions tight;
  tight.maxSeconds = 2.0;
  tight.maxExpanded = 20'000;
  for (int i = 0; i < 3; ++i) {
    const rules::Board b = ShuffledDeal(10, 8, 2, rng);
    const SolveResult r = Solve(b, tight);
    ASSERT_NE(r.status, SolveStatus::Invalid);
    // Running out of budget without a solution is accepted here, but one that is returned must
    // replay correctly and cannot be shorter than the solver's own lower bound.
    if (r.HasSolution()) {
      EXPECT_EQ(rules::CheckSolution(b.ToLevel(), r.moves), "");
      EXPECT_GE(r.Length(), r.lowerBound);
    }
    // Allows the count to step one past the limit before the search stops.
    EXPECT_LE(r.expanded, tight.maxExpanded + 1);
  }
}

TEST(Solver, RefusesDealsOutsideItsRange) {
  // Each deal is extreme in one way and tiny otherwise: 30 tubes of two slots, one tube of nine
  // slots, then 16 colours with a single ball each.
  EXPECT_EQ(Solve(Level(std::vector<std::vector<int>>(30, {0, 1}))).status, SolveStatus::Invalid);
  EXPECT_EQ(Solve(Level({std::vector<int>(9, 1)})).status, SolveStatus::Invalid) << "capacity 9";
  std::vector<std::vector<int>> sixteen;
  for (int c = 1; c <= 16; ++c) sixteen.push_back({0, c});
  EXPECT_EQ(Solve(Level(sixteen)).status, SolveStatus::Invalid) << "16 colours";
}
