/*
 * Drives two kinds of timer with hand-fed frame times, on local objects that need no scene.
 * CalculagraphHelper advances its items in Tick and TimerMgr its keyed timers in Update; both fire
 * a timer at most once per call and drop the surplus time. They differ when an id is added again:
 * the helper keeps the first item, while the manager replaces a timer that is still pending and
 * puts a second one beside an active one. A timer added to the manager becomes active in the next
 * Update, which already counts towards its time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CalculagraphHelper.h"
#include "core/TimerMgr.h"

namespace {

// ---- interval timers ----

TEST(CalculagraphTest, LongFrameFiresOnceAndDropsTheSurplus) {
  CalculagraphHelper h;
  int fired = 0;
  h.AddCalulagraph("UpdatePlayDay", -1, 1.0, [&] { ++fired; });
  h.Tick(2.5);
  EXPECT_EQ(fired, 1);
  h.Tick(0.9);  // restarted from 0, not from 1.5
  EXPECT_EQ(fired, 1);
  h.Tick(0.1);
  EXPECT_EQ(fired, 2);
}

// Ten ticks of exactly one interval offer ten chances to fire, so the count alone decides; -1 uses
// all ten and stays listed.
TEST(CalculagraphTest, RepeatCountsDecideHowOftenAnItemFires) {
  struct Case {
    const char* what;
    int64_t repeat;
    int expectedFires;
    bool remains;
  } cases[] = {
      {"one-shot", 1, 1, false},
      {"count 0 acts as once", 0, 1, false},
      {"three times", 3, 3, false},
      {"without end", -1, 10, true},
  };
  for (const auto& c : cases) {
    CalculagraphHelper h;
    int fired = 0;
    h.AddCalulagraph("x", c.repeat, 0.5, [&] { ++fired; });
    for (int i = 0; i < 10; ++i) h.Tick(0.5);
    EXPECT_EQ(fired, c.expectedFires) << c.what;
    EXPECT_EQ(h.Has("x"), c.remains) << c.what;
  }
}

TEST(CalculagraphTest, AddingAnExistingIdKeepsTheFirstItem) {
  CalculagraphHelper h;
  std::string who;
  h.AddCalulagraph("UpdatePlayDay", -1, 1.0, [&] { who += "first "; });
  h.Tick(0.5);
  h.AddCalulagraph("UpdatePlayDay", -1, 0.1, [&] { who += "second "; });
  EXPECT_EQ(h.Find("UpdatePlayDay")->interval_timer, 1.0);
  h.Tick(0.5);  // the first item's accumulated time carried on
  EXPECT_EQ(who, "first ");
}

TEST(CalculagraphTest, PausedItemNeitherAccumulatesNorFires) {
  CalculagraphHelper h;
  int fired = 0;
  h.AddCalulagraph("FortuneWheelView", -1, 1.0, [&] { ++fired; });
  h.Tick(0.5);
  h.PauseCalculapraph("FortuneWheelView", true);
  h.Tick(5.0);
  EXPECT_EQ(fired, 0);
  h.PauseCalculapraph("FortuneWheelView", false);
  // The 0.5 s from before the pause is kept and the 5.0 s during it is not counted, so two steps
  // of 0.25 s reach 1.0.
  h.Tick(0.25);
  EXPECT_EQ(fired, 0);
  h.Tick(0.25);
  EXPECT_EQ(fired, 1);
  h.PauseCalculapraph("unknown", true);  // nothing happens
  h.RemoveCalculapraph("unknown");
}

TEST(CalculagraphTest, ItemRemovingItselfDoesNotMakeTheNextOneMissItsTick) {
  CalculagraphHelper h;
  std::vector<std::string> log;
  h.AddCalulagraph("a", -1, 1.0, [&] {
    log.push_back("a");
    // Runs while Tick is still going through the items, so the removal must not shift "b" out of
    // its turn.
    h.RemoveCalculapraph("a");
  });
  h.AddCalulagraph("b", -1, 1.0, [&] { log.push_back("b"); });
  h.Tick(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  h.Tick(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_FALSE(h.Has("a"));
}

TEST(CalculagraphTest, ActionRemovingALaterItemStopsIt) {
  CalculagraphHelper h;
  int bFired = 0;
  // Both items are due in the same tick; "a" was added first, so its action takes "b" away before
  // its turn comes.
  h.AddCalulagraph("a", 1, 1.0, [&] { h.RemoveCalculapraph("b"); });
  h.AddCalulagraph("b", -1, 1.0, [&] { ++bFired; });
  h.Tick(1.0);
  EXPECT_EQ(bFired, 0);
  EXPECT_FALSE(h.Has("b"));
}

TEST(CalculagraphTest, OneShotReAddedByItsOwnActionSurvivesTheRemovalOfTheSpentOne) {
  CalculagraphHelper h;
  int fired = 0;
  // A named std::function, because a lambda cannot refer to itself. It is captured by reference
  // and must therefore outlive every tick that may run it.
  std::function<void()> again = [&] {
    ++fired;
    // The id has to be freed first: adding under an id that is still held would leave the old item
    // in place and ignore the new one.
    h.RemoveCalculapraph("ResetCalculagraphWheel");
    h.AddCalulagraph("ResetCalculagraphWheel", 60.0, again);
  };
  h.AddCalulagraph("ResetCalculagraphWheel", 60.0, again);
  h.Tick(60.0);
  // Clearing away the spent one-shot must not take the new item that now holds the same id.
  ASSERT_TRUE(h.Has("ResetCalculagraphWheel"));
  h.Tick(60.0);
  EXPECT_EQ(fired, 2);
}

// ---- keyed timers ----

TEST(TimerMgrTest, DestroyInTheFrameOfTheAddFindsNothingAndTheTimerRuns) {
  TimerMgr m;
  int fired = 0;
  ASSERT_TRUE(m.AddTimer("theme_ad", 1.f, [&] { ++fired; }));
  // Destroy finds active timers only, so a timer cannot be cancelled before the first Update after
  // its add.
  EXPECT_FALSE(m.Destroy("theme_ad"));
  EXPECT_FALSE(m.IsRunning("theme_ad"));  // pending, not active yet
  m.Update(0.5f);
  EXPECT_TRUE(m.IsRunning("theme_ad"));
  m.Update(0.5f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(m.IsRunning("theme_ad"));
  for (int i = 0; i < 5; ++i) m.Update(1.f);
  EXPECT_EQ(fired, 1);
}

TEST(TimerMgrTest, RepeatFiresAtMostOncePerFrameAndCountsFromItsLastFiring) {
  TimerMgr m;
  std::vector<double> at;
  // Now() is the sum of the frame times including the current frame, which is why the first firing
  // reads 1.2 and not 0.6.
  m.AddTimerRepeat("tick", 1.f, [&] { at.push_back(m.Now()); });
  const float frames[] = {0.6f, 0.6f, 0.6f, 0.6f, 2.5f, 0.5f, 0.5f};
  for (float dt : frames) {
    m.Update(dt);
    m.LateUpdate(0.f);
  }
  // fired at 1.2 (restart), 2.4 (restart), 4.9 once for 2.5 s, then 5.9
  ASSERT_EQ(at.size(), 4u);
  // Compared with a tolerance, since 0.6f has no exact binary value and the error adds up.
  EXPECT_NEAR(at[0], 1.2, 1e-6);
  EXPECT_NEAR(at[1], 2.4, 1e-6);
  EXPECT_NEAR(at[2], 4.9, 1e-6);
  EXPECT_NEAR(at[3], 5.9, 1e-6);
}

TEST(TimerMgrTest, PausedTimerStandsStillAndResumesWhereItWas) {
  TimerMgr m;
  int fired = 0;
  m.AddTimer("cool", 2.f, [&] { ++fired; });
  m.Update(0.5f);
  EXPECT_FLOAT_EQ(m.GetTimerLeft("cool"), 1.5f);
  m.BreakTimer("cool");
  m.Update(10.f);
  EXPECT_EQ(fired, 0);
  EXPECT_FLOAT_EQ(m.GetTimerLeft("cool"), 1.5f);
  m.ResumeTimer("cool");
  m.Update(1.f);
  EXPECT_FLOAT_EQ(m.GetTimerLeft("cool"), 0.5f);
  m.Update(0.5f);
  EXPECT_EQ(fired, 1);
}

TEST(TimerMgrTest, PrefixOperationsReachEveryMatchingTimer) {
  TimerMgr m;
  std::string log;
  m.AddTimerRepeat("ad_a", 1.f, [&] { log += "a"; });
  m.AddTimerRepeat("ad_b", 1.f, [&] { log += "b"; });
  m.AddTimerRepeat("other", 1.f, [&] { log += "o"; });
  // A frame of no length makes the three timers active without using up any of their time.
  m.Update(0.f);
  m.BreakTimerWithPrefix("ad_");
  m.Update(1.f);
  EXPECT_EQ(log, "o");
  m.ResumeTimerWithPrefix("ad_");
  m.Update(1.f);
  // After the resume, timers due in the same frame fire in the order they were added: a, b, then
  // other.
  EXPECT_EQ(log, "oabo");
  m.ClearTimerWithPrefix("ad_");
  EXPECT_FALSE(m.IsRunning("ad_a"));
  m.Update(1.f);
  EXPECT_EQ(log, "oaboo");
}

TEST(TimerMgrTest, BadKeysAndDurationsAreRefused) {
  TimerMgr m;
  EXPECT_FALSE(m.AddTimer("", 1.f, [] {}));
  EXPECT_FALSE(m.AddTimer("k", -0.1f, [] {}));
  // A duration of zero is accepted; only negative ones and an empty key are refused.
  EXPECT_TRUE(m.AddTimer("k", 0.f, [] {}));
  EXPECT_FALSE(m.Destroy("unknown"));
  EXPECT_EQ(m.GetTimerLeft("unknown"), 0.f);
}

TEST(TimerMgrTest, ReAddingAPendingKeyReplacesItButAnActiveKeyGetsASecondTimer) {
  TimerMgr m;
  std::string log;
  m.AddTimer("k", 1.f, [&] { log += "old"; });
  m.AddTimer("k", 1.f, [&] { log += "new"; });
  m.Update(1.f);
  EXPECT_EQ(log, "new");
  m.AddTimerRepeat("r", 1.f, [&] { log += "1"; });
  // Makes the first "r" active, so the next add does not replace it; both then fire in one frame,
  // giving "12".
  m.Update(0.f);
  m.AddTimerRepeat("r", 1.f, [&] { log += "2"; });
  m.Update(1.f);
  EXPECT_EQ(log, "new12");
}

TEST(TimerMgrTest, CountedRepeatFiresItsTimesWithItsValues) {
  TimerMgr m;
  std::vector<int> got;
  // The 3 is the number of firings and {7} the values handed to the handler. They arrive as
  // std::any, so the cast must name the exact stored type, int; another type would throw.
  m.AddTimerRepeat("n", 1.f, [&](const TimerArgs& a) { got.push_back(std::any_cast<int>(a.at(0))); }, 3, {7});
  for (int i = 0; i < 6; ++i) m.Update(1.f);
  EXPECT_EQ(got, (std::vector<int>{7, 7, 7}));
  EXPECT_FALSE(m.IsRunning("n"));
}

TEST(TimerMgrTest, HandlerMayDestroyOrRestartItsOwnKey) {
  TimerMgr m;
  int fired = 0;
  m.AddTimerRepeat("self", 1.f, [&] {
    ++fired;
    m.Destroy("self");
  });
  for (int i = 0; i < 3; ++i) m.Update(1.f);
  EXPECT_EQ(fired, 1);
  m.AddTimer("again", 1.f, [&] {
    ++fired;
    m.AddTimer("again", 1.f, [&] { ++fired; });
  });
  for (int i = 0; i < 4; ++i) m.Update(1.f);
  // One firing from the timer that destroys itself, one from "again" and one from the timer its
  // handler adds under the same key; the last two updates find nothing to run.
  EXPECT_EQ(fired, 3);
}

}  // namespace
