/*
 * Drives the player state through its public calls and checks the getters, the preference store,
 * the raised events and the currency records. InitLocalData loads or creates the record and has to
 * come before calls that change it; the last test shows what saving without it does. Restart()
 * drops the in-memory state but keeps the store, which is how returning players are played out.
 * Time comes from the fixture's clock, and remote values from overrides that have to be set again
 * after a restart.
 */
#include <nlohmann/json.hpp>

#include "core/GEvent.h"
#include "state/storage/StorageTool.h"
#include "state/storage/UserData.h"
#include "tests/state/StateFixture.h"

class GDataTest : public StateFixture {
 protected:
  // Looked up on every call, so tests can keep using G() after Restart() has dropped the previous
  // instance.
  GData& G() { return GData::Instance(); }
  int newDayEvents = 0;
  // Call it before InitLocalData to count the event raised during loading. Restart() resets the
  // event manager, so the listener would have to be added again after one.
  void ListenNewDay() {
    EventMgr::Add(GEvent::GE_NewDay, this, [this]() { ++newDayEvents; });
  }
  // Keeps the order of the recent records, so back() is the latest currency record.
  std::vector<zelko::AnalyticsRecord> Currency() {
    std::vector<zelko::AnalyticsRecord> out;
    for (auto& r : ZelkoSDK::Runtime().analytics.Recent())
      if (r.kind == "currency") out.push_back(r);
    return out;
  }
};

TEST_F(GDataTest, ANewPlayerStartsWithTheNewPlayerGrantsAndBothRecordsOnDisk) {
  SetClock(2024, 3, 10, 12, 0);
  ListenNewDay();
  G().InitLocalData();
  EXPECT_EQ(G().Coins(), 0);
  EXPECT_EQ(G().UndoNumber(), 5);
  EXPECT_EQ(G().TubeCount(), 2);
  EXPECT_EQ(G().FreeAddTubeNum(), 2);
  EXPECT_EQ(StorageTool::GetInt("UndoTag"), 1);
  EXPECT_TRUE(G().UndoTag());
  EXPECT_EQ(G().GapDays(), 1);
  EXPECT_EQ(G().NormalLevel(), 1);
  EXPECT_EQ(G().Level(), 1);
  EXPECT_TRUE(G().IsNewUser());
  EXPECT_EQ(newDayEvents, 1);
  EXPECT_EQ(G().FortuneWheelCount(), 4);
  EXPECT_TRUE(G().NeedHintFortuneWheel());
  EXPECT_TRUE(CalculagraphHelper::Instance().Has("UpdatePlayDay"));

  EXPECT_FALSE(StorageTool::GetString("UserData_RELEASE").empty());
  EXPECT_FALSE(StorageTool::GetString("LocalSetting_RELEASE").empty());
  EXPECT_TRUE(G().Sound());
  EXPECT_FALSE(G().Music());

  // The free grants are reported as earn records.
  auto cur = Currency();
  ASSERT_EQ(cur.size(), 2u);
  EXPECT_EQ(cur[0].params["virtual_currency_name"], "undo");
  EXPECT_EQ(cur[0].params["value"], 5);
  EXPECT_EQ(cur[0].params["scene"], "new_free");
  EXPECT_EQ(cur[0].params["item_name"], "first_open");
  EXPECT_EQ(cur[1].params["virtual_currency_name"], "add_tube");
  EXPECT_EQ(cur[1].params["level_name"], "main_1");

  // The interval item brings the next local day without a restart.
  SetClock(2024, 3, 11, 0, 1);
  // One second of update time is enough for the item to run and notice that the date has changed.
  CalculagraphHelper::Instance().Update(1.0);
  EXPECT_EQ(newDayEvents, 2);
}

TEST_F(GDataTest, DaysPlayedFollowTheUtcDateNotTheLocalOne) {
  setenv("TZ", "PST8", 1);  // UTC-8 all year
  tzset();
  struct Start {
    int day, hour, minute;
    int gapDays;
  } starts[] = {
      {31, 23, 30, 1},  // local 15:30 on the 31st
      {31, 23, 50, 1},  // same UTC day
      {32, 0, 10, 2},   // 1 Feb UTC, still the 31st locally
  };
  for (auto& s : starts) {
    // Day 32 is the table's mark for 1 February, since its rows carry no month.
    if (s.day == 32) SetClock(2024, 2, 1, s.hour, s.minute);
    else SetClock(2024, 1, s.day, s.hour, s.minute);
    // The store survives, so the day count builds up from row to row: 1, 1, 2. Counting by local
    // date would leave the last row at 1.
    Restart();
    G().InitLocalData(true);
    EXPECT_EQ(G().GapDays(), s.gapDays) << s.day << " " << s.hour << ":" << s.minute;
  }
}

