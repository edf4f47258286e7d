// The arithmetic behind the level result screens.
#include <gtest/gtest.h>

#include "ui/results/LevelResultRules.h"

namespace {

using namespace LevelResultRules;

TEST(LevelCoinsPointer, SwingsEdgeToEdgeAndPaysByBand) {
  // The pointer crosses from -390 to 390 in 0.8 and needs another 0.8 to return.
  EXPECT_FLOAT_EQ(PointerX(0.0), -390.f);
  EXPECT_NEAR(PointerX(0.4), 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(PointerX(0.8), 390.f);
  EXPECT_NEAR(PointerX(1.2), 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(PointerX(1.6), -390.f);
  struct Case {
    float x;
    int multiplier;
  };
  // The side does not matter, and a limit belongs to the inner band: 75 and -75 still pay 5, 195
  // pays 4.
  for (const Case c : {Case{0, 5}, Case{75, 5}, Case{-75, 5}, Case{75.5f, 4}, Case{195, 4}, Case{-196, 3},
                       Case{298, 3}, Case{299, 2}, Case{-390, 2}})
    EXPECT_EQ(MultiplierAt(c.x), c.multiplier) << c.x;
}

TEST(BombContinue, CostsRiseByFiftyUpTo250) {
  // 150 + 50 * c, held at 250 from c = 2 on.
  const int want[] = {150, 200, 250, 250, 250};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(BombContinueCost(c), want[c]) << c;
}

TEST(BombLevel, OffsetZeroMeansOnlyTheStartOffsetMinusOneMeansEveryLevel) {
  struct Case {
    int start, offset, n;
    bool bomb;
  };
  // With a positive offset the steps count in both directions from start: start 10 and offset 5
  // include level 5.
  for (const Case c : {Case{5, 5, 5, true}, Case{5, 5, 10, true}, Case{5, 5, 7, false}, Case{10, 5, 5, true},
                       Case{5, 0, 5, true}, Case{5, 0, 6, false}, Case{5, -1, 7, true}, Case{5, -3, 11, true}}) {
    BoomConfig config;
    config.enable = true;
    config.start = c.start;
    config.offset = c.offset;
    EXPECT_EQ(IsBoomLevel(config, c.n), c.bomb) << c.start << " " << c.offset << " " << c.n;
  }
}

TEST(ThemeProgress, FillsFromTheLevelUpTo200AndFromThePreviousUnlockAfterIt) {
  // The last argument decides whether the level itself counts as done: (5 - 1) / 10 = 0.4 without
  // it, 5 / 10 = 0.5 with it. After an unlock at 200, level 250 gives (250 - 200) / (300 - 200) =
  // 0.5.
  EXPECT_FLOAT_EQ(ThemeFill(5, 10, 0, false), 0.4f);
  EXPECT_FLOAT_EQ(ThemeFill(5, 10, 0, true), 0.5f);
  EXPECT_FLOAT_EQ(ThemeFill(201, 300, 200, false), 0.f);
  EXPECT_FLOAT_EQ(ThemeFill(250, 300, 200, true), 0.5f);
  EXPECT_FLOAT_EQ(ThemeFill(250, 200, 200, true), 1.f);  // no span left: full, not a division by zero
}

TEST(SuccessTitle, BigBoardsHaveTheirOwnTitles) {
  // The longer list starts at exactly 10.
  EXPECT_EQ(SuccessTitleKeys(9).size(), 5u);
  EXPECT_EQ(SuccessTitleKeys(10).size(), 9u);
  EXPECT_EQ(SuccessTitleKeys(10)[1], "70038");
}

}  // namespace
