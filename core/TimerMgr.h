#pragma once
// Keyed game-clock timers, one-shot (NORMAL) or repeating (REPEAT). A component singleton: Instance()
// adopts the one in the scene or makes it; the engine ticks it every frame. Main thread only.
//
// Timers added in a frame become active at the next Update; Destroy marks an active timer, which goes
// at the next Update. So Destroy(key) in the same frame as AddTimer(key) finds nothing (false) and
// the timer still runs. Adding a key that is already active makes a second timer with that key; adding
// a key that is still pending replaces the pending one.
//
// Time is the game clock: the sum of the frame deltas this manager was given (Update(dt)). Each timer
// fires at most once per frame; a repeating timer restarts from the frame in which it fired.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingleMono.h"

using TimerManagerHandler = std::function<void()>;
using TimerArgs = std::vector<std::any>;
using TimerManagerHandlerArgs = std::function<void(const TimerArgs&)>;

enum class TIMER_MODE { NORMAL = 0, REPEAT = 1 };

class TimerMgr;

class Timer {
 public:
  std::string m_Name;
  TIMER_MODE m_Mode = TIMER_MODE::NORMAL;
  double m_StartTime = 0;
  float m_duration = 0;
  bool m_Break = false;
  double m_BreakStart = 0;
  double m_BreakDuration = 0;
  TimerManagerHandler m_TimerEvent;
  TimerManagerHandlerArgs m_TimerArgsEvent;
  TimerMgr* m_Manger = nullptr;
  TimerArgs m_Args;
  int m_Times = 0;         // firings of a repeating timer; 0 or less: without end
  int m_CurrentTimes = 0;

  // Seconds until it fires; a paused timer's clock stands still.
  float TimeLeft() const;

 private:
  friend class TimerMgr;
  bool marked_ = false;          // destroyed, waiting for the next Update
  long long lastFireFrame_ = -1;
};

class TimerMgr : public SingleMono<TimerMgr> {
 public:
  TimerMgr();
  ~TimerMgr() override;

  bool AddTimer(std::string_view key, float duration, TimerManagerHandler handler);
  bool AddTimerRepeat(std::string_view key, float duration, TimerManagerHandler handler);
  bool AddTimer(std::string_view key, float duration, TimerManagerHandlerArgs handler, TimerArgs args);
  bool AddTimerRepeat(std::string_view key, float duration, TimerManagerHandlerArgs handler, TimerArgs args);
  bool AddTimerRepeat(std::string_view key, float duration, TimerManagerHandlerArgs handler, int times, TimerArgs args);

  bool Destroy(std::string_view key);
  void BreakTimer(std::string_view key);
  void ResumeTimer(std::string_view key);
  void BreakTimerWithPrefix(std::string_view prefix);
  void ResumeTimerWithPrefix(std::string_view prefix);
  void ClearTimerWithPrefix(std::string_view prefix);
  bool IsRunning(std::string_view key) const;
  float GetTimerLeft(std::string_view key) const;

  // Per frame: advance the clock by dt, drop destroyed timers, activate the added ones, fire the due ones.
  void Update(float dt) override;
  // Later in the same frame: fire what became due meanwhile (e.g. a timer resumed by a handler).
  void LateUpdate(float dt = 0.f) override;

  double Now() const { return now_; }
  // Drops every timer and restarts the clock at 0 (tests).
  void Clear();

 private:
  bool Internal_AddTimer(std::string_view key, TIMER_MODE mode, float duration, TimerManagerHandler handler,
                         TimerManagerHandlerArgs argsHandler, int times, TimerArgs args);
  void CheckAll();
  void Check(const std::shared_ptr<Timer>& timer);
  std::shared_ptr<Timer> FindActive(std::string_view key) const;
  void MarkDestroyed(const std::shared_ptr<Timer>& t);

  std::vector<std::shared_ptr<Timer>> m_TimerList;
  std::vector<std::shared_ptr<Timer>> m_AddTimerList;
  std::vector<std::shared_ptr<Timer>> m_DestroyTimerList;
  double now_ = 0;
  long long frame_ = 0;
};
