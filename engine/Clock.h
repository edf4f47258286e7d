#pragma once
// The one game clock. The engine advances it once per frame; everything that moves over time reads it.
#include <cstdint>
#include <functional>

namespace eng {

class Clock {
 public:
  // The engine's clock.
  static Clock& Get();

  // Game time: scaled seconds since start and the current frame's scaled delta.
  float Time() const { return static_cast<float>(TimeSeconds()); }
  double TimeSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  float DeltaTime() const { return delta_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  float TimeScale() const { return timeScale_; }
  // Negative or NaN scales stop time; the scale is capped so a frame's scaled step stays finite.
  void SetTimeScale(float s) { timeScale_ = !(s > 0.f) ? 0.f : (s > 1000.f ? 1000.f : s); }
  // Real seconds since start: the wall clock in a window, the sum of frame deltas when stepped.
  double RealtimeSinceStartup() const;
  int64_t FrameCount() const { return frames_; }

  // Starts a new frame of unscaled length dt.
  void Advance(float dt);
  // A wall-clock source (seconds); without one real time is the sum of the deltas.
  void SetRealTimeSource(std::function<double()> source);
  void Reset();

 private:
  // Times are counted in whole ticks: summing float deltas drifts (an hour of 1/60 s frames read
  // 3597 s). A tick divides the second by every common frame rate (24 ... 60 ... 144, 240), so such a
  // step is a whole number of ticks even after the float rounding of the step, and the sum is exact.
  static constexpr double kTicksPerSecond = 7200000.0;
  int64_t ticks_ = 0;
  float delta_ = 0.f;
  float unscaledDelta_ = 0.f;
  float timeScale_ = 1.f;
  int64_t steppedTicks_ = 0;
  int64_t frames_ = 0;
  std::function<double()> realSource_;
  double realStart_ = 0.0;
};

}  // namespace eng
