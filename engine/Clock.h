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
  float Time() const { return time_; }
  float DeltaTime() const { return delta_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0.f ? 0.f : s; }
  // Real seconds since start: the wall clock in a window, the sum of frame deltas when stepped.
  double RealtimeSinceStartup() const;
  int64_t FrameCount() const { return frames_; }

  // Starts a new frame of unscaled length dt.
  void Advance(float dt);
  // A wall-clock source (seconds); without one real time is the sum of the deltas.
  void SetRealTimeSource(std::function<double()> source);
  void Reset();

 private:
  float time_ = 0.f;
  float delta_ = 0.f;
  float unscaledDelta_ = 0.f;
  float timeScale_ = 1.f;
  double stepped_ = 0.0;
  int64_t frames_ = 0;
  std::function<double()> realSource_;
  double realStart_ = 0.0;
};

}  // namespace eng
