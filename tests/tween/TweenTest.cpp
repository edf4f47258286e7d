/*
 * Steps single tweens by hand and checks the values they write, the frame in which they complete
 * and what pausing, killing or losing the target does to them. A tween reads and writes its value
 * through lambdas, while a separate target or id lets the manager find it again. The manager is
 * shared, so the fixture clears it around each test, and tests that loop over cases clear it again
 * for each case. The easing curves are plain functions and are checked without the clock.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SteppedClock.h"
#include "engine/Math.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

// A value with an identity, the way a scene object is tweened: getter, setter, target.
struct Box {
  float x = 0.f;
  Vec3 pos;
  // The lambdas capture this, and Target carries the address by which KillTarget and IsTweening
  // find the tween. No weak pointer is passed, so the Box must stay where it is while the tween
  // can still run.
  Tween MoveX(float to, float duration) {
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, to, duration, Target(this));
  }
  Tween Move(Vec3 to, float duration) {
    return Tweens::To([this] { return pos; }, [this](const Vec3& v) { pos = v; }, to, duration, Target(this));
  }
};

using TweenClock = SteppedClock;

TEST_F(TweenClock, ValueFollowsTheCurveAtSteppedTimesAndLandsExactlyOnTheTarget) {
  Box box;
  box.x = 2.f;
  int completions = 0;
  box.MoveX(12.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

  // 34 of 100 frames give 2 + 10 * 0.34 = 5.4. After 99 frames the tween is still open, and frame
  // 100 must complete it despite the rounding in a hundred float additions. The target value is
  // then written exactly, so EXPECT_EQ works.
  Frames(34, 0.01f);
  EXPECT_NEAR(box.x, 2.f + 10.f * 0.34f, 1e-4f);
  Frames(65, 0.01f);
  EXPECT_EQ(completions, 0) << "completion must not fire before the duration has passed";
  Frame(0.01f);
  EXPECT_EQ(completions, 1) << "completion fires in the frame the duration is reached, not a frame late";
  EXPECT_EQ(box.x, 12.f);
  Frames(10, 0.01f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TweenMgr::Get().ActiveCount(), 0u);
}

TEST_F(TweenClock, DefaultEaseIsOutQuadAndReadsStartWhenTheDelayEnds) {
  Box box;
  Tween t = box.MoveX(10.f, 1.f).SetDelay(0.5f);
  box.x = 4.f;  // changed after the tween was made but before it starts
  // The delay is used up by frame 5 and the move starts from 4, not 0. Frame 10 is therefore
  // half-way through the move: 4 + 6 * 0.75 = 8.5.
  Frames(5, 0.1f);
  EXPECT_EQ(box.x, 4.f) << "nothing is written while the delay runs";
  Frames(5, 0.1f);
  EXPECT_NEAR(box.x, 4.f + 6.f * 0.75f, 1e-4f) << "half-way through OutQuad is 3/4 of the way";
  EXPECT_TRUE(t.IsActive());
  Frames(5, 0.1f);
  EXPECT_EQ(box.x, 10.f);
  EXPECT_FALSE(t.IsActive());
  t.SetEase(Ease::InBack).Kill(true);  // a finished tween's handle is quiet
  EXPECT_EQ(box.x, 10.f);
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape) {
  // Walks the enum by number, so a new curve is covered only if it lies between Linear and
  // InOutBounce. Inputs outside 0..1 must be clamped, and both end points must be exact, not
  // merely near.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(EaseName(e));
    EXPECT_EQ(Evaluate(e, 0.f), 0.f);
    EXPECT_EQ(Evaluate(e, 1.f), 1.f);
    EXPECT_EQ(Evaluate(e, -1.f), 0.f);
    EXPECT_EQ(Evaluate(e, 2.f), 1.f);
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // For example, InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutBounce first touches 1 at
  // 1/2.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutExpo, 0.5f, 0.5f},  {Ease::InOutCirc, 0.5f, 0.5f},
      {Ease::OutBounce, 1.f / 2.75f, 1.f}, {Ease::InOutBack, 0.5f, 0.5f}, {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
  }
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f) << "InBack first pulls back";
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f) << "OutBack overshoots";
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.f) << "OutElastic overshoots";
  EXPECT_EQ(EaseFromName("NoSuchCurve", Ease::InSine), Ease::InSine);
}

TEST_F(TweenClock, LoopsRestartYoyoAndRunWithoutEnd) {
  struct Case {
    LoopType type;
    int loops;
    float at;         // seconds into a linear 0 -> 10 tween of 1 s
    float expected;
    bool active;
    int stepCompletes;
  };
  // Yoyo at 1.25 is a quarter into the way back, so 10 - 2.5 = 7.5. Yoyo at 100.5 has finished 100
  // passes and is half-way through a forward one, so 5. The last pass counts as a step completion
  // too, so three loops give 3.
  const Case cases[] = {
      {LoopType::Restart, 3, 1.5f, 5.f, true, 1},
      {LoopType::Restart, 3, 3.0f, 10.f, false, 3},
      {LoopType::Yoyo, 2, 1.25f, 7.5f, true, 1},
      {LoopType::Yoyo, 2, 2.0f, 0.f, false, 2},  // there and back ends on the start
      {LoopType::Yoyo, 3, 3.0f, 10.f, false, 3},
      {LoopType::Yoyo, -1, 100.5f, 5.f, true, 100},
      {LoopType::Restart, -1, 40.25f, 2.5f, true, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "loops " << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart")
                                      << " at " << c.at);
    TweenMgr::Get().Clear();
    Box box;
    int steps = 0;
    int completes = 0;
    Tween t = box.MoveX(10.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; });
    // Adding 0.5 rounds to the nearest frame; a quotient such as 29.9999 would otherwise be cut to
    // 29 and miss the checked time.
    const int frames = static_cast<int>(c.at / 0.05f + 0.5f);
    Frames(frames, 0.05f);
    EXPECT_NEAR(box.x, c.expected, 1e-3f);
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(completes, c.active ? 0 : 1);
  }
}

TEST_F(TweenClock, EndlessTweenStopsOnlyWhenKilledById) {
  Box a;
  Box b;
  Tween pulse = a.MoveX(1.f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetId("pulse");
  Tween other = b.MoveX(1.f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetId(7);
  Frames(600, 1.f / 60.f);
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_EQ(TweenMgr::Get().KillId("pulse"), 1);
  // The word is only the name of the variable; that tween's id is the number 7, so nothing
  // matches.
  EXPECT_EQ(TweenMgr::Get().KillId("other"), 0);
  const float frozen = a.x;
  Frames(10, 1.f / 60.f);
  EXPECT_EQ(a.x, frozen);
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(TweenMgr::Get().KillId(7), 1);
  EXPECT_EQ(TweenMgr::Get().ActiveCount(), 0u);
}

TEST_F(TweenClock, RotationRunsPastAFullTurnWithoutWrapping) {
  float angle = 0.f;
  // Six full turns plus 135 degrees make 2295. At half time OutQuad has covered 0.75 of it, about
  // -1721, which an angle folded into one turn could not show.
  Tweens::To([&] { return angle; }, [&](float v) { angle = v; }, -(2160.f + 45.f * 3), 5.f);
  Frames(250, 0.01f);
  EXPECT_LT(angle, -1000.f) << "half-way through the default ease the wheel is many turns in";
  Frames(250, 0.01f);
  EXPECT_EQ(angle, -2295.f);
}

TEST_F(TweenClock, ValueAndRelativeTweens) {
  std::vector<int> shown;
  // The setter runs once per step and not at creation, so five frames give 108, 116, 124, 132 and
  // 140. The 0.5 rounds before the cast cuts off the fraction.
  Tweens::Value(100.f, 140.f, 0.5f, [&](const float& v) { shown.push_back(static_cast<int>(v + 0.5f)); })
      .SetEase(Ease::Linear);
  Box box;
  box.pos = {1.f, 2.f, 3.f};
  box.Move({0.f, 5.f, 0.f}, 0.5f).SetRelative();
  Frames(5, 0.1f);
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown.front(), 108);
  EXPECT_EQ(shown.back(), 140);
  EXPECT_EQ(box.pos, Vec3(1.f, 7.f, 3.f));
}

TEST_F(TweenClock, PunchShakesAroundTheStartAndEndsExactlyThereAfterItsDuration) {
  struct Case {
    int vibrato;
    float elasticity;
  };
  // The strength of 0.5 on a start of 3 sets the ceiling at 3.5. A vibrato of 0 must still move
  // past 3.3, but it is exempt from the swing-back check, and the case with elasticity 0.5 has no
  // check on its lowest point.
  for (const Case c : {Case{4, 1.f}, Case{10, 0.5f}, Case{1, 0.f}, Case{0, 1.f}}) {
    SCOPED_TRACE(::testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
    TweenMgr::Get().Clear();
    Vec3 pos{0.f, 3.f, 0.f};
    bool ended = false;
    Tweens::Punch([&] { return pos; }, [&](const Vec3& v) { pos = v; }, Vec3(0.f, 0.5f, 0.f), 0.1f, c.vibrato,
                  c.elasticity)
        .OnComplete([&] { ended = true; });
    float highest = pos.y;
    float lowest = pos.y;
    for (int i = 0; i < 99; ++i) {
      Frame(0.001f);
      highest = std::max(highest, pos.y);
      lowest = std::min(lowest, pos.y);
      EXPECT_EQ(pos.x, 0.f);
    }
    EXPECT_FALSE(ended) << "the punch is still going before its duration";
    EXPECT_GT(highest, 3.3f) << "it moves towards the punch";
    EXPECT_LE(highest, 3.5f) << "never beyond the strength";
    if (c.elasticity == 0.f) {
      EXPECT_GE(lowest, 3.f) << "without elasticity it never swings past the start";
    }
    if (c.elasticity == 1.f && c.vibrato > 1) {
      EXPECT_LT(lowest, 2.8f) << "full elasticity swings back past the start";
    }
    Frame(0.001f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(pos, Vec3(0.f, 3.f, 0.f));
  }
}

TEST_F(TweenClock, KillTargetStopsOnlyThatTargetsTweensEvenInsideSequences) {
  Box a;
  Box b;
  int boxCompletions = 0;
  a.MoveX(10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++boxCompletions; });
  b.MoveX(10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++boxCompletions; });
  int scene = 0;
  Box sceneBox;
  bool seqDone = false;
  Sequence seq = Tweens::NewSequence(Target(&scene));
  // The parts keep their own boxes as targets even though the sequence has &scene, which is why
  // KillTarget(&a) can take one part out and leave the joined one running.
  seq.Append(a.Move({10.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear))
      .Join(b.Move({10.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear))
      .OnComplete([&] { seqDone = true; });

  Frames(5, 0.1f);
  EXPECT_TRUE(TweenMgr::Get().IsTweening(&a));
  EXPECT_EQ(TweenMgr::Get().KillTarget(&a), 2) << "a's own tween and a's part of the sequence";
  EXPECT_FALSE(TweenMgr::Get().IsTweening(&a));
  EXPECT_TRUE(TweenMgr::Get().IsTweening(&b));
  const float ax = a.x;
  const float apos = a.pos.x;
  Frames(10, 0.1f);
  EXPECT_EQ(a.x, ax);
  EXPECT_EQ(a.pos.x, apos);
  EXPECT_EQ(b.x, 10.f);
  EXPECT_EQ(b.pos.x, 10.f);
  EXPECT_EQ(boxCompletions, 1) << "only b's tween completed; a's was stopped without completing";
  EXPECT_TRUE(seqDone) << "the sequence carries on without a";
  EXPECT_EQ(TweenMgr::Get().KillTarget(&sceneBox), 0);
}

TEST_F(TweenClock, KillWithCompleteJumpsToTheEndAndCallsTheCompletionOnce) {
  Box a;
  int completions = 0;
  // Both tweens write a.x. Killing with completion takes them in creation order: the first writes
  // 10 and calls back, then the endless one writes the end of a pass, -5, and that value stays.
  a.MoveX(10.f, 1.f).OnComplete([&] { ++completions; });
  a.MoveX(-5.f, 1.f).SetLoops(-1, LoopType::Yoyo).SetId("loop");
  Frame(0.1f);
  EXPECT_EQ(TweenMgr::Get().KillTarget(&a, true), 2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(a.x, -5.f) << "completed in creation order, the endless one last, at the end of its loop";
  Frames(3, 0.1f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenClock, CallbacksMayKillAndStartTweensSafely) {
  Box a;
  Box b;
  Box c;
  // Declared ahead because the callback below takes them by reference. ta was created first, so in
  // frame 2 it completes and kills tb before tb steps, which leaves b.x at its value from frame 1.
  Tween tb;
  Tween tc;
  Tween ta = a.MoveX(1.f, 0.2f);
  tb = b.MoveX(10.f, 1.f).SetEase(Ease::Linear);  // runs after ta in every frame
  ta.OnComplete([&] {
    ta.Kill();                  // itself, already finishing
    tb.Kill();                  // a later tween in this same frame
    TweenMgr::Get().KillTarget(&a);
    tc = c.MoveX(10.f, 1.f).SetEase(Ease::Linear);  // started during the frame
    TweenMgr::Get().KillId("nothing");
  });
  Frames(2, 0.1f);
  EXPECT_EQ(a.x, 1.f);
  EXPECT_NEAR(b.x, 1.f, 1e-4f) << "b moved in the first frame only";
  EXPECT_EQ(c.x, 0.f) << "a tween started inside a callback first moves at the next frame";
  EXPECT_TRUE(tc.IsActive());
  Frame(0.1f);
  EXPECT_NEAR(c.x, 1.f, 1e-4f);
  EXPECT_NEAR(b.x, 1.f, 1e-4f);

  // Clearing everything from inside a callback is safe too.
  c.MoveX(0.f, 0.1f).OnComplete([] { TweenMgr::Get().Clear(); });
  // tc would still have more than half of its 1 s left, so an empty manager shows that Clear took
  // effect.
  Frames(3, 0.1f);
  EXPECT_EQ(TweenMgr::Get().ActiveCount(), 0u);
}

TEST_F(TweenClock, TweenOfADestroyedObjectIsDroppedSilently) {
  auto owner = std::make_shared<int>(0);
  float x = 0.f;
  bool completed = false;
  Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.f, 1.f,
                       Target(owner.get(), std::weak_ptr<const void>(owner)))
                .OnComplete([&] { completed = true; });
  // Gets no target of its own and takes over that of the first appended tween, so when other is
  // destroyed the whole sequence ends, not just the part.
  Sequence seq = Tweens::NewSequence();
  float y = 0.f;
  auto other = std::make_shared<int>(0);
  seq.Append(Tweens::To([&] { return y; }, [&](float v) { y = v; }, 10.f, 1.f,
                        Target(other.get(), std::weak_ptr<const void>(other))));
  Frame(0.5f);
  const float x0 = x;
  const float y0 = y;
  owner.reset();
  other.reset();
  // The handle turns inactive as soon as the owner is gone, without waiting for a step.
  EXPECT_FALSE(t.IsActive());
  Frames(10, 0.5f);
  EXPECT_EQ(x, x0);
  EXPECT_EQ(y, y0);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(seq.IsActive()) << "the sequence belonged to its first tween's object";
}

TEST_F(TweenClock, PausedTweenHoldsItsValueUntilPlayed) {
  Box a;
  Tween t = a.MoveX(10.f, 1.f).SetEase(Ease::Linear);
  Frames(2, 0.1f);
  t.Pause();
  Frames(5, 0.1f);
  EXPECT_NEAR(a.x, 2.f, 1e-4f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  // Paused time is not counted: 2 frames before the pause and 8 after it make the full 10.
  Frames(8, 0.1f);
  EXPECT_EQ(a.x, 10.f);
}

}  // namespace
