/*
 * Raises game analytics events through BallAnalytics and reads the resulting records back from the
 * SDK runtime, checking names, parameters and counters. The fixture initialises the local data,
 * then the SDK, then runs a few updates before a test body starts. Game mode and puzzle id are
 * shared through GData, so a test must set them before it raises the event that depends on them.
 * The closing test replaces this start with a failing bootstrap and steps the session keeper by
 * hand until it disappears.
 */
#include "analytics/AnalyticsSessionKeeper.h"
#include "tests/state/StateFixture.h"

class BallAnalyticsTest : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    GData::Instance().InitLocalData(true);
    ZelkoSDK::Init(ZelkoSDK::BuildConfig(false, true, false, false, &ConfigMgr::Defaults()), nullptr);
    // Ten updates of a sixtieth of a second run before the test body, so anything the start-up
    // logs in them is already recorded. Tests therefore look records up by name instead of
    // counting all of them.
    for (int i = 0; i < 10; ++i) ZelkoSDK::Instance().Update(1.f / 60.f);
  }
  // Matches by prefix, not by whole name: "level_end" also returns "level_end_success_1". The
  // result is a list of copies, so it must be fetched again after further events. It is empty when
  // nothing matches, and a caller that indexes it needs at least one hit.
  std::vector<zelko::AnalyticsRecord> Named(const std::string& prefix) {
    std::vector<zelko::AnalyticsRecord> out;
    for (auto& r : ZelkoSDK::Runtime().analytics.Recent())
      if (r.name.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
  }
  // The puzzle id is derived from the level, so level 3 reports "p3". The remaining figures are
  // fixed because no test here looks at them.
  void Win(int level, const char* result = "success") {
    BallAnalytics::OnLevelEnd(level, "p" + std::to_string(level), "true", result, 30, 12, 0, 1);
  }
};

TEST_F(BallAnalyticsTest, MilestoneEventsGoOutForTheFirstFiftyLevelsAndAFewRoundNumbers) {
  std::vector<int> milestones;
  for (int i = 1; i <= 801; ++i) {
    Win(i);
    auto last = Named("level_end_success_");
    // A win without a milestone leaves an older one at the back. After win 51 the last record is
    // still level_end_success_50, so comparing with the current number keeps 51 out of the list.
    if (!last.empty() && last.back().name == "level_end_success_" + std::to_string(i)) milestones.push_back(i);
    if (i <= 60 || i % 100 == 0) {
      EXPECT_EQ(ZelkoSDK::Runtime().analytics.BPlay(), i);
    }
  }
  std::vector<int> expected;
  for (int i = 1; i <= 50; ++i) expected.push_back(i);
  // The loop ends one win past 800, and 200, 400, 600 and 700 must send nothing, since the two
  // lists are compared whole.
  for (int i : {100, 300, 500, 800}) expected.push_back(i);
  EXPECT_EQ(milestones, expected);
  EXPECT_EQ(ZelkoSDK::TotalPlayedCount(), 801);  // the game's counters land in the facade model
  EXPECT_EQ(ZelkoSDK::SuccessLevelCount(), 801);
}

TEST_F(BallAnalyticsTest, ALevelEndReportsSuccessAndOnlyNormalLevelsRaiseTheLevelCounter) {
  Win(3, "skip");
  auto ends = Named("level_end");
  // The prefix search also returns the milestone record, so the plain one is picked by its exact
  // name.
  auto end = std::find_if(ends.begin(), ends.end(), [](auto& r) { return r.name == "level_end"; });
  ASSERT_NE(end, ends.end());
  // The plain record says "success" even though "skip" was passed in; the milestone record below
  // keeps the result as given.
  EXPECT_EQ(end->params["result"], "success");
  EXPECT_EQ(end->params["level_name"], "main_3");
  EXPECT_EQ(end->params["puzzle_id"], "p3");
  // The number in the milestone name counts finished levels and is not the level's own number:
  // level 3 is the first one ended here, so it gives 1.
  auto milestone = Named("level_end_success_1");
  ASSERT_EQ(milestone.size(), 1u);
  EXPECT_EQ(milestone[0].params["result"], "skip");
  EXPECT_EQ(milestone[0].params["item_category"], "main");

  GData::ChangeGameModeWithoutEvent(E_GameMode::Specified);
  Win(2);
  GData::ChangeGameModeWithoutEvent(E_GameMode::DailyChallenge);
  Win(14);
  // All three level ends count as plays, but the two outside the normal mode leave the level
  // counter at 1.
  EXPECT_EQ(ZelkoSDK::Runtime().analytics.BPlay(), 3);
  EXPECT_EQ(ZelkoSDK::Runtime().analytics.BLevel(), 1);
  EXPECT_EQ(Named("level_end_success_3")[0].params["level_name"], "D_14");
}