TEST_F(GDataTest, TheFortuneWheelDayComesOncePerLocalDate) {
  setenv("TZ", "PST8", 1);
  tzset();
  SetClock(2024, 1, 31, 12, 0);  // 04:00 local
  ListenNewDay();
  G().InitLocalData();
  EXPECT_EQ(newDayEvents, 1);
  // One spin is used up so that a wrong refill within the same day would show as 4 instead of 3.
  ASSERT_TRUE(G().ReduceFortuneWheel());
  G().UpdatePlayDay();
  EXPECT_EQ(newDayEvents, 1);
  EXPECT_EQ(G().FortuneWheelCount(), 3);
  // In UTC it is already 1 February, so a check on the UTC date would raise the event too early
  // here.
  SetClock(2024, 2, 1, 7, 59);  // 23:59 local: same local date
  G().UpdatePlayDay();
  EXPECT_EQ(newDayEvents, 1);
  SetClock(2024, 2, 1, 8, 0);  // local midnight
  G().UpdatePlayDay();
  EXPECT_EQ(newDayEvents, 2);
  EXPECT_EQ(G().FortuneWheelCount(), 4);
}

TEST_F(GDataTest, SpecialLevelsFollowTheNormalLevelAndAreOfferedOnceEach) {
  G().InitLocalData(true);
  // The number of special levels comes from a replaceable function; 100 is high enough not to
  // limit the offers below.
  G().SpecifiedLevelCount = []() { return 100; };
  // With start 5 and offset 5 the special level is (normal - 6) / 5 + 1 in whole numbers: 10 gives
  // 4 / 5 + 1 = 1, and 11 gives 5 / 5 + 1 = 2.
  struct {
    int normal, special;
  } table[] = {{6, 1}, {10, 1}, {11, 2}, {15, 2}, {16, 3}};
  for (auto& c : table) {
    G().SetNormalLevel(c.normal);
    EXPECT_EQ(G().SpecifiedLevel(), c.special) << c.normal;
  }
  std::vector<int> offered;
  for (int level = 1; level <= 17; ++level) {
    G().SetNormalLevel(level);
    // Asking has a side effect: a true answer marks the special level as offered, so the second
    // call at the same level must say false. Levels 7 to 10 still map to special level 1 and stay
    // silent for that reason.
    if (G().IsEnterSpecifiedLevel()) offered.push_back(level);
    EXPECT_FALSE(G().IsEnterSpecifiedLevel()) << "offered twice at " << level;
  }
  EXPECT_EQ(offered, (std::vector<int>{6, 11, 16}));

  // The special source holds too few levels: no offer (level 21 wants special level 4).
  G().SetNormalLevel(21);
  G().SpecifiedLevelCount = []() { return 3; };
  EXPECT_FALSE(G().IsEnterSpecifiedLevel());

  // In Specified mode the level is derived: moving on changes nothing.
  GData::ChangeGameModeWithoutEvent(E_GameMode::Specified);
  G().SetNormalLevel(12);
  G().EnterNextLevel();
  EXPECT_EQ(G().NormalLevel(), 12);
  // Level() now returns the special level derived from normal level 12: 6 / 5 + 1 = 2.
  EXPECT_EQ(G().Level(), 2);
}

TEST_F(GDataTest, ASpecialLevelOffsetBelowOneOffersNothingAndSaysWhy) {
  G().InitLocalData(true);
  G().SpecifiedLevelCount = []() { return 100; };
  // The offset is the divisor of the special-level formula, so zero has to be caught before the
  // division.
  ZelkoSDK::Runtime().remote.SetOverride("specified_level_config", R"({"enable":true,"start":5,"offset":0})");
  G().SetNormalLevel(11);
  EXPECT_FALSE(G().IsEnterSpecifiedLevel());
  EXPECT_TRUE(EngineLogHas("offset 0 is below 1"));
  // Special levels count from 1, so 0 stands for none.
  EXPECT_EQ(G().SpecifiedLevel(), 0);
}

TEST_F(GDataTest, ModeChangesRaiseTheirEventAsDocumented) {
  std::vector<E_GameMode> seen;
  EventMgr::Add(GEvent::OnChangeGameMode, this, [&seen](E_GameMode m) { seen.push_back(m); });
  GData::SetMode(E_GameMode::Normal);            // always raises
  GData::ChangeGameMode(E_GameMode::Normal);     // same mode: nothing
  GData::ChangeGameMode(E_GameMode::Boom);       // raises
  GData::ChangeGameModeWithoutEvent(E_GameMode::Normal);
  // Four calls, two events: the repeated mode and the silent change leave no entry, though the
  // silent one does change the mode.
  EXPECT_EQ(seen, (std::vector<E_GameMode>{E_GameMode::Normal, E_GameMode::Boom}));
  EXPECT_EQ(GData::Mode(), E_GameMode::Normal);
}

