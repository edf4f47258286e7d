#include "engine/Clock.h"

#include <cmath>

#include "engine/Engine.h"

namespace eng {

Clock& Clock::Get() { return Engine::Get().GetClock(); }

double Clock::RealtimeSinceStartup() const {
  if (realSource_) return realSource_() - realStart_;
  return static_cast<double>(steppedTicks_) / kTicksPerSecond;
}

void Clock::Advance(float dt) {
  // A NaN or negative step is no time; a step over a day is cut there (no frame is that long).
  if (!(dt > 0.f)) dt = 0.f;
  if (dt > 86400.f) dt = 86400.f;
  unscaledDelta_ = dt;
  delta_ = dt * timeScale_;
  ticks_ += std::llround(static_cast<double>(delta_) * kTicksPerSecond);
  steppedTicks_ += std::llround(static_cast<double>(dt) * kTicksPerSecond);
  ++frames_;
}

void Clock::SetRealTimeSource(std::function<double()> source) {
  realSource_ = std::move(source);
  realStart_ = realSource_ ? realSource_() : 0.0;
}

void Clock::Reset() { *this = Clock{}; }

}  // namespace eng
