#pragma once
// The tween library's runner. Every running tween advances only through Step, driven by the
// game clock once per frame.

namespace eng {

class TweenMgr {
 public:
  static TweenMgr& Get();
  void Step(float dt);
  // Drops every tween without calling completions (tests, scene resets).
  void Clear();
};

}  // namespace eng