TEST_F(GDataTest, CoinsAndWheelSpinsAreSpentOnlyWhenThereAreEnough) {
  G().InitLocalData(true);
  G().AddCoins(9, GetRewardType::UseCoin);
  // Nine coins can't pay ten; the refusal must leave the balance whole, with no partial spend.
  EXPECT_FALSE(G().UseCoins(10));
  EXPECT_EQ(G().Coins(), 9);
  EXPECT_TRUE(G().UseCoins(9));
  EXPECT_EQ(G().Coins(), 0);

  while (G().FortuneWheelCount() > 1) ASSERT_TRUE(G().ReduceFortuneWheel());
  EXPECT_TRUE(G().ReduceFortuneWheel());
  EXPECT_EQ(G().FortuneWheelCount(), 0);
  EXPECT_FALSE(G().ReduceFortuneWheel());
  // The four successful spins are counted, three in the loop and one after it; the refused one
  // isn't.
  EXPECT_EQ(G().PlayFortuneWheelTimer(), 4);
}

TEST_F(GDataTest, EachRewardKindWritesItsCurrencyRecord) {
  G().InitLocalData(true);
  // Coin rows check the scene that AddCoins derives from the reward kind, while booster rows pass
  // their scene in. The last column tells whether the non-IAP coin total grows.
  struct Case {
    GetRewardType reward;
    bool booster;
    const char* category;
    const char* item;
    const char* scene;
    bool nonIap;
  } table[] = {
      {GetRewardType::LevelSuccess, false, "reward", "level", "levelend", true},
      {GetRewardType::WatchAD, false, "reward", "ads", "skin", true},
      {GetRewardType::Free, false, "reward", "first_open", "new_free", true},
      {GetRewardType::Fortune, false, "igb", "lottery", "spin", true},
      {GetRewardType::LuckyCoin, false, "reward", "level", "ingame", true},
      {GetRewardType::UseCoin, true, "igb", "undo", "buy_undo", false},
      {GetRewardType::WatchAD, true, "reward", "ads", "booster", false},
  };
  for (auto& c : table) {
    int nonIap = G().NonIapCoins();
    size_t before = Currency().size();
    if (c.booster) G().AddUndo(2, c.reward, c.scene);
    else G().AddCoins(10, c.reward);
    auto cur = Currency();
    // Exactly one record per grant; fatal, because back() is read next.
    ASSERT_EQ(cur.size(), before + 1) << c.scene;
    auto& p = cur.back().params;
    // Undo bought with coins is recorded under the currency "coin", with undo as the item; undo
    // earned from an ad is recorded as "undo" itself.
    EXPECT_EQ(p["virtual_currency_name"], c.booster ? (c.reward == GetRewardType::UseCoin ? "coin" : "undo") : "coin");
    EXPECT_EQ(p["category"], c.category) << c.scene;
    EXPECT_EQ(p["item_name"], c.item) << c.scene;
    EXPECT_EQ(p["scene"], c.scene);
    EXPECT_EQ(p["level_name"], "main_1");
    EXPECT_EQ(G().NonIapCoins(), nonIap + (c.nonIap ? 10 : 0)) << c.scene;
  }
  G().ReduceUndo(1);
  auto spend = Currency().back();
  EXPECT_EQ(spend.name, "spend_virtual_currency");
  // The balance in a spend record is what remains after the reduction.
  EXPECT_EQ(spend.params["balance"], G().UndoNumber());
  EXPECT_EQ(spend.params["scene"], "ingame");
}

TEST_F(GDataTest, ExtraTubesUseTheFreeUsesFirstAndOldRecordsMergeThemOnce) {
  G().InitLocalData(true);
  // A new player's two tubes are both free ones, so a single use lowers both numbers from 2 to 1.
  G().UseTube(1);
  EXPECT_EQ(G().FreeAddTubeNum(), 1);
  EXPECT_EQ(G().TubeCount(), 1);

  // An older installation: one free use taken, no merge flag in its record.
  eng::PrefStore::Get().ResetForTests();
  // Written after the store is emptied and before Restart(), so that the next InitLocalData finds
  // only the old installation's values.
  StorageTool::SetInt("use_free_add_tube", 1);
  StorageTool::SetString("UserData_RELEASE", R"({"Coins":30,"GapDays":4})");
  // The second pass shows that the merge is remembered in the store: the tube count stays at 1
  // instead of being merged again.
  for (int start = 0; start < 2; ++start) {
    Restart();
    G().InitLocalData(true);
    EXPECT_EQ(G().TubeCount(), 1) << "start " << start;
    EXPECT_EQ(G().Coins(), 30);
  }
}

