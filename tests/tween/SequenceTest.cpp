/*
 * Builds sequences out of tweens, intervals and callbacks and steps them by hand to check when
 * each item runs and which values it leaves. Getter and setter lambdas tie the tweens to variables
 * owned by the test, and callbacks write to a log or counter that is compared afterwards. A
 * sequence takes new items only until it is first stepped, so building has to come before
 * stepping.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SteppedClock.h"
#include "engine/Math.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

using SequenceClock = SteppedClock;

// A ball flying along path points, 0.12 s per point with the default ease, then a landing punch
// of 0.1 s; `landed` is called when the punch ends. Built the way the board flies its balls.
void Fly(Vec3& pos, const std::vector<Vec3>& path, float delay, std::function<void()> landed) {
  // Both lambdas hold pos by reference, so the ball must stay at the same address until it has
  // landed. The sequence plays on after the local handle seq is gone.
  auto get = [&pos] { return pos; };
  auto set = [&pos](const Vec3& v) { pos = v; };
  Sequence seq = Tweens::NewSequence(Target(&pos));
  for (const Vec3& p : path) seq.Append(Tweens::To(get, set, p, 0.12f, Target(&pos)));
  seq.SetDelay(delay);
  // get, set and landed are copied because this callback runs after Fly has returned; only pos
  // stays a reference.
  seq.OnComplete([&pos, get, set, landed] {
    Tweens::Punch(get, set, Vec3(0.f, 0.5f, 0.f), 0.1f, 4, 1.f, Target(&pos)).OnComplete(landed);
  });
}

TEST_F(SequenceClock, PourOfNBallsLandsInTheFirstFrameAfterItsNominalTime) {
  struct Case {
    int balls;
    double endsAt;  // seconds after the pour starts
    float dt;
  };
  const Case cases[] = {
      {1, 0.34, 0.01f}, {2, 0.46, 0.01f}, {4, 0.70, 0.01f},
      {1, 0.34, 1.f / 60.f}, {2, 0.46, 1.f / 60.f}, {4, 0.70, 1.f / 60.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.balls << " balls, dt " << c.dt);
    SteppedClock::ClearAll();
    std::vector<Vec3> balls(static_cast<std::size_t>(c.balls), Vec3(0.f, 5.f, 0.f));
    int landed = 0;
    for (int i = 0; i < c.balls; ++i) {
      std::vector<Vec3> path;
      // A leg to the point where the ball already is: it moves nothing but takes its 0.12 s. Ball
      // 1 therefore lands after 3 * 0.12 + 0.1 = 0.46, and ball 3, with a delay of 0.24, after
      // 0.70.
      if (i > 0) path.push_back({0.f, 5.f, 0.f});
      path.push_back({3.f, 5.f, 0.f});
      path.push_back({3.f, 1.f + static_cast<float>(i), 0.f});
      const float delay = i < 2 ? 0.f : 0.12f * static_cast<float>(i - 1);
      Fly(balls[static_cast<std::size_t>(i)], path, delay, [&] { ++landed; });
    }
    double t = 0.0;
    int frames = 0;
    while (landed < c.balls && frames < 200) {
      eng::TweenMgr::Get().Step(c.dt);
      t += c.dt;
      ++frames;
    }
    EXPECT_EQ(landed, c.balls);
    // Together the two checks pin the landing to one frame. At 1/60 the time 0.34 is passed in
    // frame 21 (0.35), and frame 20 (0.333) must still be too early; 1e-6 absorbs the rounding of
    // the summed steps.
    EXPECT_GE(t + 1e-6, c.endsAt) << "landed before its time";
    EXPECT_LT(t - c.dt, c.endsAt - 1e-6) << "landed a frame late";
    for (int i = 0; i < c.balls; ++i) {
      EXPECT_EQ(balls[static_cast<std::size_t>(i)], Vec3(3.f, 1.f + static_cast<float>(i), 0.f));
    }
  }
}

TEST_F(SequenceClock, FlightPassesEachPathPointAtItsTime) {
  Vec3 pos{0.f, 0.f, 0.f};
  Fly(pos, {{0.f, 4.f, 0.f}, {2.f, 4.f, 0.f}}, 0.f, [] {});
  Frames(12, 0.01f);
  EXPECT_NEAR(pos.y, 4.f, 1e-4f);
  EXPECT_NEAR(pos.x, 0.f, 1e-4f);
  Frames(6, 0.01f);
  EXPECT_NEAR(pos.x, 2.f * 0.75f, 1e-3f) << "half-way along the second leg with the default ease";
  Frames(6, 0.01f);
  // Exact, although the sequence has just completed and created the punch: that tween moves the
  // value only from the next frame on.
  EXPECT_EQ(pos, Vec3(2.f, 4.f, 0.f));
}

// A timeline with every way of placing items, logging starts, ends and callbacks.
struct Timeline {
  std::vector<std::string> log;
  float a = 0.f, b = 0.f, c = 0.f;
  Sequence seq;

  // The tween's lambdas capture this and v, so a Timeline must stay at its address once built.
  Tween Logged(float& v, const char* name, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, duration)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { log.push_back(std::string(name) + "+"); })
        .OnComplete([this, name] { log.push_back(std::string(name) + "-"); });
  }
  void Build() {
    seq = Tweens::NewSequence();
    // Join starts together with the tween appended before it. Insert and InsertCallback take
    // absolute times and here end before the current end, so they do not lengthen the sequence.
    seq.Append(Logged(a, "A", 1.f))                          // 0 .. 1
        .Join(Logged(b, "B", 0.5f))                          // 0 .. 0.5
        .AppendCallback([this] { log.push_back("c@1"); })    // 1
        .Insert(0.25f, Logged(c, "C", 0.5f))                 // 0.25 .. 0.75
        .AppendInterval(0.5f)                                // to 1.5
        .AppendCallback([this] { log.push_back("d@1.5"); })  // 1.5
        .InsertCallback(0.1f, [this] { log.push_back("e@0.1"); });
    seq.OnComplete([this] { log.push_back("done"); });
  }
};

TEST_F(SequenceClock, AppendJoinInsertAndCallbacksFireInTimeOrder) {
  Timeline tl;
  tl.Build();
  EXPECT_FLOAT_EQ(tl.seq.Duration(), 1.5f);
  Frames(5, 0.05f);
  EXPECT_NEAR(tl.a, 0.25f, 1e-4f);
  EXPECT_NEAR(tl.b, 0.5f, 1e-4f);
  EXPECT_NEAR(tl.c, 0.f, 1e-4f);
  Frames(25, 0.05f);
  const std::vector<std::string> expected = {"A+", "B+", "e@0.1", "C+", "B-", "C-", "A-", "c@1", "d@1.5", "done"};
  EXPECT_EQ(tl.log, expected);
  EXPECT_EQ(tl.a, 1.f);
  EXPECT_EQ(tl.b, 1.f);
  EXPECT_EQ(tl.c, 1.f);
}

TEST_F(SequenceClock, OneLongFrameStillRunsEveryItemOnceInPlacingOrder) {
  Timeline tl;
  tl.Build();
  Frame(5.f);
  const std::vector<std::string> expected = {"A+", "A-", "B+", "B-", "e@0.1", "C+", "C-", "c@1", "d@1.5", "done"};
  EXPECT_EQ(tl.log, expected);
  EXPECT_EQ(tl.a, 1.f);
  EXPECT_EQ(tl.b, 1.f);
  EXPECT_EQ(tl.c, 1.f);
  Frame(5.f);
  EXPECT_EQ(tl.log.size(), expected.size());
}

TEST_F(SequenceClock, RestartLoopReplaysValuesAndCallbacksYoyoPlaysBack) {
  float x = 0.f;
  int calls = 0;
  auto get = [&] { return x; };
  auto set = [&](float v) { x = v; };
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::To(get, set, 1.f, 1.f).SetEase(Ease::Linear))
      .Append(Tweens::To(get, set, 3.f, 1.f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; });
  seq.SetLoops(2, LoopType::Restart);
  Frames(25, 0.1f);
  EXPECT_NEAR(x, 0.5f, 1e-4f) << "second loop starts again from the first start value";
  EXPECT_EQ(calls, 1);
  Frames(15, 0.1f);
  EXPECT_EQ(x, 3.f);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(seq.IsActive());

  x = 0.f;
  calls = 0;
  Sequence yoyo = Tweens::NewSequence();
  yoyo.Append(Tweens::To(get, set, 1.f, 1.f).SetEase(Ease::Linear))
      .Append(Tweens::To(get, set, 3.f, 1.f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; });
  yoyo.SetLoops(2, LoopType::Yoyo);
  Frames(25, 0.1f);
  // Each loop lasts 2 s. At 2.5 s the way back has 1.5 left, half-way through the tween from 1 to
  // 3, hence 2; at 3.5 s only 0.5 is left, in the first tween, hence 0.5.
  EXPECT_NEAR(x, 2.f, 1e-4f) << "backwards through the second tween";
  Frames(10, 0.1f);
  EXPECT_NEAR(x, 0.5f, 1e-4f) << "backwards through the first tween";
  Frames(5, 0.1f);
  EXPECT_EQ(x, 0.f);
  EXPECT_EQ(calls, 1) << "callbacks fire when played forwards only";
}

TEST_F(SequenceClock, BuildingIsRefusedForRunningOrStartedPieces) {
  float x = 0.f;
  auto get = [&] { return x; };
  auto set = [&](float v) { x = v; };
  Tween running = Tweens::To(get, set, 1.f, 1.f);
  Frame(0.1f);
  Sequence seq = Tweens::NewSequence();
  seq.Append(running);  // already playing on its own: stays so
  Tween piece = Tweens::To(get, set, 5.f, 1.f);
  seq.Append(piece);
  Sequence other = Tweens::NewSequence();
  other.Append(piece);  // already in a sequence
  // Only piece counts: had running been accepted too, the sum would be 2.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
  EXPECT_FLOAT_EQ(other.Duration(), 0.f);
  Frame(0.1f);
  seq.AppendInterval(3.f);  // started: ignored
  EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
  EXPECT_TRUE(running.IsActive());
}

}  // namespace
