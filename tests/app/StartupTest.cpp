// The start-up sequence: the network watch, the logging switch and the default themes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>


#include "app/LoadingMgr.h"
#include "core/Debuger.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/store/PrefStore.h"
#include "state/GData.h"
#include "themes/TableMgr.h"
#include "tests/support/TestWorld.h"

namespace {

// ApplyLoggingSwitch changes process-wide log state, so TearDown turns both logs back on;
// otherwise a silent case could mute the tests that run after it.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    eng::Log::SetEnabled(true);
    Debuger::EnableLog = true;
  }
  static void Reset() { test_world::Reset(); }
};

TEST_F(Startup, WhileOfflineTheNetworkIsPolledEveryFiveSecondsAndItsReturnIsRaisedOnce) {
  LoadingMgr watch;
  int raised = 0;
  EventMgr::Add(GEvent::GE_NetWorkStatus, this, [&raised] { ++raised; });
  // Quarter-second frames add up to 5 s exactly.
  auto run = [&watch](float seconds) {
    // 0.25 is exact in binary, so no rounding shifts a poll by a frame: run(2.75f) makes exactly
    // 11 calls.
    for (int i = 0; i < static_cast<int>(seconds * 4.f); ++i) watch.CheckNetworkState(0.25f);
  };
  run(3.f);
  EXPECT_FALSE(watch.NetworkWatchOn());
  eng::Device::SetInternetReachable(false);
  run(0.25f);
  EXPECT_TRUE(watch.NetworkWatchOn());
  run(7.f);  // one poll at 5 s finds it still offline
  eng::Device::SetInternetReachable(true);
  run(2.75f);  // the next poll comes 5 s after the first
  EXPECT_EQ(raised, 0);
  // The watch began with the first offline frame; 7 + 2.75 + 0.25 = 10 s later this single frame
  // brings the second poll, which finds the network back.
  run(0.25f);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(watch.NetworkWatchOn());
  // Four more poll intervals pass without another event, because the watch ended with the first
  // one.
  run(20.f);
  EXPECT_EQ(raised, 1);
}

TEST_F(Startup, TheLoggingSwitchSilencesTheEngineLogAndTheGameLogUnlessTheBuildIsADebugBuild) {
  struct Case {
    bool switchOn, debugBuild, engineLog, gameLog;
  };
  // The engine log follows the switch alone, while the game log needs either the switch or a debug
  // build. The second case separates them: switch off, debug build on, only "game" lines arrive.
  for (const Case c : {Case{false, false, false, false}, Case{false, true, false, true}, Case{true, false, true, true}}) {
    std::vector<std::string> lines;
    eng::Log::SetSink([&lines](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
    LoadingMgr::ApplyLoggingSwitch(c.switchOn, c.debugBuild);
    eng::Log::Info("engine");
    eng::Log::Warn("engine");
    Debuger::Log("game");
    Debuger::LogError("game");
    // The sink refers to this pass's `lines`, so it has to be removed before that vector goes out
    // of scope.
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "engine"), c.engineLog ? 2 : 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "game"), c.gameLog ? 2 : 0);
  }
}

TEST_F(Startup, AFirstStartOwnsTheFreeThemesUpToItsLevelAndUsesTheFirstOfEachKind) {
  GData::Instance().InitLocalData();
  TableMgr::GetInstance().DoLoadTables(nullptr);
  std::vector<std::string> free;
  // The list is gathered in table order, and the comparison below is ordered too, so InitThemeData
  // must unlock in that same order.
  for (const auto& t : TableMgr::GetInstance().GetAllTheme())
    if (t->level <= 1 && t->coins <= 0) free.push_back(t->id);
  ASSERT_FALSE(free.empty());
  LoadingMgr loading;
  loading.InitThemeData();
  EXPECT_EQ(GData::Instance().UnlockThmeList(), free);
  EXPECT_EQ(GData::Instance().CurrentThemeList(), (std::vector<std::string>{"TUBE_1", "THEME_1", "BALL_1"}));
  // A returning player keeps what they own and use.
  GData::Instance().AddUnlockTheme("THEME_2");
  GData::Instance().ChangeCurrentTheme(ThemeType::Background, "THEME_2");
  loading.InitThemeData();
  // One more than the free themes shows both that THEME_2 was not free and that the second
  // InitThemeData added nothing. The list in use stays at three because a change replaces the
  // entry of its own kind.
  EXPECT_EQ(GData::Instance().UnlockThmeList().size(), free.size() + 1);
  const auto& inUse = GData::Instance().CurrentThemeList();
  EXPECT_EQ(inUse.size(), 3u);
  EXPECT_NE(std::find(inUse.begin(), inUse.end(), "THEME_2"), inUse.end());
}

}  // namespace
