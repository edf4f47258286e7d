/*
 * Looks up a pulse length for the haptic kind, passes it to the device and records the request.
 */
#include "sound/VibrationController.h"

#include "engine/Device.h"

int VibrationController::DurationOf(HapticTypes kind) {
  switch (kind) {
    case HapticTypes::Selection:
    case HapticTypes::LightImpact: return 20;
    case HapticTypes::MediumImpact: return 40;
    case HapticTypes::HeavyImpact: return 80;
    // The notification kinds are not used by the game; short pulses stand in for their patterns.
    case HapticTypes::Success: return 30;
    case HapticTypes::Warning: return 50;
    case HapticTypes::Failure: return 70;
  }
  return 20;
}

int VibrationController::AmplitudeOf(HapticTypes kind) {
  switch (kind) {
    case HapticTypes::MediumImpact: return 120;
    case HapticTypes::HeavyImpact:
    case HapticTypes::Failure: return 255;
    // Selection, LightImpact, Success and Warning share this value, so a Warning pairs 50 ms with
    // amplitude 40, while a Failure pairs 70 ms with 255.
    default: return 40;
  }
}

void VibrationController::Vibration(HapticTypes kind) {
  last_ = kind;
  ++pulses_;
  eng::Device::Vibrate(DurationOf(kind));
}
