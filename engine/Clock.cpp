#include "engine/Clock.h"

#include "engine/Engine.h"

namespace eng {

Clock& Clock::Get() { return Engine::Get().GetClock(); }

double Clock::RealtimeSinceStartup() const {
  if (realSource_) return realSource_() - realStart_;
  return stepped_;
}

void Clock::Advance(float dt) {
  if (dt < 0.f) dt = 0.f;
  unscaledDelta_ = dt;
  delta_ = dt * timeScale_;
  time_ += delta_;
  stepped_ += dt;
  ++frames_;
}

void Clock::SetRealTimeSource(std::function<double()> source) {
  realSource_ = std::move(source);
  realStart_ = realSource_ ? realSource_() : 0.0;
}

void Clock::Reset() { *this = Clock{}; }

}  // namespace eng