TEST_F(BallAnalyticsTest, AReplayedLevelIsEnteredOnce) {
  BallAnalytics::OnLevelInit(12, "p12");
  BallAnalytics::OnLevelInit(12, "p12");
  BallAnalytics::OnLevelInit(12, "p12");
  BallAnalytics::OnLevelInit(13, "p13");
  auto enters = Named("level_enter");
  // Four calls give two records, because the second and third repeat level 12 in the same mode.
  ASSERT_EQ(enters.size(), 2u);
  EXPECT_EQ(enters[0].params["level"], 12);
  EXPECT_EQ(enters[0].params["level_name"], "main_12");
  EXPECT_EQ(enters[1].params["level"], 13);

  // The same number in another mode is another level.
  BallAnalytics::OnLevelInit(6, "p6");
  GData::ChangeGameModeWithoutEvent(E_GameMode::DailyChallenge);
  BallAnalytics::OnLevelInit(6, "d6");
  enters = Named("level_enter");
  ASSERT_EQ(enters.size(), 4u);
  EXPECT_EQ(enters[2].params["level_name"], "main_6");
  EXPECT_EQ(enters[3].params["level_name"], "D_6");
}

TEST_F(BallAnalyticsTest, ParametersCarryTheirDocumentedTypes) {
  GData::ChangeGameModeWithoutEvent(E_GameMode::Boom);
  // The first argument comes out as the step and the second as the level, here written as "S_9".
  BallAnalytics::BoomOver(17, 9);
  BallAnalytics::OnRadsNotReady("bomb_special");
  BallAnalytics::BuyTheme(ThemeType::Color, 4);
  BallAnalytics::OnADSpinClick(2);
  BallAnalytics::OnMusicBtnClick(false);
  GData::ChangeGameModeWithoutEvent(E_GameMode::Normal);
  // The undo event takes no arguments, so its puzzle id is read from GData and has to be in place
  // before the call.
  GData::Instance().CurPuzzleId = "p-undo";
  BallAnalytics::OnUndoBtnClick();
  auto over = Named("bomb_over");
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0].params["level"], "S_9");  // the name text, unlike the other events
  EXPECT_EQ(over[0].params["step"], 17);
  EXPECT_EQ(Named("rads_not_ready")[0].params["item_category"], "bomb_special");
  EXPECT_EQ(Named("buy_skin_clk")[0].params["ball"], 4);
  // The spin count is reported one higher than the argument: 2 goes in and 3 comes out.
  EXPECT_EQ(Named("luckyspin_spinrv_clk")[0].params["item_category"], 3);
  EXPECT_EQ(Named("music_clk")[0].params["off_on"], "off");
  EXPECT_EQ(Named("undo_clk")[0].params["puzzle_id"], "p-undo");
  EXPECT_EQ(Named("undo_clk")[0].params["level"], 1);
}

TEST_F(BallAnalyticsTest, QuittingReportsTheLifeTimeAndLeavesABreadcrumb) {
  BallAnalytics::OnAppStart();
  BallAnalytics::OnAppQuit();
  auto quit = Named("game_app_quit");
  ASSERT_EQ(quit.size(), 1u);
  // Only the type is checked, since the value depends on how long the run took.
  EXPECT_TRUE(quit[0].params["life_time"].is_number_float());
  EXPECT_EQ(BallAnalytics::LastEvent(), "game_app_quit");
}

TEST_F(BallAnalyticsTest, TheSessionKeeperWaitsForTheIdsAndThenReleasesItself) {
  // A fresh start whose bootstrap fails: the ids stay unknown and the keeper keeps asking.
  Restart();
  eng::PrefStore::Get().ResetForTests();
  zelko::RuntimeOptions o;
  o.bootstrapSuccess = false;
  ZelkoSDK::Configure(o);
  auto* keeper = AnalyticsSessionKeeper::Create();
  ASSERT_EQ(keeper->TasksLeft(), 2u);
  // Ten simulated seconds of failed tries must neither finish a task nor release the keeper.
  for (int i = 0; i < 600; ++i) AnalyticsSessionKeeper::Current()->Step(1.f / 60.f);
  ASSERT_NE(AnalyticsSessionKeeper::Current(), nullptr);
  EXPECT_EQ(AnalyticsSessionKeeper::Current()->TasksLeft(), 2u);

  // The service comes back: the next tries succeed and the keeper goes away.
  ZelkoSDK::Runtime().bootstrap.Configure(true, 1);
  // The keeper can vanish during a step, so Current() is asked again before each one and the
  // pointer from Create() is not used here. The limit of 600 steps ends the loop if it never goes
  // away.
  for (int i = 0; i < 600 && AnalyticsSessionKeeper::Current(); ++i) {
    AnalyticsSessionKeeper::Current()->Step(1.f / 60.f);
    ZelkoSDK::Runtime().bootstrap.Step();
  }
  EXPECT_EQ(AnalyticsSessionKeeper::Current(), nullptr);
  EXPECT_FALSE(ZelkoSDK::Runtime().analytics.UserId().empty());
  EXPECT_FALSE(ZelkoSDK::Runtime().analytics.InstanceId().empty());
}
