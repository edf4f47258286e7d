#pragma once
// One haptic pulse of a kind. On phones the impacts are single vibrations of a length and strength;
// desktops only count them.
#include "core/Single.h"

enum class HapticTypes { Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5, HeavyImpact = 6 };

class VibrationController : public Single<VibrationController> {
  friend class Single<VibrationController>;

 public:
  void Vibration(HapticTypes kind);
  // Length in milliseconds and amplitude (of 255) of the pulse of a kind.
  static int DurationOf(HapticTypes kind);
  static int AmplitudeOf(HapticTypes kind);
  HapticTypes LastKind() const { return last_; }
  int Pulses() const { return pulses_; }

 private:
  VibrationController() = default;
  HapticTypes last_ = HapticTypes::Selection;
  int pulses_ = 0;
};
