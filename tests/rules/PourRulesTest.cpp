/*
 * Pins the rules of the game from the single tube up to a whole level. Boards are built with tubes
 * listed bottom first, while level arrays run top first with zeros for gaps, so the two forms must
 * not be mixed. Pour tests compare the predicted count with what the board does, and the level
 * tests read an empty message as acceptance.
 */
#include <gtest/gtest.h>

#include "rules/Board.h"
#include "rules/LevelCheck.h"
#include "rules/PourRules.h"

using namespace rules;

namespace {
// Tubes written bottom first, as they stack.
Tube T(int capacity, std::vector<int> balls) { return Tube{capacity, std::move(balls)}; }
}  // namespace

TEST(LevelArrays, ElementZeroIsTheTopSlotAndGapsFallToTheBottom) {
  // Reading starts at the top slot: 0 is a gap, then 3, 2, 1 downwards, so the bottom-first list
  // becomes 1, 2, 3.
  const Tube t = Tube::FromLevelArray({0, 3, 2, 1});
  EXPECT_EQ(t.capacity, 4);
  EXPECT_EQ(t.balls, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(t.Top(), 3);
  EXPECT_EQ(t.ToLevelArray(), (std::vector<int>{0, 3, 2, 1}));
  // Here the ball is in the top slot with gaps under it. Zeros and the negative value are both
  // left out, so 5 becomes the only ball, at the bottom.
  EXPECT_EQ(Tube::FromLevelArray({5, 0, -1, 0}).balls, (std::vector<int>{5}));
}

// A count of 0 in moved stands for a refused pour.
struct PourCase {
  const char* name;
  Tube from, to;
  int moved;
};

// The count is the smaller of the top run and the free slots, given an empty target or a matching
// top colour. Pouring 1,2,2,2 into 3,5,2 with capacity 4 has a run of 3 and one free slot, so 1
// ball moves.
TEST(PourRule, BallsMovedPerPour) {
  const PourCase cases[] = {
      {"run of 3 into 1 free slot moves 1", T(4, {1, 2, 2, 2}), T(4, {3, 5, 2}), 1},
      {"run of 3 into empty tube of capacity 2 moves 2", T(4, {1, 2, 2, 2}), T(2, {}), 2},
      {"run of 3 into empty tube of capacity 6 moves 3", T(4, {1, 2, 2, 2}), T(6, {}), 3},
      {"whole one-colour tube moves", T(4, {4, 4, 4, 4}), T(4, {}), 4},
      {"run stops at the first other colour", T(4, {2, 1, 2, 2}), T(4, {2}), 2},
      {"different top colour is refused", T(4, {1, 2}), T(4, {3}), 0},
      {"empty source is refused", T(4, {}), T(4, {}), 0},
      {"full target is refused", T(4, {2}), T(4, {1, 1, 2, 2}), 0},
      {"into an empty tube is always allowed", T(4, {1, 3}), T(4, {}), 1},
      {"larger source into smaller same-colour target", T(8, {5, 5, 5, 5, 5}), T(3, {5}), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PourCount(c.from, c.to), c.moved);
    EXPECT_EQ(CanPour(c.from, c.to), c.moved > 0);
    Board b{{c.from, c.to}};
    // Taken before the pour, so the check after it shows that no ball is lost or made.
    const int balls = b.BallCount();
    EXPECT_EQ(ApplyPour(b, 0, 1), c.moved);
    EXPECT_EQ(b.BallCount(), balls);
    EXPECT_LE(b.tubes[1].Count(), b.tubes[1].capacity);
    if (c.moved == 0) {
      EXPECT_EQ(b, (Board{{c.from, c.to}}));
    }
  }
}

TEST(PourRule, BadTubeIndicesAndSelfPoursChangeNothing) {
  Board b{{T(4, {1}), T(4, {})}};
  const Board before = b;
  EXPECT_EQ(ApplyPour(b, 0, 0), 0);
  // Index -1 lies before the first tube, and index 2 is one past the last on this two-tube board.
  EXPECT_EQ(ApplyPour(b, -1, 1), 0);
  EXPECT_EQ(ApplyPour(b, 0, 2), 0);
  EXPECT_EQ(b, before);
}

TEST(PourRule, UndoReturnsTheBallsToTheOrigin) {
  Board b{{T(4, {1, 2, 2, 2}), T(4, {})}};
  const Board before = b;
  const int n = ApplyPour(b, 0, 1);
  ASSERT_EQ(n, 3);
  // The pour is named in its original direction, 0 to 1. The count has to be passed in, because a
  // target that already held the colour would not show how many balls arrived.
  UndoPour(b, {0, 1}, n);
  EXPECT_EQ(b, before);
}

TEST(Completion, TubeFinishesWhenItHoldsEveryBallOfItsColour) {
  // Indexed by colour: entry 3 says that the level holds four balls of colour 3.
  const std::vector<int> fourOfColour3 = {0, 0, 0, 4};
  EXPECT_TRUE(IsTubeFinished(T(4, {}), 0));
  EXPECT_TRUE(IsTubeFinished(T(5, {3, 3, 3, 3}), fourOfColour3)) << "capacity 5, all 4 balls";
  // A full tube of one colour is still unfinished here, since four more balls of that colour lie
  // elsewhere.
  EXPECT_FALSE(IsTubeFinished(T(4, {3, 3, 3, 3}), 8)) << "level has 8 of the colour";
  EXPECT_FALSE(IsTubeFinished(T(4, {3, 3, 1, 3}), 3)) << "mixed colours";
  EXPECT_TRUE(IsTubeFinished(T(4, {2, 2}), 2)) << "two balls of a two-ball colour";
}

TEST(Completion, BoardIsSolvedOnlyWhenEveryColourIsGathered) {
  // Tubes need not be full: three balls of colour 1 in four slots count as gathered, and the empty
  // tube does no harm.
  EXPECT_TRUE(IsSolved(Board{{T(4, {1, 1, 1}), T(4, {}), T(3, {2, 2, 2})}}));
  EXPECT_FALSE(IsSolved(Board{{T(4, {1, 1}), T(4, {1}), T(4, {2, 2, 2})}})) << "colour 1 split";
  EXPECT_FALSE(IsSolved(Board{{T(4, {1, 2}), T(4, {2, 1})}}));
}

// A pour can join at most one run to another, so runs minus colours never exceeds the pours
// needed. Here 1,2,2,1 has three runs and 2,1 has two; 5 runs minus 2 colours gives 3.
TEST(BlockBound, CountsRunsMinusColours) {
  const Board b{{T(4, {1, 2, 2, 1}), T(4, {2, 1}), T(4, {})}};
  EXPECT_EQ(BlockCount(b), 5);
  EXPECT_EQ(BlockLowerBound(b), 3);
  EXPECT_EQ(BlockLowerBound(Board{{T(4, {1, 1}), T(4, {})}}), 0);
}

TEST(LevelCheck, RejectsLevelsThatCanNeverBeFinished) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> tubes;
    bool ok;
  };
  const Case cases[] = {
      {"playable", {{0, 1, 2}, {2, 1, 1}, {0, 0, 2}}, true},
      {"no tubes", {}, false},
      {"no balls", {{0, 0}, {0, 0}}, false},
      {"tube with no slots", {{1}, {}}, false},
      {"colour too many for any tube", {{1, 1, 1}, {1, 0, 0}}, false},
      {"colour value out of range", {{99, 0}}, false},
      {"mixed capacities that fit", {{0, 0, 1, 1}, {1, 1}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The check returns its complaint as text, which is printed when the verdict is not the
    // expected one.
    EXPECT_EQ(CheckLevel(c.tubes).empty(), c.ok) << CheckLevel(c.tubes);
  }
  EXPECT_FALSE(CheckLevel(std::vector<std::vector<int>>(200, {0, 0, 0, 1})).empty());
  // A level already won has nothing to play, though the solver may still be asked about it.
  const std::vector<std::vector<int>> won = {{1, 1}, {0, 0}};
  EXPECT_TRUE(CheckLevel(won).empty());
  EXPECT_FALSE(CheckPlayableLevel(won).empty());
  EXPECT_TRUE(CheckPlayableLevel({{0, 1, 2}, {2, 1, 1}, {0, 0, 2}}).empty());
}

TEST(LevelCheck, ReplaysASolution) {
  // Level 1 style: pouring tube 1 into tube 0 wins.
  const std::vector<std::vector<int>> level = {{0, 0, 1, 1}, {0, 0, 1, 1}};
  // Tube 1 gives its two balls to the two free slots of tube 0, which gathers all four.
  EXPECT_EQ(CheckSolution(level, {{1, 0}}), "");
  EXPECT_NE(CheckSolution(level, {}), "");
  EXPECT_NE(CheckSolution(level, {{1, 0}, {0, 1}}), "") << "pours past the win";
  // Tube 1 is empty, so the very first pour is refused and the replay fails.
  EXPECT_NE(CheckSolution({{0, 1, 2}, {0, 0, 0}}, {{1, 0}}), "") << "refused pour";
}
