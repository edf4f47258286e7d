/*
 * Checks the theme catalogue against small tables that the tests write themselves: which theme the
 * level track offers next, the state each theme gets, the coins still needed and the theme
 * suggested for buying. StartPlayer loads the rows and builds the list; the tests then change the
 * player's level, coins or settings and read the catalogue again. A test that needs a second
 * player calls ResetAll first, since the state lives in singletons. The last test drives the ad
 * countdown with a clock of its own.
 */
#include <string>
#include <vector>

#include "ThemesFixture.h"
#include "core/DateTime.h"
#include "core/TimerMgr.h"
#include "themes/ThemeTimer.h"

namespace {

// Sorted by level, the free track is TUBE_2 at 10, THEME_2 at 20 and BALL_2 at 30. Rows with level
// 0 and no price are owned from the start, and rows with a price are bought with coins and stay
// off the track.
const std::string kTrack =
    "ID\tLevel\tCoin\n"
    "TUBE_1\t0\t0\nTHEME_1\t0\t0\nBALL_1\t0\t0\n"
    "BALL_2\t30\t0\nTUBE_2\t10\t0\nTHEME_2\t20\t0\n"  // the track, out of order in the table
    "TUBE_5\t1\t700\nBALL_5\t1\t499\nBALL_6\t1\t800\nTHEME_5\t1\t900\n";

class Track : public ThemesFixture {};

TEST_F(Track, TheNextThemeAndThePreviousLevelAtTheBoundariesOfTheTrack) {
  struct Case {
    int level;
    std::vector<std::string> owned;
    const char* next;  // nullptr: nothing left
    int previous;
  };
  // An entry counts as reached at its own level: TUBE_2 is still next at 9, but at 10 it is the
  // previous one. Owning THEME_2 at level 15 moves the next theme on to BALL_2 while the previous
  // level remains 10.
  for (const Case& c : {Case{1, {}, "TUBE_2", 0}, Case{9, {}, "TUBE_2", 0}, Case{10, {}, "THEME_2", 10},
                        Case{15, {}, "THEME_2", 10}, Case{15, {"THEME_2"}, "BALL_2", 10},
                        Case{29, {}, "BALL_2", 20}, Case{30, {}, nullptr, 0}, Case{400, {}, nullptr, 0}}) {
    // Otherwise the themes owned and the highest level examined in one case would carry over into
    // the next.
    ResetAll();
    StartPlayer(c.level, kTrack);
    for (const auto& id : c.owned) GData::Instance().AddUnlockTheme(id);
    auto& t = TableMgr::GetInstance();
    t.UpdateToBeUnlockedElement(c.level);
    const ThemeElement* next = t.ToBeUnlockedElement();
    // The word "none" stands for null on both sides, so a missing theme fails the comparison
    // instead of being dereferenced.
    EXPECT_EQ(next ? next->id : "none", c.next ? c.next : "none") << "level " << c.level;
    // Past the last entry the walk never meets one above the level, so the previous level stays.
    EXPECT_EQ(t.PreviousUnLockedLevel, c.previous) << "level " << c.level;
    EXPECT_EQ(t.MaxFreeLevel(), 30);
    EXPECT_EQ(t.MaxFreeElement()->id, "BALL_2");
  }
}

TEST_F(Track, AWalkBelowTheLevelAlreadyExaminedChangesNothing) {
  StartPlayer(15, kTrack);
  auto& t = TableMgr::GetInstance();
  t.UpdateToBeUnlockedElement(15);
  ASSERT_EQ(t.ToBeUnlockedElement()->id, "THEME_2");
  t.UpdateToBeUnlockedElement(12);
  EXPECT_EQ(t.ToBeUnlockedElement()->id, "THEME_2");
  // Level 15 lies between TUBE_2 at 10 and THEME_2 at 20, with BALL_2 at 30 after that.
  EXPECT_EQ(t.PreviousUnlockedElement()->id, "TUBE_2");
  EXPECT_EQ(t.NextToBeUnlockedElement()->id, "BALL_2");
  // Entering level 20 hands out THEME_2; the walk then moves on.
  t.UpdateToBeUnlockedElement(20);
  EXPECT_EQ(t.ToBeUnlockedElement()->id, "BALL_2");
  EXPECT_EQ(t.PreviousUnLockedLevel, 20);
  ThemeElement* e = nullptr;
  // Looks for an entry at exactly this level: 20 is THEME_2's, while 25 falls between two entries
  // and finds nothing.
  EXPECT_TRUE(t.TryGetUnlockElement(20, e));
  EXPECT_EQ(e->id, "THEME_2");
  EXPECT_FALSE(t.TryGetUnlockElement(25, e));
}

TEST_F(Track, FreeThemesAreOwnedFromTheStartAndTheNeedCountsOnlyThemesNotOwned) {
  StartPlayer(1, kTrack);
  auto& g = GData::Instance();
  g.ChangeCurrentTheme(ThemeType::Conduit, "TUBE_1");
  TableMgr::GetInstance().RefreshStates();
  EXPECT_EQ(g.UnlockThmeList(), (std::vector<std::string>{"TUBE_1", "THEME_1", "BALL_1"}));
  EXPECT_EQ(TableMgr::GetInstance().FindTheme("TUBE_1")->state, ThemeState::Selected);
  EXPECT_EQ(TableMgr::GetInstance().FindTheme("THEME_1")->state, ThemeState::Unlock);
  EXPECT_EQ(TableMgr::GetInstance().FindTheme("TUBE_5")->state, ThemeState::LockCoin);
  EXPECT_EQ(TableMgr::GetInstance().FindTheme("TUBE_2")->state, ThemeState::LockLevel);
  // Comes to 2899. The level themes are not owned either, but their price is 0.
  EXPECT_EQ(TableMgr::GetInstance().GetNeedCoin(), 700 + 499 + 800 + 900);

  // Prices each within int whose sum is not: the need saturates (it was a signed overflow).
  ResetAll();
  // The prices add up to 4220726917, nearly twice the largest int, at which the need is held.
  StartPlayer(1, "ID\tLevel\tCoin\nTUBE_1\t0\t0\nTUBE_5\t1\t2117483648\nBALL_5\t1\t2103243269\n");
  EXPECT_EQ(TableMgr::GetInstance().GetNeedCoin(), 2147483647);
}

TEST_F(Track, ALevelThemeIsLockedBelowItsLevelThenOfferedForAnAdOrGivenWhenAdsAreOff) {
  const std::string rows = "ID\tLevel\tCoin\nTUBE_1\t0\t0\nTUBE_9\t40\t0\n";
  SetRemote("theme_ad", R"({"enable":true})");
  StartPlayer(39, rows);
  ThemeElement* e = TableMgr::GetInstance().FindTheme("TUBE_9");
  EXPECT_EQ(e->state, ThemeState::LockLevel);
  // Level 40 is the theme's own level, so reaching it is enough to end LockLevel.
  GData::Instance().SetNormalLevel(40);
  e->RefreshState();
  EXPECT_EQ(e->state, ThemeState::LockAd);

  // With ads off there is nothing to watch, so the refresh itself grants the theme: it joins the
  // owned list as well as showing Unlock.
  SetRemote("theme_ad", R"({"enable":false})");
  e->RefreshState();
  EXPECT_EQ(e->state, ThemeState::Unlock);
  EXPECT_EQ(GData::Instance().UnlockThmeList().back(), "TUBE_9");
  EXPECT_EQ(e->GetNeedCoin(), 0);
}

TEST_F(Track, TheSuggestionPrefersABackgroundThenABallSetAndIgnoresCheapThemes) {
  StartPlayer(1, kTrack);
  auto& t = TableMgr::GetInstance();
  // Enough for TUBE_5 at 700 and BALL_6 at 800 but not for THEME_5 at 900, so the ball set wins.
  // The next 100 bring the background within reach, and it comes first.
  GData::Instance().AddCoins(850, GetRewardType::Free);
  EXPECT_EQ(t.GetNeedHintTheme()->id, "BALL_6") << "the background costs more than the player has";
  GData::Instance().AddCoins(100, GetRewardType::Free);
  EXPECT_EQ(t.GetNeedHintTheme()->id, "THEME_5");
  ResetAll();
  // The player can pay for both, and a ball set would normally come before a tube, but a price of
  // 499 counts as cheap and is passed over.
  StartPlayer(1, "ID\tLevel\tCoin\nTUBE_1\t0\t0\nBALL_5\t1\t499\nTUBE_5\t1\t700\n");
  GData::Instance().AddCoins(5000, GetRewardType::Free);
  EXPECT_EQ(TableMgr::GetInstance().GetNeedHintTheme()->id, "TUBE_5");
}

}  // namespace

