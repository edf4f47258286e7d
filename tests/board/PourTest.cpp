// The pour: how many balls move, where they land, how long it takes, and the rules that cut it.
#include <cmath>

#include "BoardFixture.h"
#include "board/GameDefine.h"

namespace {

using Colours = std::vector<int>;

// Levels are written top slot first, but Colors(), Covers() and Balls() run from the bottom: {1,
// 1, 1, 2} reads back as {2, 1, 1, 1}.
class Pour : public BoardFixture {};

TEST_F(Pour, MovesTheTopRunCutByTheTargetsFreeSlots) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> level;  // [0] source, [1] target, top slot first
    int moved;
    Colours source, target;  // bottom first, after the pour
  } cases[] = {
      {"run of 3 into 1 free slot", {{1, 1, 1, 2}, {0, 1, 2, 2}}, 1, {2, 1, 1}, {2, 2, 1, 1}},
      {"run of 3 into an empty tube of 2", {{1, 1, 1, 2}, {0, 0}}, 2, {2, 1}, {1, 1}},
      {"whole run onto its colour", {{0, 3, 3, 1}, {0, 0, 0, 3}}, 2, {1}, {3, 3, 3}},
      {"single ball", {{0, 0, 4, 2}, {0, 0, 0, 0}}, 1, {2}, {4}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own board and an empty landing list. Without the new SetUp, tubes[0]
    // would still be the first case's source and RunUntilLandings(1) would return at once.
    SetUp();
    Build(c.level);
    ASSERT_TRUE(tubes[0]->CanImport(tubes[1]));
    tubes[0]->OnSelect();
    tubes[0]->Import(tubes[1]);
    EXPECT_TRUE(tubes[0]->IsMoving());
    EXPECT_TRUE(tubes[1]->IsMoving());
    RunUntilLandings(1);
    ASSERT_EQ(ctl.landings.size(), 1u);
    EXPECT_EQ(ctl.landings[0].step.ChangeCount, c.moved);
    EXPECT_EQ(ctl.landings[0].step.OriginTube, 0);
    EXPECT_EQ(ctl.landings[0].step.TargetTube, 1);
    // Contents are already final at the landing; only the positions have to wait for the punch to
    // end.
    EXPECT_EQ(tubes[0]->Colors(), c.source);
    EXPECT_EQ(tubes[1]->Colors(), c.target);
    EXPECT_FALSE(tubes[0]->IsMoving());
    EXPECT_FALSE(tubes[1]->IsMoving());
    // Every ball of the target rests on its own slot, bottom up, once the punch is over.
    Settle(0.2);
    const auto& slots = tubes[1]->SlotHeights();
    // Slot 0 is the top one and ball 0 the bottom one, hence the reversed index: in a tube of 4,
    // ball 0 belongs to slots[3].
    for (size_t k = 0; k < tubes[1]->Balls().size(); ++k)
      EXPECT_NEAR(tubes[1]->Balls()[k]->LocalPos().y, slots[slots.size() - 1 - k], 1e-4f) << "ball " << k;
    TearDown();
  }
}

TEST_F(Pour, IsAllowedOnlyFromABallOntoRoomAndTheSameColour) {
  struct Case {
    const char* what;
    std::vector<int> from, to;
    bool allowed;
  } cases[] = {
      {"empty target always accepts", {0, 2, 1}, {0, 0, 0}, true},
      {"same top colour with room", {0, 0, 1}, {0, 1, 2}, true},
      {"different top colour", {0, 0, 1}, {0, 2, 1}, false},
      {"target full", {0, 0, 1}, {1, 1, 1}, false},
      {"source empty", {0, 0, 0}, {0, 0, 0}, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Build({c.from, c.to});
    // CanImport is asked without selecting or pouring. In the third case the target does hold a 1,
    // but under a 2, and only the top ball counts. An empty source is refused even when the target
    // has room.
    EXPECT_EQ(tubes[0]->CanImport(tubes[1]), c.allowed);
    TearDown();
  }
}

TEST_F(Pour, ReportsItsEndOnTheScheduleOfItsLastBall) {
  // n = 1: 0.34 s; n >= 2: 0.46 + 0.12 (n - 2) s.
  const float dt = 1.f / 240.f;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    SetUp();
    std::vector<int> source(6, 0), target(6, 0);
    // Fills from the bottom up: n = 2 sets source[5] and source[4]. With six slots in both tubes,
    // even five balls pour uncut.
    for (int k = 0; k < n; ++k) source[5 - k] = 1;
    Build({source, target});
    tubes[0]->OnSelect();
    Settle(0.2);  // the lift is over; the pour starts from the hover point
    const double start = now;
    tubes[0]->Import(tubes[1]);
    RunUntilLandings(1, dt);
    ASSERT_EQ(ctl.landings.size(), 1u);
    EXPECT_EQ(ctl.landings[0].step.ChangeCount, n);
    // For example, 3 balls take 0.46 + 0.12 = 0.58 s and 5 balls take 0.82 s.
    const double expected = n == 1 ? 0.34 : 0.46 + 0.12 * (n - 2);
    EXPECT_NEAR(BoardTiming::PourDuration(n), expected, 1e-6);
    const double took = ctl.landings[0].time - start;
    // The end is heard in the first frame that reaches the schedule, so it may be up to one frame
    // late but not early. The 1e-4 absorbs the rounding of many added float steps.
    EXPECT_GE(took, expected - 1e-4);
    EXPECT_LT(took, expected + dt + 1e-4);
    TearDown();
  }
}

