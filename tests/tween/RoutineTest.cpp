/*
 * Drives the routine runner one hand-made frame at a time and checks in which frame delayed calls
 * and coroutines run and when they stop. Callbacks and coroutines write to locals of the test, as
 * counters or as a log of label@frame, and the assertions read these after stepping. RoutineMgr is
 * one shared object, so the SteppedClock fixture empties it around each test.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SteppedClock.h"
#include "engine/routine/RoutineMgr.h"

using namespace eng;

namespace {

using RoutineClock = SteppedClock;

TEST_F(RoutineClock, DelayedCallFiresOnceInTheFrameItsTimeIsReached) {
  struct Case {
    float seconds;
    float dt;
    int frame;  // the frame (1-based) it must fire in
  };
  const Case cases[] = {
      {0.5f, 0.1f, 5}, {0.5f, 1.f / 60.f, 30}, {0.34f, 0.1f, 4}, {0.f, 0.1f, 1}, {-1.f, 0.1f, 1}, {2.f, 0.5f, 4},
  };
  // A call fires in the first frame whose summed time reaches the delay: 0.34 at 0.1 per frame is
  // passed at 0.4, so in frame 4. Zero and negative delays still wait for frame 1 and do not fire
  // inside Delay.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << " s at dt " << c.dt);
    SteppedClock::ClearAll();
    frame = 0;
    std::vector<int> fired;
    RoutineMgr::Get().Delay(c.seconds, [&] { fired.push_back(frame + 1); });
    Frames(c.frame + 5, c.dt);
    EXPECT_EQ(fired, std::vector<int>{c.frame});
  }
}

TEST_F(RoutineClock, NextFrameAndDelaysStartedInsideAFrameCountFromTheNextOne) {
  std::vector<std::string> log;
  RoutineMgr::Get().NextFrame([&] {
    log.push_back("first@" + std::to_string(frame + 1));
    RoutineMgr::Get().NextFrame([&] { log.push_back("next@" + std::to_string(frame + 1)); });
    RoutineMgr::Get().Delay(0.f, [&] { log.push_back("zero@" + std::to_string(frame + 1)); });
    // Time counts from frame 2, so 0.1 has passed in that frame and 0.2 in frame 3.
    RoutineMgr::Get().Delay(0.2f, [&] { log.push_back("delay@" + std::to_string(frame + 1)); });
  });
  Frames(5, 0.1f);
  const std::vector<std::string> expected = {"first@1", "next@2", "zero@2", "delay@3"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(RoutineMgr::Get().Count(), 0u);
}

TEST_F(RoutineClock, StoppedOrOrphanedCallsNeverFire) {
  auto panel = std::make_shared<int>(1);
  int other = 0;
  int fired = 0;
  // Each callback adds its own power of ten, so a final sum of 100 shows that only kept ran. This
  // one ends when panel.reset() expires the weak pointer, without a Stop call.
  RoutineMgr::Get().Delay(0.5f, [&] { ++fired; }, Target(panel.get(), std::weak_ptr<const void>(panel)));
  RoutineHandle mine = RoutineMgr::Get().Delay(0.5f, [&] { fired += 10; }, Target(&other));
  RoutineHandle kept = RoutineMgr::Get().Delay(0.5f, [&] { fired += 100; }, Target(&fired));
  RoutineHandle stopped = RoutineMgr::Get().Delay(0.5f, [&] { fired += 1000; });
  Frame(0.1f);
  panel.reset();
  EXPECT_EQ(RoutineMgr::Get().StopOwner(&other), 1);
  EXPECT_TRUE(RoutineMgr::Get().Stop(stopped));
  EXPECT_FALSE(RoutineMgr::Get().Stop(stopped));
  EXPECT_FALSE(RoutineMgr::Get().IsRunning(mine));
  EXPECT_TRUE(RoutineMgr::Get().IsRunning(kept));
  Frames(10, 0.1f);
  EXPECT_EQ(fired, 100);
  EXPECT_FALSE(RoutineMgr::Get().IsRunning(kept));
}

// The parameters are held as references, so log and frame must outlive the routine. At 0.1 per
// frame, 0.25 is reached in frame 3, NextFrame resumes in 4 and WaitFrames(3) in 7.
Routine Steps(std::vector<std::string>& log, const int& frame) {
  log.push_back("begin@" + std::to_string(frame));
  co_await WaitSeconds(0.25f);
  log.push_back("seconds@" + std::to_string(frame));
  co_await NextFrame();
  log.push_back("frame@" + std::to_string(frame));
  co_await WaitFrames(3);
  log.push_back("frames@" + std::to_string(frame));
}

Routine Outer(std::vector<std::string>& log, const int& frame, bool& flag) {
  co_await Steps(log, frame);
  log.push_back("child-done@" + std::to_string(frame));
  co_await WaitUntil([&flag] { return flag; });
  log.push_back("until@" + std::to_string(frame));
  co_await WaitSeconds(0.f);
  log.push_back("end@" + std::to_string(frame));
}

TEST_F(RoutineClock, RoutineWaitsAcrossFramesAndNestedRoutinesHandBackInTheSameFrame) {
  std::vector<std::string> log;
  bool flag = false;
  // frame counts finished frames, so code running inside frame N sees N - 1 here; +1 below.
  int current = 1;
  RoutineHandle h = RoutineMgr::Get().Start(Outer(log, current, flag));
  EXPECT_TRUE(RoutineMgr::Get().IsRunning(h));
  for (int i = 0; i < 12; ++i) {
    current = frame + 1;
    // Set before the step, so the WaitUntil condition already holds in frame 10; the zero wait
    // after it still costs a frame, giving end@11.
    if (current == 10) flag = true;
    Frame(0.1f);
  }
  const std::vector<std::string> expected = {"begin@1", "seconds@3", "frame@4", "frames@7", "child-done@7",
                                             "until@10", "end@11"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(RoutineMgr::Get().IsRunning(h));
}

// Lives inside Forever's coroutine frame. That loop has no exit, so the destructor runs only when
// the suspended frame is destroyed from outside, and the count shows that this happened.
struct Witness {
  int* destroyed;
  ~Witness() { ++*destroyed; }
};

Routine Forever(int& ticks, int& destroyed) {
  Witness w{&destroyed};
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

// Takes the handle by reference because Start has not returned it yet when the body first runs.
// The wait comes before the first use, so self is filled in by the third tick.
Routine StopsItself(RoutineHandle& self, int& ticks) {
  for (;;) {
    co_await NextFrame();
    if (++ticks == 3) RoutineMgr::Get().Stop(self);
  }
}

Routine Throws(int& ticks) {
  co_await NextFrame();
  ++ticks;
  throw std::runtime_error("broken routine");
}

TEST_F(RoutineClock, RoutinesStopByHandleByOwnerFromInsideAndOnFailure) {
  int ticks = 0;
  int destroyed = 0;
  auto owner = std::make_shared<int>(0);
  RoutineHandle forever = RoutineMgr::Get().Start(Forever(ticks, destroyed));
  RoutineMgr::Get().Start(Forever(ticks, destroyed), Target(owner.get(), std::weak_ptr<const void>(owner)));
  int selfTicks = 0;
  RoutineHandle self;
  self = RoutineMgr::Get().Start(StopsItself(self, selfTicks));
  int thrown = 0;
  RoutineMgr::Get().Start(Throws(thrown));
  EXPECT_EQ(ticks, 2) << "a routine runs up to its first wait when started";

  Frames(2, 0.1f);
  // Two ticks from starting plus two routines times two frames. The throwing routine ended in the
  // first of these frames without disturbing the others.
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(thrown, 1);
  owner.reset();  // the second routine's owner is gone
  Frames(2, 0.1f);
  EXPECT_EQ(ticks, 8);
  EXPECT_EQ(destroyed, 1) << "the orphaned routine's frame is freed";
  EXPECT_EQ(selfTicks, 3);
  EXPECT_FALSE(RoutineMgr::Get().IsRunning(self));
  EXPECT_TRUE(RoutineMgr::Get().Stop(forever));
  EXPECT_EQ(destroyed, 2);
  Frames(2, 0.1f);
  EXPECT_EQ(ticks, 8);
  EXPECT_EQ(RoutineMgr::Get().Count(), 0u);
}

}  // namespace
