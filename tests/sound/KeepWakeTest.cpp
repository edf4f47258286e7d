/*
 * Checks when the keep-awake manager holds the screen on and when it lets go. Open starts a
 * strategy that looks at the time since the last touch once per interval, so a change shows at the
 * next evaluation and not at the moment of the touch. The tests step the engine with Run, feed
 * touches through the input queue and read the result from eng::Screen.
 */
#include <memory>

#include "SoundFixture.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "sound/KeepWakeMgr.h"
#include "state/ConfigRecords.h"

namespace {

class KeepWake : public SoundFixture {
 protected:
  // Down and up go into separate frames. The tap within a single frame has its own test.
  static void Touch() {
    eng::Input::Push({eng::InputEventType::PointerDown, 0, {10.f, 10.f}});
    eng::Engine::Get().RunFrame(1.f / 60.f);
    eng::Input::Push({eng::InputEventType::PointerUp, 0, {10.f, 10.f}});
    eng::Engine::Get().RunFrame(1.f / 60.f);
  }
  static KeepWakeConfig Config(bool enable) {
    KeepWakeConfig c;
    c.enable = enable;
    c.keep_wake_time = 600;
    c.interval_time = 10;
    return c;
  }
};

TEST_F(KeepWake, TheScreenIsHeldAwakeUntilTenMinutesWithoutATouchAndAgainAfterOne) {
  eng::Screen::SetKeepAwake(false);
  auto& mgr = KeepWakeMgr::Instance();
  mgr.Open(Config(true));
  ASSERT_TRUE(mgr.IsRunning());
  Run(10.1);
  EXPECT_TRUE(eng::Screen::KeepAwake()) << "the first evaluation holds the screen";
  Run(589.0);
  EXPECT_TRUE(eng::Screen::KeepAwake());
  Run(6.0);  // 605 s without a touch: released at the evaluation after 600 s
  EXPECT_FALSE(eng::Screen::KeepAwake());
  Touch();
  Run(10.0);
  EXPECT_TRUE(eng::Screen::KeepAwake()) << "held again within one interval of the touch";
  mgr.Close();
  EXPECT_FALSE(mgr.IsRunning());
  EXPECT_FALSE(eng::Screen::KeepAwake()) << "closing gives the screen back its own sleep";
}

TEST_F(KeepWake, ATapThatStartsAndEndsWithinOneFrameCountsAsATouch) {
  auto& mgr = KeepWakeMgr::Instance();
  mgr.Open(Config(true));
  Run(605.0);
  ASSERT_FALSE(eng::Screen::KeepAwake());
  eng::Input::Tap({10.f, 10.f});  // down and up delivered in the same frame
  Run(10.0);
  EXPECT_TRUE(eng::Screen::KeepAwake());
}

TEST_F(KeepWake, OpeningSwitchedOffOrTwiceChangesNothing) {
  // Held awake beforehand, so that a disabled manager releasing the screen would be noticed.
  eng::Screen::SetKeepAwake(true);
  auto& mgr = KeepWakeMgr::Instance();
  mgr.Open(Config(false));
  EXPECT_FALSE(mgr.IsRunning());
  Run(20.0);
  EXPECT_TRUE(eng::Screen::KeepAwake());
  mgr.Open(Config(true));
  IKeepWake* first = mgr.Strategy();
  // A second Open must keep the running strategy, and with it the time already counted.
  mgr.Open(Config(true));
  EXPECT_EQ(mgr.Strategy(), first);
}

}  // namespace
