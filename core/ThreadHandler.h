#pragma once
// The one queue that carries work from other threads to the main thread. Any thread may AddAction;
// the main loop drains it with OnUpdate once per frame while Running (the SDK facade registers and
// ticks it). One lock guards each enqueue and each dequeue, never the running of an action.
#include <deque>
#include <functional>
#include <mutex>

#include "core/IUpdater.h"
#include "core/Single.h"

class ThreadHandler : public IUpdater, public Single<ThreadHandler> {
 public:
  ThreadHandler();

  // Any thread. An empty action is ignored.
  void AddAction(std::function<void()> action);

  UpdaterState State() const override { return _state; }
  void Start() override { _state = UpdaterState::Running; }
  void SetState(UpdaterState s) { _state = s; }

  // Main thread: runs every queued action, oldest first, including those added while draining.
  // Does nothing unless Running.
  void OnUpdate() override;

  size_t Pending() const;

 private:
  mutable std::mutex _lock;
  std::deque<std::function<void()>> _actions;
  UpdaterState _state = UpdaterState::Prepare;
};
