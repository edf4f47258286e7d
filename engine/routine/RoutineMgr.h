#pragma once
// Routines that run across frames and delayed calls, advanced by the game clock.

namespace eng {

class RoutineMgr {
 public:
  static RoutineMgr& Get();
  void Step(float dt);
  // Drops every routine and delayed call (tests, scene resets).
  void Clear();
};

}  // namespace eng
