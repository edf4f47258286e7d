#pragma once
// Holds the screen awake while the player is active: every `intervalTime` seconds it looks at how
// long ago the last touch was, and hands the screen back to the device's own sleep setting after
// `keepWakeTime` seconds without one.
#include "sound/IKeepWake.h"

class DefaultKeepWake : public IKeepWake {
 public:
  void Start(int keepWakeTime, int intervalTime) override;
  void Close() override;
  void UpdateState() override;
  bool IsKeeping() const { return _isKeeping; }

 private:
  void SetKeeping(bool keep);

  int _keepWakeTime = 0;
  int _intervalTime = 0;
  // Summed in double: a float sum of 1/60 s steps falls about 0.1 s short after ten minutes, which
  // would put the release off by a whole interval.
  double _curKWT = 0.0;
  double _curIT = 0.0;
  bool _isKeeping = false;
};
