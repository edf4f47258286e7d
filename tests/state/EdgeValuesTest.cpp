// Stored and remote values at the edges of their range: they saturate or take the field's error path,
// never wrap.
#include <limits>
#include <nlohmann/json.hpp>

#include "state/storage/StorageTool.h"
#include "state/storage/UserData.h"
#include "tests/state/StateFixture.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class EdgeValuesTest : public StateFixture {
 protected:
  GData& G() { return GData::Instance(); }
  // A returning player whose record holds `members` over a fresh record's values.
  void StorePlayer(const nlohmann::json& members) {
    auto j = nlohmann::json::parse(StorageTool::ToJsonText(UserData::CreateNew()));
    j["MergeTubeData"] = true;
    j.update(members);
    StorageTool::SetString("UserData_RELEASE", j.dump());
  }
};

TEST_F(EdgeValuesTest, StoredCountersAtTheTopOfTheRangeStayThere) {
  SetClock(2024, 3, 10, 12, 0);
  StorePlayer({{"GapDays", kMax},
               {"Coins", kMax},
               {"NonIapCoin", kMax},
               {"LevelCoinIndex", kMax},
               {"LevelCoinProgress", kMax},
               {"PlayFortuneWheelTimer", kMax},
               {"FortuneWheelCount", kMin}});
  G().InitLocalData(true);
  EXPECT_EQ(G().GapDays(), kMax);  // a new day counted at the start

  G().AddCoins(5, GetRewardType::LevelSuccess);
  EXPECT_EQ(G().Coins(), kMax);
  EXPECT_EQ(G().NonIapCoins(), kMax);
  EXPECT_TRUE(G().UseCoins(kMax));
  EXPECT_EQ(G().Coins(), 0);

  G().AddCoinProgress();  // moves to the next entry of the win table, wrapping to the second
  UserData stored;
  ASSERT_TRUE(StorageTool::LoadClassFromPlayerPrefs("UserData", stored));
  EXPECT_EQ(stored.LevelCoinIndex, 1);
  EXPECT_EQ(stored.LevelCoinProgress, 1);

  EXPECT_EQ(G().FortuneWheelFreeCount(), kMin);
  EXPECT_FALSE(G().ReduceFortuneWheel());

  G().AddUndo(kMax, GetRewardType::Free, "");
  G().AddTube(kMax, GetRewardType::Free, "");
  EXPECT_EQ(G().UndoNumber(), kMax);
  EXPECT_EQ(G().TubeCount(), kMax);
}

TEST_F(EdgeValuesTest, TheLastLevelOfTheRangeIsReplayedNotWrappedToLevelOne) {
  G().InitLocalData(true);
  G().SetNormalLevel(kMax);
  G().EnterNextLevel();
  EXPECT_EQ(G().NormalLevel(), kMax);
  GData::ResetForTests();
  EXPECT_EQ(GData::Instance().NormalLevel(), kMax);
}

TEST_F(EdgeValuesTest, RemoteNumbersPastTheirFieldTakeTheDefaultAndSumsSaturate) {
  G().InitLocalData(true);
  G().SpecifiedLevelCount = []() { return 100; };
  auto& remote = ZelkoSDK::Runtime().remote;

  // The special-level formula with the lowest start: computed wide, clamped to the int range.
  remote.SetOverride("specified_level_config", R"({"enable":true,"start":-2147483648,"offset":1})");
  G().SetNormalLevel(5);
  EXPECT_EQ(G().SpecifiedLevel(), kMax);
  EXPECT_FALSE(G().IsEnterSpecifiedLevel());

  remote.SetOverride("luckyspin_config", R"({"enable":true,"times":[2147483647,1]})");
  EXPECT_EQ(ConfigMgr::FortuneWheelConfig().Count(), kMax);

  // Not whole, or out of the int range: the default record and a line naming the key.
  for (const char* text : {R"({"enable":true,"start":5,"offset":1e10})", R"({"enable":true,"start":5,"offset":2.5})",
                           R"({"enable":true,"start":4294967301,"offset":5})"}) {
    engineLines.clear();
    remote.SetOverride("specified_level_config", text);
    const auto c = ConfigMgr::SpecifiedLevelConfig();
    EXPECT_EQ(c.start, 5) << text;
    EXPECT_EQ(c.offset, 5) << text;
    EXPECT_TRUE(EngineLogHas("\"specified_level_config\"")) << text;
  }
  remote.SetOverride("luckyspin_config", R"({"enable":true,"times":[1e10,1]})");
  EXPECT_EQ(ConfigMgr::FortuneWheelConfig().Count(), 4);

  // Nested far deeper than any real text: refused with a short line.
  engineLines.clear();
  remote.SetOverride("music_config", std::string(100000, '[') + std::string(100000, ']'));
  EXPECT_FALSE(ConfigMgr::MusicConfig().enable);
  ASSERT_TRUE(EngineLogHas("\"music_config\""));
  for (const auto& l : engineLines) EXPECT_LT(l.size(), 400u);
}

}  // namespace
