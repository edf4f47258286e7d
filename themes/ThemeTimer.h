#pragma once
// The cool-down of the offer to watch an advertisement for coins: a one-second repeating timer that
// reports the seconds left down to 0, then one negative value, and stops. Memory only.
#include <cstdint>
#include <functional>

#include "core/Single.h"

class ThemeTimer : public Single<ThemeTimer> {
  friend class Single<ThemeTimer>;

 public:
  static constexpr const char* adDownTimeKey = "ad_coin_down_time";

  // Ignored while a cool-down runs.
  void OnStart(int seconds, std::function<void(int)> action);
  bool IsDownTiming() const { return timering; }
  int CountDown() const { return countDown; }

 private:
  ThemeTimer() = default;
  void Tick();

  int64_t endTime = 0;
  bool timering = false;
  std::function<void(int)> timer_action;
  int countDown = 0;
};
