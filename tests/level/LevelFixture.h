#pragma once
// The level controller in a headless scene on the stepped game clock, fed with small levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/PoolMgr.h"
#include "board/TubeData.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/store/PrefStore.h"
#include "engine/tween/TweenMgr.h"
#include "level/GameMgr.h"
#include "state/GData.h"
#include "tests/support/TestWorld.h"

class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    test_world::Reset();
    eng::Engine::Get().SetScreenSize(1080, 1920);
    // Past the guided first levels and before the lucky coin, so taps and pours are the plain rules.
    GData::Instance().SetNormalLevel(4);
    mgr = GameMgr::Create(&eng::Engine::Get().Root());
    EventMgr::Add(GEvent::GE_GameEnd, this, [this](int level) {
      gameEnds.push_back(level);
      gameEndTimes.push_back(now);
    });
  }
  void TearDown() override { test_world::Reset(); }

  static LevelData Level(std::vector<std::vector<int>> tubes, std::string id = "T1") {
    LevelData d;
    d.puzzle_id = std::move(id);
    d.tubes = std::move(tubes);
    return d;
  }

  // `now` is the game time at the end of the frame being run.
  void Frame(float dt = 1.f / 60.f) {
    now += dt;
    eng::Engine::Get().RunFrame(dt);
  }
  void Run(double seconds, float dt = 1.f / 60.f) {
    const double end = now + seconds;
    while (now < end) Frame(dt);
  }
  // A tap on tube i as the player makes it: through the tube's hit box.
  void Tap(int i) {
    TubeData* t = mgr->GetTube(i);
    ASSERT_NE(t, nullptr);
    t->SceneObject()->GetComponent<eng::BoxCollider2D>()->Press();
  }

  GameMgr* mgr = nullptr;
  std::vector<int> gameEnds;
  std::vector<double> gameEndTimes;
  double now = 0.0;
};
