/*
 * Checks how a calendar date is turned into a daily level. The fixture writes a map and one stage
 * each for odd and even years, with puzzle ids that name the stage and the index, so an expected
 * id shows both choices at once.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "levelfiles/DailyChallengeLevelMgr.h"

namespace {

class DailyChallengeLevelTest : public LevelFilesTest {
 protected:
  void SetUp() override {
    LevelFilesTest::SetUp();
    // 420 levels are twelve month blocks of 35 entries.
    MapData map{"1", {{"odd", 420, "DailyChallenge/odd"}, {"even", 420, "DailyChallenge/even"}}};
    WriteResource("DailyChallenge/mapdata", Dump(map));
    WriteResource("DailyChallenge/odd", Dump(MakeStage("odd", 420, "odd")));
    WriteResource("DailyChallenge/even", Dump(MakeStage("even", 420, "even")));
  }
  std::string Puzzle(int y, int m, int d) {
    return DailyChallengeLevelMgr::Instance().GetLevelByDate(DateTime(y, m, d)).puzzle_id;
  }
};

// The index is (month - 1) * 35 + day - 1: 3 March gives 70 + 2 = 72.
TEST_F(DailyChallengeLevelTest, EachDatePlaysItsMonthBlockOfTheYearParityStage) {
  EXPECT_EQ(Puzzle(2025, 3, 3), "odd-72");
  EXPECT_EQ(Puzzle(2026, 1, 1), "even-0");
  EXPECT_EQ(Puzzle(2026, 1, 31), "even-30");
  EXPECT_EQ(Puzzle(2026, 2, 1), "even-35");
  EXPECT_EQ(Puzzle(2027, 12, 31), "odd-415");
  // Switching back and forth between parities reloads the right stage each time.
  EXPECT_EQ(Puzzle(2024, 3, 3), "even-72");
  EXPECT_EQ(Puzzle(2025, 3, 3), "odd-72");
  EXPECT_FALSE(DailyChallengeLevelMgr::Instance().IsDoubleYear());
}

TEST_F(DailyChallengeLevelTest, AShortOrMissingDailyStageGivesAnEmptyLevelWithALogLine) {
  WriteResource("DailyChallenge/even", Dump(MakeStage("even", 40, "even")));
  EXPECT_EQ(Puzzle(2026, 1, 2), "even-1");
  // 10 February needs entry 35 + 9 = 44, beyond the 40 present.
  EXPECT_TRUE(DailyChallengeLevelMgr::Instance().GetLevelByDate(DateTime(2026, 2, 10)).Empty());
  EXPECT_TRUE(Logged("no entry 44"));
  fs::remove(res() / "DailyChallenge" / "odd.json");
  EXPECT_TRUE(DailyChallengeLevelMgr::Instance().GetLevelByDate(DateTime(2025, 1, 1)).Empty());
}

}  // namespace