TEST_F(Pour, UnderTheQuestionRuleStopsAtACoveredBallAndUncoversTheNewTop) {
  ctl.question = true;
  Build({{1, 1, 1, 2}, {0, 0, 0, 0}});
  // Only the ball at array position 0 starts uncovered.
  EXPECT_EQ(tubes[0]->Covers(), (std::vector<bool>{true, true, true, false}));
  tubes[0]->OnSelect();
  tubes[0]->Import(tubes[1]);
  RunUntilLandings(1);
  ASSERT_EQ(ctl.landings.size(), 1u);
  // Three balls of colour 1 lie on top, but the second is still covered, so the run ends after
  // one.
  EXPECT_EQ(ctl.landings[0].step.ChangeCount, 1);
  EXPECT_EQ(tubes[0]->Covers(), (std::vector<bool>{true, true, false}));
  // The cover flag changes by the landing, while the picture fades over time; the bottom ball must
  // keep its full cover.
  Settle(0.6);
  EXPECT_NEAR(tubes[0]->Balls().back()->CoverAlpha(), 0.f, 1e-4f);
  EXPECT_NEAR(tubes[0]->Balls().front()->CoverAlpha(), 1.f, 1e-4f);
}

TEST_F(Pour, InTheDailyChallengeMovesOneBallUnlessTheRestIsFinished) {
  ctl.daily = true;
  Build({{0, 3, 3, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  tubes[0]->OnSelect();
  tubes[0]->Import(tubes[1]);
  RunUntilLandings(1);
  EXPECT_EQ(ctl.landings.back().step.ChangeCount, 1);
  // Back together and finished, the same balls pour as one run.
  tubes[1]->Undo(tubes[0], 1);
  // More than a check: asking also marks the balls finished and reports the colour to the
  // controller, so the call belongs before the second Import. Tube 0 held all three 3s from the
  // start too, but nobody had asked before the first pour.
  ASSERT_TRUE(tubes[0]->IsIdentical());
  tubes[0]->Import(tubes[2]);
  RunUntilLandings(2);
  EXPECT_EQ(ctl.landings.back().step.ChangeCount, 3);
}

TEST_F(Pour, UndoPutsTheBallsBackIntoTheLowestFreeSlotsAtOnce) {
  Build({{0, 1, 1, 1, 2}, {0, 0, 0, 0, 0}});
  TubeData* from = tubes[0];
  TubeData* to = tubes[1];
  from->OnSelect();
  from->Import(to);
  RunUntilLandings(1);
  ASSERT_EQ(ctl.landings.back().step.ChangeCount, 3);
  Settle(0.2);
  // Undo is called on the tube that received the balls and names the one they return to. No frame
  // runs afterwards, so the positions below must be set directly.
  to->Undo(from, 3);
  EXPECT_EQ(from->Colors(), (Colours{2, 1, 1, 1}));
  EXPECT_TRUE(to->IsEmpty());
  const auto& slots = from->SlotHeights();
  for (size_t k = 0; k < from->Balls().size(); ++k)
    EXPECT_FLOAT_EQ(from->Balls()[k]->LocalPos().y, slots[slots.size() - 1 - k]) << "ball " << k;
  // A tween still running would pull a ball off its slot in a later frame.
  for (auto* b : from->Balls()) EXPECT_FALSE(eng::TweenMgr::Get().IsTweening(b));
}

TEST_F(Pour, ALiftedBallHoversOverTheMouthAndADropPunchesBackToItsSlot) {
  Build({{0, 0, 1, 2}});
  TubeData* t = tubes[0];
  auto* top = t->Balls().back();
  const float rest = top->LocalPos().y;
  t->OnSelect();
  EXPECT_TRUE(t->IsSelected());
  Settle(0.15);
  EXPECT_FLOAT_EQ(top->LocalPos().y, t->TopPos().y);
  // The ball's centre hovers TopPosPercent + 1 radii above the mouth, which leaves TopPosPercent
  // radii between the mouth and its lower edge.
  EXPECT_NEAR(t->TopPos().y, t->BottomPos().y + t->Height() + ctl.skin.BallRadius * (ctl.skin.TopPosPercent + 1), 1e-5f);
  t->CancelSelect(false);
  EXPECT_FALSE(t->IsSelected());
  // These frames stop 0.15 s after the drop, while the ball is still off its slot; after another
  // 0.2 s it must be back at the height it had before the lift.
  Frame(0.1f);
  Frame(0.05f);
  EXPECT_NE(top->LocalPos().y, rest);  // mid-punch
  Settle(0.2);
  EXPECT_FLOAT_EQ(top->LocalPos().y, rest);
}

}  // namespace
