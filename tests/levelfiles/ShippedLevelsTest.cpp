// The level files that ship with the game, read through the level sources.
#include <gtest/gtest.h>

#include <set>

#include "LevelFixture.h"
#include "levelfiles/DailyChallengeLevelMgr.h"
#include "levelfiles/LevelMgr.h"
#include "levelfiles/SpecifiedLevelMgr.h"
#include "state/ConfigMgr.h"

namespace {

class ShippedLevelsTest : public LevelFilesTest {
 protected:
  void SetUp() override {
    LevelFilesTest::SetUp();
    eng::Resources::SetRoot(VIALYN_DATA_DIR);
    if (!eng::Resources::Exists(LevelMgr::kDefaultPath)) GTEST_SKIP() << "no shipped normal map";
  }
};

bool Playable(const LevelData& d) { return !d.Empty() && !d.puzzle_id.empty(); }

// The built-in announcements name the shipped maps: a first run fetches nothing and never swaps
// the shipped map for an older one.
TEST_F(ShippedLevelsTest, TheBuiltInAnnouncementsNameTheShippedMaps) {
  LevelMgr::Instance().Init();
  SpecifiedLevelMgr::Instance().Init();
  EXPECT_EQ(ConfigMgr::MapDesc().update_at, LevelMgr::Instance().DefaultMap().update_at);
  EXPECT_EQ(ConfigMgr::SpecifiedMapDesc().update_at, SpecifiedLevelMgr::Instance().DefaultMap().update_at);
  LevelMgr::Instance().CheckUpdate();
  SpecifiedLevelMgr::Instance().CheckUpdate();
  EXPECT_TRUE(requests_.empty());
}

TEST_F(ShippedLevelsTest, EveryNormalLevelFrom1To1200ResolvesToALevelOfItsStage) {
  auto& mgr = LevelMgr::Instance();
  mgr.Init();
  ASSERT_FALSE(mgr.DefaultMap().stages.empty());
  std::set<std::string> ids;
  for (int level = 1; level <= 1200; ++level) {
    const LevelData d = mgr.GetLevel(level);
    ASSERT_TRUE(Playable(d)) << "level " << level;
    ids.insert(d.puzzle_id);
  }
  // The map's stage files really hold as many levels as the map says, and they are distinct.
  long long total = 0;
  for (const auto& s : mgr.DefaultMap().stages) total += s.level_count;
  EXPECT_EQ(static_cast<long long>(ids.size()), std::min<long long>(total, 1200));
  EXPECT_TRUE(requests_.empty());
}

TEST_F(ShippedLevelsTest, SpecialAndDailyMapsLoad) {
  auto& special = SpecifiedLevelMgr::Instance();
  special.Init();
  ASSERT_GT(special.LevelCount(), 0);
  for (int level = 1; level <= special.LevelCount(); ++level) ASSERT_TRUE(Playable(special.GetLevel(level))) << level;

  auto& daily = DailyChallengeLevelMgr::Instance();
  for (int year : {2025, 2026})
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day)
        ASSERT_TRUE(Playable(daily.GetLevelByDate(DateTime(year, month, day)))) << year << "-" << month << "-" << day;
}

// The shipped stage files are in the plain form, so a start reads its stage without the general
// parser, and to the same levels.
TEST_F(ShippedLevelsTest, ShippedStagesAreReadInThePlainFormToTheSameLevels) {
  auto& normal = LevelMgr::Instance();
  auto& special = SpecifiedLevelMgr::Instance();
  normal.Init();
  special.Init();
  int stages = 0;
  for (const MapData* map : {&normal.DefaultMap(), &special.DefaultMap()})
    for (const auto& desc : map->stages) {
      const auto text = eng::Resources::LoadText(desc.url);
      ASSERT_TRUE(text) << desc.url;
      StageData plain;
      ASSERT_TRUE(levelfiles::ReadPlainStage(*text, plain)) << desc.url;
      EXPECT_EQ(plain, nlohmann::json::parse(*text).get<StageData>()) << desc.url;
      ++stages;
    }
  EXPECT_GE(stages, 2);
}

}  // namespace
