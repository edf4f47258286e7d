/*
 * Keeps timers in three lists and moves each through them. Adding puts a timer on the pending
 * list, and Update moves it to the active list, where CheckAll fires it once its time is up. A
 * finished or destroyed timer is only marked and noted on the destroy list, and the next Update
 * erases it. LateUpdate makes a second pass in the same frame, with the frame number keeping a
 * timer from firing twice.
 */
#include "core/TimerMgr.h"

#include <algorithm>

float Timer::TimeLeft() const {
  const double now = m_Manger ? m_Manger->Now() : m_StartTime;
  double paused = m_BreakDuration;
  if (m_Break) paused += now - m_BreakStart;  // the running pause counts too, or a paused countdown would still drop
  // With duration 10, start 5, now 12 and 3 s of pauses, 10 - 7 + 3 leaves 6 s.
  const double left = m_duration - (now - m_StartTime) + paused;
  return left > 0 ? static_cast<float>(left) : 0.f;
}

TimerMgr::TimerMgr() = default;
TimerMgr::~TimerMgr() = default;

bool TimerMgr::AddTimer(std::string_view key, float duration, TimerManagerHandler handler) {
  return Internal_AddTimer(key, TIMER_MODE::NORMAL, duration, std::move(handler), nullptr, 0, {});
}
bool TimerMgr::AddTimerRepeat(std::string_view key, float duration, TimerManagerHandler handler) {
  return Internal_AddTimer(key, TIMER_MODE::REPEAT, duration, std::move(handler), nullptr, 0, {});
}
bool TimerMgr::AddTimer(std::string_view key, float duration, TimerManagerHandlerArgs handler, TimerArgs args) {
  return Internal_AddTimer(key, TIMER_MODE::NORMAL, duration, nullptr, std::move(handler), 0, std::move(args));
}
bool TimerMgr::AddTimerRepeat(std::string_view key, float duration, TimerManagerHandlerArgs handler, TimerArgs args) {
  return Internal_AddTimer(key, TIMER_MODE::REPEAT, duration, nullptr, std::move(handler), 0, std::move(args));
}
bool TimerMgr::AddTimerRepeat(std::string_view key, float duration, TimerManagerHandlerArgs handler, int times,
                              TimerArgs args) {
  return Internal_AddTimer(key, TIMER_MODE::REPEAT, duration, nullptr, std::move(handler), times, std::move(args));
}

bool TimerMgr::Internal_AddTimer(std::string_view key, TIMER_MODE mode, float duration, TimerManagerHandler handler,
                                 TimerManagerHandlerArgs argsHandler, int times, TimerArgs args) {
  // A zero duration is allowed and is due at the next Update.
  if (key.empty() || duration < 0) return false;
  std::shared_ptr<Timer> t;
  for (auto& p : m_AddTimerList)
    if (p->m_Name == key) {
      t = p;
      break;
    }
  if (!t) {
    t = std::make_shared<Timer>();
    t->m_Name = std::string(key);
    t->m_Manger = this;
    m_AddTimerList.push_back(t);
  }
  // The timer may be a pending one being reused, so its pause, handlers and counters are all
  // overwritten. The start is the clock at this call, so the next frame's delta already counts: a
  // 0.5 s timer fires in the next Update if dt is 0.5.
  t->m_Mode = mode;
  t->m_duration = duration;
  t->m_StartTime = now_;
  t->m_Break = false;
  t->m_BreakStart = 0;
  t->m_BreakDuration = 0;
  t->m_TimerEvent = std::move(handler);
  t->m_TimerArgsEvent = std::move(argsHandler);
  t->m_Args = std::move(args);
  t->m_Times = times;
  t->m_CurrentTimes = 0;
  return true;
}

// Pending timers are not searched, so pausing or querying a key has no effect until the Update
// after it was added. Among active timers sharing a key, the one activated first is found.
std::shared_ptr<Timer> TimerMgr::FindActive(std::string_view key) const {
  for (auto& t : m_TimerList)
    if (!t->marked_ && t->m_Name == key) return t;
  return nullptr;
}

// Marking instead of erasing lets a handler destroy timers while CheckAll is walking the active
// list.
void TimerMgr::MarkDestroyed(const std::shared_ptr<Timer>& t) {
  t->marked_ = true;
  m_DestroyTimerList.push_back(t);
}

bool TimerMgr::Destroy(std::string_view key) {
  auto t = FindActive(key);
  if (!t) return false;
  MarkDestroyed(t);
  return true;
}

