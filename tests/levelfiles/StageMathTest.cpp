#include <gtest/gtest.h>

#include "levelfiles/StageMath.h"

namespace {

MapData MapOf(std::initializer_list<int> counts) {
  MapData m;
  m.update_at = "1";
  int i = 0;
  for (int c : counts) m.stages.push_back({"s" + std::to_string(i++), c, ""});
  return m;
}

struct Case {
  int level;
  int stage;
  int entry;
};

TEST(StageArithmetic, StagesOf20_30_50PlaceLevelsAndRepeatTheLastStage) {
  const MapData map = MapOf({20, 30, 50});
  const Case cases[] = {
      {1, 0, 0},   {20, 0, 19}, {21, 1, 0},  {50, 1, 29}, {51, 2, 0},
      {100, 2, 49},  // last level of the map proper
      {101, 2, 1}, {149, 2, 49}, {150, 2, 0}, {151, 2, 1}, {200, 2, 0}, {1000, 2, 0}, {1001, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    auto p = ComputeStage(map, c.level);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->index, c.stage);
    EXPECT_EQ(p->Entry(c.level), c.entry);
    EXPECT_TRUE(p->Serves(c.level));
  }
}

TEST(StageArithmetic, RepeatPastALastStageOfTenCyclesItsEntries) {
  const MapData map = MapOf({490, 10});  // T = 500
  const Case cases[] = {{500, 1, 9}, {501, 1, 1}, {509, 1, 9}, {510, 1, 0}, {511, 1, 1}, {519, 1, 9}, {520, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    auto p = ComputeStage(map, c.level);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->index, c.stage);
    EXPECT_EQ(p->Entry(c.level), c.entry);
  }
}

// A player going on level by level past the end is always served an entry inside the stage, and
// each position's range covers exactly the levels that resolve to it.
TEST(StageArithmetic, PlayingOnPastTheEndNeverLeavesTheStage) {
  const MapData map = MapOf({20, 30, 50});
  for (int level = 1; level <= 400; ++level) {
    auto p = ComputeStage(map, level);
    ASSERT_TRUE(p) << level;
    const int entry = p->Entry(level);
    ASSERT_GE(entry, 0) << level;
    ASSERT_LT(entry, map.stages[p->index].level_count) << level;
    for (int other = p->firstServed; other <= p->endLevel; ++other) {
      auto q = ComputeStage(map, other);
      ASSERT_EQ(q->startLevel, p->startLevel) << level << " vs " << other;
    }
  }
  // The first lap's range starts at the map's last level, which it must not claim.
  auto lap = ComputeStage(map, 101);
  EXPECT_EQ(lap->startLevel, 100);
  EXPECT_FALSE(lap->Serves(100));
}

TEST(StageArithmetic, MapsThatCannotPlaceALevelGiveNothing) {
  EXPECT_FALSE(ComputeStage(MapOf({}), 1));
  EXPECT_FALSE(ComputeStage(MapOf({10}), 0));
  EXPECT_FALSE(ComputeStage(MapOf({10, 0}), 11));  // repeat over a stage without levels
  ASSERT_TRUE(ComputeStage(MapOf({10, 0}), 10));
}

}  // namespace
