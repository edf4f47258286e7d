#pragma once
// Test fixture: both runners start empty and time moves only when the test steps it.
#include <gtest/gtest.h>

#include "engine/routine/RoutineMgr.h"
#include "engine/tween/TweenMgr.h"

class SteppedClock : public ::testing::Test {
 protected:
  void SetUp() override { ClearAll(); }
  void TearDown() override { ClearAll(); }
  static void ClearAll() {
    eng::TweenMgr::Get().Clear();
    eng::RoutineMgr::Get().Clear();
  }
  // One frame of the game loop: tweens, then routines.
  void Frame(float dt) {
    eng::TweenMgr::Get().Step(dt);
    eng::RoutineMgr::Get().Step(dt);
    ++frame;
    now += dt;
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  int frame = 0;
  double now = 0.0;
};
