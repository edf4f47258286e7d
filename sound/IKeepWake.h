#pragma once
// A strategy for holding the screen awake, ticked every frame while the keep-awake manager runs.
class IKeepWake {
 public:
  virtual ~IKeepWake() = default;
  virtual void Start(int keepWakeTime, int intervalTime) = 0;
  virtual void Close() = 0;
  virtual void UpdateState() = 0;
};