TEST_F(GDataTest, ThemesInUseKeepOneIdPerKind) {
  G().InitLocalData(true);
  G().ChangeCurrentTheme(ThemeType::Conduit, "TUBE_1");
  G().ChangeCurrentTheme(ThemeType::Background, "THEME_1");
  G().ChangeCurrentTheme(ThemeType::Color, "BALL_1");
  EXPECT_EQ(G().CurrentThemeList(), (std::vector<std::string>{"TUBE_1", "THEME_1", "BALL_1"}));
  G().ChangeCurrentTheme(ThemeType::Background, "THEME_4");
  // The replaced kind moves to the end of the list, so an entry's position says nothing about its
  // kind.
  EXPECT_EQ(G().CurrentThemeList(), (std::vector<std::string>{"TUBE_1", "BALL_1", "THEME_4"}));
  G().ChangeCurrentTheme(ThemeType::Color, "BALL_2");
  EXPECT_EQ(G().CurrentThemeList(), (std::vector<std::string>{"TUBE_1", "THEME_4", "BALL_2"}));
  G().AddUnlockTheme("BALL_2");
  // Unlocking the same theme twice must leave a single entry.
  G().AddUnlockTheme("BALL_2");
  EXPECT_EQ(G().UnlockThmeList().size(), 1u);
}

TEST_F(GDataTest, LevelCoinsCycleRestartsOnTheSecondEntry) {
  G().InitLocalData(true);
  ZelkoSDK::Runtime().remote.SetOverride("getcoins_config", R"({"enable":true,"startlevel":3,"wintimes":[4,6]})");
  std::vector<bool> full;
  // The call returns true on the win that fills the current reward.
  for (int win = 1; win <= 11; ++win) full.push_back(G().AddCoinProgress());
  // 4th win fills the first reward, the 10th (6 more) the second.
  std::vector<bool> expect(11, false);
  expect[3] = expect[9] = true;
  EXPECT_EQ(full, expect);
  // After the last entry the cycle goes back to the second one, so 6 wins are needed again and the
  // opening 4 is never reused.
  EXPECT_EQ(G().LevelCoinsNeedWinTimes(), 6);

  // A table of one entry keeps applying its only entry.
  ZelkoSDK::Runtime().remote.SetOverride("getcoins_config", R"({"enable":true,"wintimes":[2]})");
  Restart();
  eng::PrefStore::Get().ResetForTests();
  // Restart() has reset the SDK that holds the overrides, so the table is set again before
  // loading.
  ZelkoSDK::Runtime().remote.SetOverride("getcoins_config", R"({"enable":true,"wintimes":[2]})");
  G().InitLocalData(true);
  // Seven wins fill a two-win reward three times, enough to show that the index stays inside a
  // table with no second entry to return to.
  for (int win = 0; win < 7; ++win) G().AddCoinProgress();
  EXPECT_EQ(G().LevelCoinsNeedWinTimes(), 2);
}

TEST_F(GDataTest, LuckyCoinStateBelongsToTheLevelInPlay) {
  G().InitLocalData(true);
  G().SetNormalLevel(12);
  EXPECT_FALSE(G().IsLuckyCoinCurLevel());
  G().SetLucyCoinData(true);
  // The state is stored as the level number and the flag in one text, so a stored value stops
  // matching once the player moves to another level.
  EXPECT_EQ(G().CurNormalPlayLevel(), "12-True");
  EXPECT_TRUE(G().IsLuckyCoinCurLevel());
  EXPECT_TRUE(G().CurLevelLucky());
  G().SetNormalLevel(13);
  EXPECT_FALSE(G().IsLuckyCoinCurLevel());
  GData::ChangeGameModeWithoutEvent(E_GameMode::Specified);
  // Normal and special levels keep separate texts: writing one in Specified mode must leave
  // "12-True" alone.
  G().SetLucyCoinData(false);
  EXPECT_EQ(G().CurSpecialPlayLevel(), std::to_string(G().SpecifiedLevel()) + "-False");
  EXPECT_EQ(G().CurNormalPlayLevel(), "12-True");
  GData::ChangeGameModeWithoutEvent(E_GameMode::None);
  EXPECT_FALSE(G().IsLuckyCoinCurLevel());
}

TEST_F(GDataTest, SavingWithoutARecordIsRefusedWithAnError) {
  // InitLocalData is left out on purpose. The save has to log the error and write nothing, or a
  // blank record could take the place of a stored one.
  G().SaveUserData();
  EXPECT_TRUE(EngineLogHas("SaveUserData without a player record"));
  EXPECT_TRUE(StorageTool::GetString("UserData_RELEASE").empty());
}
