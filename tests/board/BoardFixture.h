/*
 * Turns level arrays into pooled tubes and balls and lets a test pour between them frame by frame.
 * The tubes put their questions to TestController, which answers from public fields the test sets
 * and records each tap, landing and completion. Fixture and controller share one clock, so a
 * landing can be stamped with game time. SetUp has to run before Build because it creates the
 * nodes the pooled objects hang under, and rule fields are set between the two since SetUp
 * replaces the controller.
 */
#pragma once
// A small board on the stepped game clock: tubes and balls from the pool, driven by a minimal
// controller that records what the tubes report.
#include <gtest/gtest.h>

#include <vector>

#include "board/BallData.h"
#include "board/BoardLayout.h"
#include "board/IGameManager.h"
#include "board/PoolMgr.h"
#include "board/SkinCatalog.h"
#include "board/TubeData.h"
#include "core/EventMgr.h"
#include "engine/Engine.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/tween/TweenMgr.h"
#include "tests/support/TestWorld.h"

struct Landing {
  RecordStep step;
  double time;
};

class TestController : public IGameManager {
 public:
  SkinConfig skin = SkinCatalog::DefaultSkin();
  SkinBallColors colors = SkinCatalog::DefaultBallColors();
  std::vector<std::pair<int, int>> census;  // colour -> balls in the level
  bool question = false;
  bool daily = false;
  bool boom = false;
  int remainBoom = 0;
  int boomColour = -1;
  int luckyColour = -1;
  eng::Node* ballLayer = nullptr;
  std::vector<Landing> landings;
  std::vector<ITube*> taps;
  std::vector<int> completed;
  double* clock = nullptr;

  const SkinConfig& CurrentSkin() const override { return skin; }
  bool IsQuestionRule() const override { return question; }
  int Capacity() const override { return 4; }
  void OnTubeClick(ITube* tube) override { taps.push_back(tube); }
  // Needs ballLayer to be set. The controller is injected on every call, so a ball reused from the
  // pool also answers to the current one.
  BallData* GetBall() override {
    auto* b = PoolMgr::Instance().GetObject<BallData>(ballLayer);
    b->InjectGameManager(this);
    return b;
  }
  // The count must match exactly: with four balls of colour 3 in the census, (3, 4) is true and
  // (3, 3) is false. A colour missing from the census is never collected.
  bool IsAllCollected(int index, int count) const override {
    for (auto& [c, n] : census)
      if (c == index) return n == count;
    return false;
  }
  void OnMoveEnd(const RecordStep& s) override { landings.push_back({s, clock ? *clock : 0.0}); }
  float ComputeTubeHeight(int capacity) const override { return BoardLayout::ComputeTubeHeight(skin, capacity); }
  bool IsDailyChallenge() const override { return daily; }
  bool HasBoom() const override { return boom; }
  int RemainBoomStep() const override { return remainBoom; }
  int BoomColorIndex() const override { return boomColour; }
  int LuckyCoinIndex() const override { return luckyColour; }
  const SkinBallColors& BallColors() const override { return colors; }
  void OnTubeCompleted(int colour, eng::Vec3) override { completed.push_back(colour); }
};

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    test_world::Reset();
    ctl = TestController{};
    tubes.clear();
    now = 0.0;
    layer = eng::Engine::Get().Root().CreateChild("Board");
    ctl.ballLayer = layer->CreateChild("Balls");
    ctl.clock = &now;
  }
  void TearDown() override {
    tubes.clear();
    test_world::Reset();
  }

  // Tubes from level arrays (element 0 the top slot); the census counts every ball given.
  void Build(const std::vector<std::vector<int>>& level) {
    // The census restarts here but `tubes` does not: a second Build appends its tubes after the
    // earlier ones, while their board indices begin at 0 again.
    ctl.census.clear();
    for (auto& t : level)
      for (int v : t) {
        // Zeros are empty slots. {0, 1, 2, 2} counts one ball of colour 1 and two of colour 2.
        if (v <= 0) continue;
        bool found = false;
        for (auto& e : ctl.census)
          if (e.first == v) ++e.second, found = true;
        if (!found) ctl.census.emplace_back(v, 1);
      }
    auto pos = BoardLayout::TubeLayout(static_cast<int>(level.size()), 0.f, ctl.skin);
    for (size_t i = 0; i < level.size(); ++i) {
      auto* t = PoolMgr::Instance().GetObject<TubeData>(layer);
      t->InjectGameManager(&ctl);
      t->SetBoardIndex(static_cast<int>(i));
      // Each tube is as deep as its own array, whatever Capacity() answers, so one board can mix
      // depths.
      const int cap = static_cast<int>(level[i].size());
      t->SetCapacity(cap);
      t->SetPos(eng::Vec3(pos[i], 0.f));
      t->SetSize({ctl.skin.TubeWidth, ctl.ComputeTubeHeight(cap)});
      // Balls go in last, when the tube already has its controller, capacity, position and size.
      t->SetBalls(level[i]);
      tubes.push_back(t);
    }
  }

  // `now` is the game time at the end of the frame being run.
  void Frame(float dt = 1.f / 60.f) {
    // The clock moves first because OnMoveEnd reads it while the engine runs the frame.
    now += dt;
    eng::Engine::Get().RunFrame(dt);
  }
  // Steps until the controller has heard `count` pour ends, or `limit` seconds passed.
  void RunUntilLandings(size_t count, float dt = 1.f / 60.f, double limit = 5.0) {
    // `count` is the total since SetUp, so a second pour waits for 2. Reaching the limit ends the
    // loop silently; the caller has to check the number of landings.
    const double end = now + limit;
    while (ctl.landings.size() < count && now < end) Frame(dt);
  }
  void Settle(double seconds = 1.0) {
    // Whole frames only, so the wait may run over by up to one frame.
    const double end = now + seconds;
    while (now < end) Frame();
  }

  TestController ctl;
  eng::Node* layer = nullptr;
  std::vector<TubeData*> tubes;
  double now = 0.0;
};