static void Pause(Timer& t, double now) {
  // A repeated pause must keep the first m_BreakStart, or the time already spent paused would be
  // lost.
  if (t.m_Break) return;
  t.m_Break = true;
  t.m_BreakStart = now;
}
static void Resume(Timer& t, double now) {
  if (!t.m_Break) return;
  t.m_BreakDuration += now - t.m_BreakStart;
  t.m_Break = false;
}

void TimerMgr::BreakTimer(std::string_view key) {
  if (auto t = FindActive(key)) Pause(*t, now_);
}
void TimerMgr::ResumeTimer(std::string_view key) {
  if (auto t = FindActive(key)) Resume(*t, now_);
}
void TimerMgr::BreakTimerWithPrefix(std::string_view prefix) {
  for (auto& t : m_TimerList)
    if (!t->marked_ && t->m_Name.starts_with(prefix)) Pause(*t, now_);
}
void TimerMgr::ResumeTimerWithPrefix(std::string_view prefix) {
  for (auto& t : m_TimerList)
    if (!t->marked_ && t->m_Name.starts_with(prefix)) Resume(*t, now_);
}
// Marks all matches, including several timers with one key, where Destroy marks just the first.
void TimerMgr::ClearTimerWithPrefix(std::string_view prefix) {
  for (auto& t : m_TimerList)
    if (!t->marked_ && t->m_Name.starts_with(prefix)) MarkDestroyed(t);
}

// A destroyed timer never fires again, so it no longer counts as running.
bool TimerMgr::IsRunning(std::string_view key) const { return FindActive(key) != nullptr; }

float TimerMgr::GetTimerLeft(std::string_view key) const {
  auto t = FindActive(key);
  return t ? t->TimeLeft() : 0.f;
}

void TimerMgr::Update(float dt) {
  ++frame_;
  now_ += dt;
  if (!m_DestroyTimerList.empty()) {
    // Matches by pointer, not by key, so another timer with the same name survives.
    std::erase_if(m_TimerList, [this](const std::shared_ptr<Timer>& t) {
      return std::find(m_DestroyTimerList.begin(), m_DestroyTimerList.end(), t) != m_DestroyTimerList.end();
    });
    m_DestroyTimerList.clear();
  }
  if (!m_AddTimerList.empty()) {
    auto added = std::move(m_AddTimerList);
    m_AddTimerList.clear();
    for (auto& t : added) m_TimerList.push_back(std::move(t));
  }
  CheckAll();
}

void TimerMgr::LateUpdate(float) { CheckAll(); }

void TimerMgr::CheckAll() {
  // Handlers only add (to the pending list) or mark; the active list keeps its shape during the pass.
  for (size_t i = 0; i < m_TimerList.size(); ++i) {
    // This copy keeps the timer alive even if its handler calls Clear, after which the size test
    // ends the pass.
    std::shared_ptr<Timer> t = m_TimerList[i];
    Check(t);
  }
}

void TimerMgr::Check(const std::shared_ptr<Timer>& timer) {
  Timer& t = *timer;
  if (t.marked_ || t.m_Break || t.lastFireFrame_ == frame_ || t.TimeLeft() > 0) return;
  // Set before the handlers run. Without it, a repeating timer of zero duration would fire again
  // in LateUpdate.
  t.lastFireFrame_ = frame_;
  if (t.m_TimerEvent) t.m_TimerEvent();
  if (t.m_TimerArgsEvent) t.m_TimerArgsEvent(t.m_Args);
  if (t.marked_) return;  // destroyed by its own handler
  if (t.m_Mode == TIMER_MODE::NORMAL) {
    t.marked_ = true;
  } else {
    // Restarting from now drops any lateness: a 1 s timer with 0.75 s frames fires at 1.5 and then
    // at 3.0.
    t.m_StartTime = now_;
    t.m_BreakDuration = 0;
    if (t.m_Break) t.m_BreakStart = now_;
    // With m_Times 3 the third firing marks the timer. At 0 or less the counter is not touched and
    // the timer goes on repeating.
    if (t.m_Times >= 1 && ++t.m_CurrentTimes >= t.m_Times) {
      t.marked_ = true;
      t.m_CurrentTimes = 0;
    }
  }
  if (t.marked_) m_DestroyTimerList.push_back(timer);
}

void TimerMgr::Clear() {
  m_TimerList.clear();
  m_AddTimerList.clear();
  m_DestroyTimerList.clear();
  now_ = 0;
  frame_ = 0;
}
