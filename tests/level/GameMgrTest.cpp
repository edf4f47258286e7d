// The level controller: taps into selections and pours, the win, moving on, the clock, reuse.
#include "LevelFixture.h"
#include <algorithm>

#include "board/BallData.h"
#include "board/GameDefine.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "sound/AudioMgr.h"

namespace {

class Controller : public LevelFixture {};

TEST_F(Controller, TapsSelectDropAndMoveTheSelectionToATubeThatCannotReceive) {
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 1, 2}, {0, 0, 0, 0}}));
  Tap(0);
  EXPECT_EQ(mgr->SelectedIndex(), 0);
  Run(0.2);
  auto* lifted = mgr->GetTube(0)->Balls().back();
  EXPECT_FLOAT_EQ(lifted->LocalPos().y, mgr->GetTube(0)->TopPos().y);

  Tap(0);  // the same tube again: the ball drops back
  EXPECT_EQ(mgr->SelectedIndex(), -1);
  Run(0.3);
  EXPECT_FLOAT_EQ(lifted->LocalPos().y, lifted->RestY());

  Tap(0);
  Tap(1);  // a 2 onto a 1 is refused: the selection moves
  EXPECT_EQ(mgr->SelectedIndex(), 1);
  EXPECT_FALSE(mgr->GetTube(0)->IsSelected());
  EXPECT_TRUE(mgr->GetTube(1)->IsSelected());
  EXPECT_FALSE(mgr->IsOnMoving());

  Tap(2);  // into the empty tube: a pour
  EXPECT_EQ(mgr->SelectedIndex(), -1);
  EXPECT_TRUE(mgr->GetTube(1)->IsMoving());
  EXPECT_TRUE(mgr->GetTube(2)->IsMoving());
  Tap(1);  // a moving tube takes no taps
  EXPECT_EQ(mgr->SelectedIndex(), -1);
  Run(0.5);
  EXPECT_EQ(mgr->SumStep(), 1);
  EXPECT_EQ(mgr->GetTube(2)->Colors(), (std::vector<int>{1}));
}

TEST_F(Controller, ABallDroppedBackOrLandingSoundsOnce) {
  auto& audio = AudioMgr::Get();
  const auto playing = [&audio] {
    return std::count_if(audio.Players().begin(), audio.Players().end(), [](const auto& p) { return p->IsPlaying(); });
  };
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}, {0, 1, 2, 2}}));
  Tap(0);
  Run(0.2);
  EXPECT_EQ(playing(), 0);  // lifting is silent
  Tap(0);
  EXPECT_EQ(playing(), 1);
  Run(0.5);
  ASSERT_EQ(playing(), 0);
  Tap(0);
  Tap(1);  // one ball into the empty tube: its landing, then the end of the pour after the bounce
  long most = 0;
  while (mgr->SumStep() == 0 && now < 5.0) {
    Frame();
    most = std::max(most, static_cast<long>(playing()));
  }
  EXPECT_EQ(most, 1);
}

TEST_F(Controller, AnEmptyTubeCanBeSelectedAndIsReplacedByTheNextTap) {
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}}));
  Tap(1);
  EXPECT_EQ(mgr->SelectedIndex(), 1);
  Tap(0);
  EXPECT_EQ(mgr->SelectedIndex(), 0);
  EXPECT_FALSE(mgr->IsOnMoving());
}

TEST_F(Controller, PoursBetweenDifferentPairsFlyAtTheSameTime) {
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}, {0, 0, 1, 2}, {0, 0, 0, 0}}));
  Tap(0);
  Tap(1);
  Tap(2);
  Tap(3);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(mgr->GetTube(i)->IsMoving()) << i;
  Run(0.5);
  EXPECT_FALSE(mgr->IsOnMoving());
  ASSERT_EQ(mgr->Records().size(), 2u);
  EXPECT_EQ(mgr->Records()[0].TargetTube, 1);
  EXPECT_EQ(mgr->Records()[1].TargetTube, 3);
}

TEST_F(Controller, TheLevelIsWonOnlyWhenTheLastBallHasLanded) {
  GData::Instance().SetNormalLevel(7);
  mgr->StartGameWith(Level({{0, 0, 1, 1}, {0, 0, 0, 1}, {0, 2, 2, 2}}));
  Tap(1);
  Run(0.2);
  const double start = now;
  Tap(0);
  EXPECT_TRUE(gameEnds.empty());
  Run(0.3);  // still in flight or punching
  EXPECT_TRUE(gameEnds.empty());
  Run(0.2);
  ASSERT_EQ(gameEnds.size(), 1u);
  EXPECT_EQ(gameEnds[0], 8);
  EXPECT_EQ(GData::Instance().NormalLevel(), 8);
  EXPECT_GE(gameEndTimes[0] - start, BoardTiming::PourDuration(1) - 1e-4);
  EXPECT_TRUE(mgr->AllFull());
  // A won board takes no more pours, so the level cannot end twice.
  Tap(2);
  Tap(1);
  Run(0.6);
  EXPECT_EQ(gameEnds.size(), 1u);
  EXPECT_EQ(GData::Instance().NormalLevel(), 8);
}

