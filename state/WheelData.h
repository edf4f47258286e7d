#pragma once
// The fortune-wheel day: spins left and made, the pop-up hint, and the player's copies of the remote
// wheel switches, which follow every new remote text of the wheel.
#include "state/ConfigRecords.h"
#include "state/PlayerRecord.h"

class WheelData {
 public:
  explicit WheelData(PlayerRecord& record) : record_(record) {}
  ~WheelData();
  WheelData(const WheelData&) = delete;
  WheelData& operator=(const WheelData&) = delete;

  int FortuneWheelCount() const { return record_.U().FortuneWheelCount; }
  int PlayFortuneWheelTimer() const { return record_.U().PlayFortuneWheelTimer; }
  bool FortuneWheelOpen() const { return record_.U().FortuneWheelOpen; }
  bool FortuneWheelPopup() const { return record_.U().FortuneWheelPopup; }
  int FortuneWheelStartLevel() const { return record_.U().FortuneWheelStartLevel; }
  bool NeedHintFortuneWheel() const { return record_.U().NeedHintFortuneWheel; }
  void SetNeedHintFortuneWheel(bool value);
  bool HasShowFortuneWheel() const { return record_.U().HasShowFortuneWheel; }
  void SetHasShowFortuneWheel(bool value) { record_.Set(&UserData::HasShowFortuneWheel, value); }
  int FortuneWheelFreeCount() const;
  bool ReduceFortuneWheel();
  void UpdatePlayDay();
  void UpdateFortuneWheelData(const FortuneWheelConfig& config);
  // From now on the copies follow the remote wheel key (once is enough).
  void FollowRemote();

 private:
  PlayerRecord& record_;
  int listener_ = 0;
};
