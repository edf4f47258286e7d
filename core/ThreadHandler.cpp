/*
 * Drains a locked queue of actions one at a time, so work posted from elsewhere runs inside
 * OnUpdate.
 */
#include "core/ThreadHandler.h"

ThreadHandler::ThreadHandler() = default;

void ThreadHandler::AddAction(std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> g(_lock);
  _actions.push_back(std::move(action));
}

void ThreadHandler::OnUpdate() {
  if (_state != UpdaterState::Running) return;
  for (;;) {
    std::function<void()> next;
    {
      std::lock_guard<std::mutex> g(_lock);
      if (_actions.empty()) return;
      next = std::move(_actions.front());
      _actions.pop_front();
    }
    // The lock is released by now, so the action may itself call AddAction without deadlocking.
    if (next) next();
  }
}

size_t ThreadHandler::Pending() const {
  std::lock_guard<std::mutex> g(_lock);
  return _actions.size();
}
