#pragma once
// Something the SDK facade ticks once per frame on the main thread.

enum class UpdaterState { Prepare = 0, Running = 1, Pause = 2, Kill = 3 };

class IUpdater {
 public:
  virtual ~IUpdater() = default;
  virtual UpdaterState State() const = 0;
  virtual void Start() = 0;
  virtual void OnUpdate() = 0;
};
