/*
 * Counts down to a fixed end timestamp, so a late tick still reports the right remainder.
 */
#include "themes/ThemeTimer.h"

#include "core/TimeUtility.h"
#include "core/TimerMgr.h"

void ThemeTimer::OnStart(int seconds, std::function<void(int)> action) {
  if (timering) return;
  endTime = static_cast<int64_t>(TimeUtility::CurTimeStamp()) + seconds;
  timer_action = std::move(action);
  timering = true;
  Tick();
  // A negative duration has already ended in that Tick, so no repeating timer is needed.
  if (timering) TimerMgr::Instance().AddTimerRepeat(adDownTimeKey, 1.f, [this] { Tick(); });
}

void ThemeTimer::Tick() {
  if (!timering) return;
  countDown = static_cast<int>(endTime - TimeUtility::CurTimeStamp());
  if (timer_action) timer_action(countDown);
  if (countDown < 0) {
    timering = false;
    timer_action = nullptr;
    TimerMgr::Instance().Destroy(adDownTimeKey);
  }
}
