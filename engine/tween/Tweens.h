#pragma once
// Making tweens. Each factory starts the tween at once (it first moves at the next
// TweenMgr::Step) and returns its handle for further settings:
//
//   Tweens::To(get, set, 1.f, 0.5f).SetEase(Ease::OutSine).OnComplete([] { ... });
//
// Start values are read from the getter when the delay is over, not when the tween is made,
// so a tween appended to a sequence starts from wherever the previous one left the value.
// Node, sprite and canvas-group shortcuts are in NodeTweens.h.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMgr.h"
#include "engine/tween/ValueTween.h"

namespace eng::Tweens {

namespace detail {
// Hands a set-up core to the runner; a duration of zero or less plays as an instant.
template <class Core>
Tween Launch(std::shared_ptr<Core> core, float duration, Target target) {
  core->duration = duration > 0.f ? duration : 0.0;
  core->target = std::move(target);
  TweenMgr::Get().Add(core);
  return Tween(std::move(core));
}
}  // namespace detail

// A value read by `get` and written by `set` runs to `to` over `duration` seconds.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Get get, Set set, std::type_identity_t<T> to, float duration, Target target = {}) {
  auto core = std::make_shared<ValueTween<T>>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->to = to;
  return detail::Launch(std::move(core), duration, std::move(target));
}

// A plain value from `from` to `to`, handed to `onValue` (counters, fills, scroll positions).
template <class T>
Tween Value(T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<std::function<void(const T&)>> onValue,
            Target target = {}) {
  auto core = std::make_shared<ValueTween<T>>();
  core->set = std::move(onValue);
  core->from = from;
  core->to = to;
  core->fixedFrom = true;
  return detail::Launch(std::move(core), duration, std::move(target));
}

// Shakes the value around its start: first towards start + strength, `vibrato` oscillations
// dying away over `duration`, swings past the start scaled by `elasticity` (0..1); it is exactly
// back at the start when the punch ends.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween Punch(Get get, Set set, std::type_identity_t<T> strength, float duration, int vibrato = 10,
            float elasticity = 1.f, Target target = {}) {
  auto core = std::make_shared<PunchTween<T>>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->strength = strength;
  core->vibrato = vibrato;
  core->elasticity = elasticity;
  return detail::Launch(std::move(core), duration, std::move(target));
}

// An empty timeline to build with Append, Join, Insert and the callbacks. Without a target of its
// own it belongs to the target of its first tween: stopping that object stops the whole sequence
// (its completion included), while stopping another object in it only drops that object's part.
Sequence NewSequence(Target target = {});

// A sequence that only waits and then calls `fn` (a delayed call on the tween clock).
Sequence DelayedCall(float seconds, std::function<void()> fn, Target target = {});

}  // namespace eng::Tweens
