#pragma once
// The two kinds of leaf tween: a value running from its start to a target along an easing curve,
// and a punch that shakes a value around its start and settles exactly back on it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace eng {

template <class T>
class ValueTween : public TweenCore {
 public:
  std::function<T()> get;                  // read when the tween starts (absent: `from` is fixed)
  std::function<void(const T&)> set;
  T from{};
  T to{};
  double duration = 0.0;
  bool fixedFrom = false;
  bool relative = false;

  double Duration() const override { return duration; }
  void SetRelative(bool on) override { relative = on; }

 protected:
  void Begin() override {
    if (!fixedFrom && get) from = get();
    if constexpr (requires(T a, T b) { a + b; }) {
      if (relative) to = from + to;
    }
  }
  void Render(double pos, bool) override {
    if (!set) return;
    const float p = duration > 0.0 ? static_cast<float>(pos / duration) : 1.f;
    const float e = Evaluate(ease, p);
    // The ends are written as given, so a finished tween sits exactly on its target.
    if (e == 1.f) set(to);
    else if (e == 0.f) set(from);
    else set(Lerp(from, to, e));
  }
};

// Offset of a punch at fraction p of its length: `vibrato` oscillations that die away linearly;
// swings against the punch direction are scaled by `elasticity` (0: never past the start).
inline float PunchWave(float p, int vibrato, float elasticity) {
  if (!(p > 0.f) || p >= 1.f) return 0.f;
  const float w = std::sin(2.f * std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrato)) * p);
  const float swing = w < 0.f ? w * std::clamp(elasticity, 0.f, 1.f) : w;
  return swing * (1.f - p);
}

template <class T>
class PunchTween : public TweenCore {
 public:
  std::function<T()> get;
  std::function<void(const T&)> set;
  T strength{};
  int vibrato = 10;
  float elasticity = 1.f;
  double duration = 0.0;
  T start{};

  PunchTween() { ease = Ease::Linear; }
  double Duration() const override { return duration; }

 protected:
  void Begin() override {
    if (get) start = get();
  }
  void Render(double pos, bool) override {
    if (!set) return;
    const float p = duration > 0.0 ? Evaluate(ease, static_cast<float>(pos / duration)) : 1.f;
    const float k = PunchWave(p, vibrato, elasticity);
    if (k == 0.f) set(start);
    else set(start + strength * k);
  }
};

}  // namespace eng
