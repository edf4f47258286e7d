#pragma once
// The tween library's runner. Every running tween advances only through Step, driven by the
// game clock once per frame.
//
// Completions and other callbacks run inside Step, on the main loop. They may start, stop or
// finish any tween, the one calling back included: a tween started during Step first moves at
// the next Step, a tween stopped during Step never moves again.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng {

class TweenMgr {
 public:
  static TweenMgr& Get();
  void Step(float dt);
  // Drops every tween without calling completions (tests, scene resets).
  void Clear();

  // Starts running a tween; the factories in Tweens.h call this.
  void Add(std::shared_ptr<TweenCore> core);

  // Stops the tweens of one target: the tweens made for it, sequences that belong to it, and
  // the tweens for it inside other sequences (which carry on without them). With complete, each
  // jumps to its end and calls its completion first. Returns how many were stopped.
  int KillTarget(const void* target, bool complete = false);
  // The same for every tween tagged with `id`.
  int KillId(const TweenId& id, bool complete = false);

  bool IsTweening(const void* target) const;
  // Tweens the runner holds that are still going (sequences count once).
  std::size_t ActiveCount() const;

 private:
  int Kill(const std::function<bool(const TweenCore&)>& match, bool complete);
  void EndStep();

  std::vector<std::shared_ptr<TweenCore>> active_;
  std::vector<std::shared_ptr<TweenCore>> pending_;  // started during Step
  bool stepping_ = false;
};

}  // namespace eng