TEST_F(Controller, StartingAgainWithoutClearingRebuildsRatherThanStacksTheBoard) {
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}}));
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}}));
  EXPECT_EQ(mgr->Tubes().size(), 2u);
  size_t active = 0;
  for (auto& n : mgr->TubeParentTran->Children()) active += n->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 2u);
}

TEST_F(Controller, AWinInSpecifiedModeLeavesTheNormalLevelAlone) {
  GData::Instance().SetNormalLevel(12);
  GData::ChangeGameMode(E_GameMode::Specified);
  mgr->StartGameWith(Level({{0, 0, 0, 1}, {0, 0, 1, 1}}));
  Tap(0);
  Tap(1);
  Run(0.6);
  ASSERT_EQ(gameEnds.size(), 1u);
  EXPECT_EQ(GData::Instance().NormalLevel(), 12);
}

TEST_F(Controller, TheNextLevelOfTheSameSizeReusesEveryTubeAndBall) {
  mgr->StartGameWith(Level({{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}));
  const int made = PoolMgr::Instance().CreatedCount();
  const size_t nodes = mgr->TubeParentTran->ChildCount() + mgr->BallParentTran->ChildCount();
  mgr->Clear(false);
  mgr->StartGameWith(Level({{2, 2, 1, 1}, {1, 2, 2, 1}, {0, 0, 0, 0}}, "T2"));
  EXPECT_EQ(PoolMgr::Instance().CreatedCount(), made);
  EXPECT_EQ(mgr->TubeParentTran->ChildCount() + mgr->BallParentTran->ChildCount(), nodes);
  EXPECT_EQ(mgr->GetTube(0)->Colors(), (std::vector<int>{1, 1, 2, 2}));
}

TEST_F(Controller, TheColourCensusCountsBallsInOrderOfFirstAppearance) {
  EXPECT_EQ(mgr->FindMaxCapacity({{0, 3, 1}, {1, 3, 3, 2}, {}}), 4);
  EXPECT_EQ(mgr->BallPool(), (std::vector<std::pair<int, int>>{{3, 3}, {1, 2}, {2, 1}}));
  EXPECT_EQ(mgr->FindMaxCapacity({}), 0);
  EXPECT_EQ(mgr->BallPool().size(), 3u);  // an empty list leaves the census
  EXPECT_TRUE(mgr->IsAllCollected(3, 3));
  EXPECT_FALSE(mgr->IsAllCollected(3, 2));
  EXPECT_FALSE(mgr->IsAllCollected(9, 0));
}

TEST_F(Controller, ThePlayClockStartsAtTheFirstPourAndSkipsTimeInTheBackground) {
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}, {0, 1, 2, 2}}));
  mgr->ResetLevelTimer(true);  // pausing before the first pour changes nothing
  EXPECT_EQ(mgr->StartTimeSpan(), 0);
  EXPECT_EQ(mgr->Duration(), 0);
  Tap(0);
  Tap(1);
  while (mgr->SumStep() == 0 && now < 2.0) Frame();
  ASSERT_GT(mgr->StartTimeSpan(), 0);  // the clock starts when the first pour has landed
  Run(1.0);
  mgr->ResetLevelTimer(true);
  mgr->ResetLevelTimer(true);  // a repeated pause signal counts the time once
  const int before = mgr->Duration();
  EXPECT_NEAR(before, 1000, 20);
  Run(60.0, 0.25f);  // a minute in the background
  mgr->ResetLevelTimer(false);
  Run(0.5);
  mgr->GetEndDuration();
  EXPECT_NEAR(mgr->Duration(), before + 500, 20);
}

TEST_F(Controller, ThePlayClockKeepsCountingAfterTwentyFiveDaysOfUptime) {
  double wall = 25.0 * 86400.0;  // past 2^31 milliseconds
  eng::Clock::Get().SetRealTimeSource([&wall]() { return wall; });
  wall += 25.0 * 86400.0;
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}, {0, 1, 2, 2}}));
  Tap(0);
  Tap(1);
  while (mgr->SumStep() == 0 && now < 2.0) Frame();
  ASSERT_GT(mgr->StartTimeSpan(), int64_t{2147483647});
  wall += 3.0;
  mgr->GetEndDuration();
  EXPECT_EQ(mgr->Duration(), 3000);
  eng::Clock::Get().SetRealTimeSource(nullptr);
}

