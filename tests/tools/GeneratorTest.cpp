/*
 * Calls the level generator with fixed seeds and replays each stored solution through the rules
 * check. Normal levels must grow harder on average from stage to stage, while special ones must be
 * solvable within their pour budget.
 */
#include <gtest/gtest.h>

#include "rules/LevelCheck.h"
#include "tools/Generator.h"

using namespace levels;

TEST(Generator, NormalLevelsGetHarderStageByStageAndStartWithTheGuidedOnes) {
  GenerateOptions o;
  o.seed = 3;
  o.count = 240;
  o.stageSize = 40;
  const LevelSet set = GenerateNormal(o);
  ASSERT_EQ(set.stages.size(), 6u);
  ASSERT_EQ(set.difficulty.size(), 240u);
  const Level& first = set.stages[0].levels[0];
  EXPECT_EQ(first.tubes.size(), 2u);
  EXPECT_EQ(first.steps, (std::vector<rules::Move>{{1, 0}}));
  EXPECT_LE(set.stages[0].levels[1].steps.size(), 4u);
  EXPECT_LE(set.stages[0].levels[2].steps.size(), 6u);
  double previous = 0;
  for (std::size_t s = 0; s < set.stages.size(); ++s) {
    double score = 0;
    // Difficulty is one flat list over all stages: level 5 of stage 2 sits at 2 * 40 + 5 = 85.
    for (std::size_t i = 0; i < 40; ++i) score += set.difficulty[s * 40 + i].score;
    // Averages are compared, so single levels may dip. Starting from 0 also makes the first
    // stage's average positive.
    EXPECT_GT(score / 40, previous) << "stage " << s;
    previous = score / 40;
    for (const Level& l : set.stages[s].levels) {
      ASSERT_EQ(rules::CheckSolution(l.tubes, l.steps), "") << l.puzzleId;
    }
  }
}

TEST(Generator, SpecialLevelsFitTheirBombBudget) {
  GenerateOptions o;
  o.seed = 4;
  o.count = 30;
  const LevelSet set = GenerateSpecified(o);
  int n = 0;
  for (const Stage& st : set.stages)
    for (const Level& l : st.levels) {
      // The count runs on across stages and starts at 1, since it serves as the level number the
      // budget is worked out from.
      ++n;
      const rules::Board b = rules::Board::FromLevel(l.tubes);
      const int capacity = static_cast<int>(l.tubes.front().size());
      EXPECT_TRUE(capacity == 6 || capacity == 8);
      const int budget = DefaultBombBudget(n, b.ColourKinds(), capacity);
      ASSERT_GT(budget, 0) << l.puzzleId;
      // The stored solution shows that the level can be finished before the bombs run out.
      EXPECT_LE(static_cast<int>(l.steps.size()), budget) << l.puzzleId;
      EXPECT_EQ(rules::CheckSolution(l.tubes, l.steps), "") << l.puzzleId;
    }
  EXPECT_EQ(n, 30);
}
