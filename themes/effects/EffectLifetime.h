#pragma once
// Removes an effect from the scene once everything in it has played: its particle bursts and the
// ring pulses below it.
#include "engine/Node.h"

class EffectLifetime : public eng::Component {
 public:
  // Seconds the effect lasts (the longest of its parts).
  void SetDuration(float seconds) { duration_ = seconds; }
  float Duration() const { return duration_; }
  void Update(float dt) override;

 private:
  float duration_ = 1.f;
  float elapsed_ = 0.f;
};