TEST_F(Controller, ManyPoursCountTowardsTheSkipAndMovingOnClearsTheCounters) {
  // One ball of colour 2 bounces between two empty tubes: more than four recorded pours.
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 2, 2}}));
  const int moves[][2] = {{0, 1}, {1, 2}, {2, 1}, {1, 2}, {2, 1}};
  for (auto& m : moves) {
    Tap(m[0]);
    Tap(m[1]);
    Run(0.5);
  }
  ASSERT_EQ(mgr->Records().size(), 5u);
  mgr->SetLevelReplayed(GData::Instance().NormalLevel());
  EXPECT_EQ(mgr->SkipReplay(), 1);
  EXPECT_EQ(mgr->ReplayTimes(), 1);
  EXPECT_TRUE(mgr->IsLevelReplayed(GData::Instance().NormalLevel()));
  mgr->EnterNextLevel(E_GameMode::Normal);
  EXPECT_EQ(mgr->SkipReplay(), 0);
  EXPECT_EQ(mgr->ReplayTimes(), 0);
  EXPECT_EQ(mgr->SumStep(), 0);
  EXPECT_FALSE(mgr->Tubes().empty());  // the current level from the level files
}

TEST_F(Controller, TheBoardSlidesOutOfViewAndBack) {
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}}));
  mgr->PauseGame(true);
  Run(0.3);
  EXPECT_NEAR(mgr->TubeParentTran->Position().y, -2.5f * mgr->CameraSize(), 1e-4f);
  EXPECT_NEAR(mgr->BallParentTran->Position().y, -2.5f * mgr->CameraSize(), 1e-4f);
  mgr->ResumeGame(false);  // without the flag nothing moves
  Run(0.3);
  EXPECT_NEAR(mgr->TubeParentTran->Position().y, -2.5f * mgr->CameraSize(), 1e-4f);
  mgr->ResumeGame(true);
  Run(0.3);
  EXPECT_NEAR(mgr->TubeParentTran->Position().y, 0.f, 1e-4f);
}

TEST_F(Controller, TheTubeFadeHidesTheBoardAndBringsEachSpriteBackToItsOwnOpacity) {
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}}));
  std::vector<eng::Sprite*> sprites;
  mgr->TubeParentTran->GetComponentsInChildren<eng::Sprite>(sprites);
  mgr->BallParentTran->GetComponentsInChildren<eng::Sprite>(sprites);
  std::vector<float> rest;
  for (auto* sp : sprites) rest.push_back(sp->GetColor().a);
  mgr->DoTubeFadeAni(false);
  Run(0.6);
  for (auto* sp : sprites) EXPECT_FLOAT_EQ(sp->GetColor().a, 0.f);
  mgr->DoTubeFadeAni(true);
  Run(0.6);
  // Hidden covers stay hidden: showing is not "everything opaque".
  for (size_t i = 0; i < sprites.size(); ++i) EXPECT_FLOAT_EQ(sprites[i]->GetColor().a, rest[i]) << i;
}

TEST_F(Controller, ResizingTheWindowLaysTheBoardOutAgain) {
  mgr->StartGameWith(Level({{0, 0, 2, 1}, {0, 0, 0, 0}, {0, 1, 2, 2}, {0, 0, 0, 0}, {0, 0, 1, 1}}));
  EXPECT_NEAR(mgr->CameraSize(), 7.11f, 0.01f);  // 1080 x 1920, one row of 5
  const float portraitX = mgr->GetTube(0)->BottomPos().x;
  Tap(0);
  Tap(1);  // a pour in flight while the window changes shape
  Frame();
  eng::Engine::Get().SetScreenSize(1920, 1080);
  auto& cam = eng::Engine::Get().MainCamera();
  EXPECT_LT(mgr->CameraSize(), 7.f);
  EXPECT_FLOAT_EQ(mgr->GetTube(0)->BottomPos().x, portraitX);  // the row itself keeps its shape
  // Every tube fits the new view.
  for (auto* t : mgr->Tubes()) {
    EXPECT_LE(std::abs(t->BottomPos().x) + 0.5f, cam.HalfWidth());
    EXPECT_LE(t->BottomPos().y + t->Height(), cam.OrthographicSize());
  }
  Run(0.6);
  EXPECT_EQ(mgr->SumStep(), 1);  // ... lands as usual
  EXPECT_FALSE(mgr->IsOnMoving());
  for (auto* b : mgr->GetTube(1)->Balls()) EXPECT_FLOAT_EQ(b->LocalPos().x, mgr->GetTube(1)->TopPos().x);
}

}  // namespace