namespace {

TEST_F(Track, TheAdCoolDownCountsDownToZeroThenOnceBelowAndStops) {
  int64_t ticks = DateTime(2026, 1, 1, 12, 0, 0).Ticks() - DateTime::UnixEpochTicks;
  // The clock reads the local by reference, so adding to ticks moves the game's time.
  DateTime::SetClockForTests([&ticks] { return ticks; });
  std::vector<int> seen;
  auto& timer = ThemeTimer::Instance();
  timer.OnStart(3, [&seen](int left) { seen.push_back(left); });
  timer.OnStart(9, [&seen](int) { seen.push_back(99); });  // ignored while running
  // Six passes for five expected calls: a timer that failed to stop after -1 would show up as an
  // extra entry.
  for (int second = 0; second < 6; ++second) {
    ticks += 10000000;  // one second of wall clock
    // One frame more than a second's worth, so rounding in the summed frame times cannot leave a
    // pass just short of a second.
    for (int f = 0; f < 61; ++f) eng::Engine::Get().RunFrame(1.f / 60.f);
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0, -1}));
  EXPECT_FALSE(timer.IsDownTiming());
  EXPECT_FALSE(TimerMgr::Instance().IsRunning(ThemeTimer::adDownTimeKey));
  // Both the clock and the timer's callback refer to locals of this test, so they are dropped
  // before it returns.
  DateTime::SetClockForTests(nullptr);
  ThemeTimer::ResetForTests();
}

}  // namespace
