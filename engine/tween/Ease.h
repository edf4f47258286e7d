#pragma once
// The easing curves every tween can use. A curve maps played fraction 0..1 to progress;
// every curve starts at exactly 0 and ends at exactly 1 (Back and Elastic overshoot between).

namespace eng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The curve a new tween gets unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress of curve `ease` at fraction t (t is clamped to 0..1).
float Evaluate(Ease ease, float t);

// Name of a curve as written in templates and data ("OutQuad"); "Linear" for an unknown value.
const char* EaseName(Ease ease);
// The curve with that name; `fallback` when the name is not one of ours.
Ease EaseFromName(const char* name, Ease fallback = kDefaultEase);

}  // namespace eng
