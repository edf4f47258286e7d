// A tube's completion test, its tap filter, its slots, and the pool that hands tubes and balls out.
#include "BoardFixture.h"
#include "board/BoxClick.h"
#include "engine/BoxCollider2D.h"
#include "engine/Input.h"
#include "engine/Sprite.h"

namespace {

class Tube : public BoardFixture {};

TEST_F(Tube, IsFinishedWhenItHoldsEveryBallOfItsColourNotWhenItIsFull) {
  struct Case {
    const char* what;
    std::vector<int> tube;
    int levelCount;  // balls of the tube's colour in the level
    bool identical;
  } cases[] = {
      {"empty", {0, 0, 0, 0}, 0, true},
      {"4 of 4 in a tube of 5", {0, 3, 3, 3, 3}, 4, true},
      {"4 of 8 in a tube of 5", {0, 3, 3, 3, 3}, 8, false},
      {"full but mixed", {3, 3, 2, 3}, 3, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Build({c.tube});
    ctl.census = {{3, c.levelCount}, {2, 1}};
    EXPECT_EQ(tubes[0]->IsIdentical(), c.identical);
    TearDown();
  }
}

TEST_F(Tube, CompletionUncoversAndFreezesCoversAndTellsTheControllerOnce) {
  ctl.question = true;
  Build({{3, 3, 3}});
  EXPECT_EQ(tubes[0]->Covers(), (std::vector<bool>{true, true, false}));
  ASSERT_TRUE(tubes[0]->IsIdentical());
  EXPECT_EQ(tubes[0]->Covers(), (std::vector<bool>{false, false, false}));
  for (auto* b : tubes[0]->Balls()) {
    EXPECT_TRUE(b->IsFull());
    b->SetQuestionState(true, 0.f);  // a finished ball keeps its colour visible
    EXPECT_FALSE(b->IsOpenQuestion());
  }
  EXPECT_EQ(ctl.completed, (std::vector<int>{3}));
}

TEST_F(Tube, BallsWearTheBombTheLuckyCoinOrTheirColourSetEntry) {
  ctl.boom = true;
  ctl.remainBoom = 9;
  ctl.boomColour = 2;
  ctl.luckyColour = 3;
  Build({{0, 1, 2, 3}});
  auto* coin = tubes[0]->Balls()[0];   // colour 3, bottom
  auto* bomb = tubes[0]->Balls()[1];   // colour 2
  auto* plain = tubes[0]->Balls()[2];  // colour 1, top
  auto colourOf = [](BallData* b) { return b->SpriteComponent()->GetColor(); };
  auto shown = [](BallData* b, const char* child) { return b->SceneObject()->Find(child)->ActiveSelf(); };
  EXPECT_EQ(colourOf(plain), ctl.colors.ColorOf(1));
  EXPECT_FALSE(shown(plain, "BoomLine"));
  EXPECT_EQ(colourOf(bomb), ctl.colors.boom);
  EXPECT_TRUE(shown(bomb, "BoomLine"));
  EXPECT_EQ(colourOf(coin), ctl.colors.coin);
  EXPECT_TRUE(shown(coin, "CoinStar"));
  coin->SetQuestionState(true, 0.f);  // the sparkle hides under a cover
  EXPECT_FALSE(shown(coin, "CoinStar"));
  // Once the bomb is gone its balls are re-skinned as plain balls of their colour.
  ctl.boom = false;
  tubes[0]->ChangeBallSkin();
  EXPECT_EQ(colourOf(bomb), ctl.colors.ColorOf(2));
  EXPECT_FALSE(shown(bomb, "BoomLine"));
}

TEST_F(Tube, SlotsCountFromTheBottomAndTheHoverPointSitsAboveTheMouth) {
  Build({{0, 0, 0, 0}});
  const SkinConfig& s = ctl.skin;
  TubeData* t = tubes[0];
  const auto& y = t->SlotHeights();
  ASSERT_EQ(y.size(), 4u);
  const float base = t->BottomPos().y;
  EXPECT_FLOAT_EQ(y[3], base + s.BallRadius + s.BallSpace + s.TubeBorder);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(y[static_cast<size_t>(k)] - y[static_cast<size_t>(k + 1)], 2 * s.BallRadius + s.BallSpace, 1e-5f);
  EXPECT_FLOAT_EQ(t->ImportBallPos().y, y[3]);
  // A growing tube keeps its balls: slots are counted from the bottom.
  Build({{0, 0, 5}});
  TubeData* g = tubes[1];
  const float before = g->Balls()[0]->LocalPos().y;
  g->SetCapacity(4);
  g->SetPos(g->BottomPos());
  g->UpdateBallsPos();
  EXPECT_FLOAT_EQ(g->Balls()[0]->LocalPos().y, before);
}

TEST_F(Tube, TapsReachTheControllerOnlyWhenNothingHoldsThemBack) {
  Build({{0, 0, 1}, {0, 0, 0}});
  auto* box = tubes[0]->SceneObject()->GetComponent<eng::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->Size().y, tubes[0]->Height());
  EXPECT_FLOAT_EQ(box->Offset().y, tubes[0]->Height() / 2);

  box->Press();
  EXPECT_EQ(ctl.taps.size(), 1u);

  tubes[0]->SetAutoStep(true);  // demonstration playback
  box->Press();
  tubes[0]->SetAutoStep(false);
  ctl.boom = true;  // a bomb with no pours left
  ctl.remainBoom = 0;
  box->Press();
  ctl.boom = false;
  tubes[0]->Import(tubes[1]);  // moving
  box->Press();
  EXPECT_EQ(ctl.taps.size(), 1u);
  RunUntilLandings(1);

  tubes[0]->SetEnable(false);  // the first-level guide switches a tube off
  EXPECT_FALSE(box->Enabled());
  tubes[0]->SetEnable(true);

  // Two fingers on the screen: the press is dropped.
  eng::InputEvent down;
  down.type = eng::InputEventType::PointerDown;
  down.pointer = 1;
  eng::Input::Apply(down);
  down.pointer = 2;
  eng::Input::Apply(down);
  ASSERT_EQ(eng::Input::TouchCount(), 2);
  box->Press();
  EXPECT_EQ(ctl.taps.size(), 1u);
  eng::Input::Reset();
}

TEST_F(Tube, ThePoolHandsBackTheSameTubesAndBallsInsteadOfMakingNewOnes) {
  Build({{0, 1, 2}, {1, 2, 1}});
  const int made = PoolMgr::Instance().CreatedCount();
  const size_t nodes = layer->ChildCount() + ctl.ballLayer->ChildCount();
  for (auto* t : tubes) PoolMgr::Instance().RecycleObject(t);
  tubes.clear();
  EXPECT_EQ(PoolMgr::Instance().IdleCount<BallData>(), 5);
  EXPECT_FALSE(ctl.ballLayer->Child(0)->ActiveSelf());
  Build({{2, 2, 1}, {1, 1, 0}});
  EXPECT_EQ(PoolMgr::Instance().CreatedCount(), made);
  EXPECT_EQ(layer->ChildCount() + ctl.ballLayer->ChildCount(), nodes);
  // A reused ball comes back plain: no cover, no finished mark.
  for (auto* b : tubes[0]->Balls()) {
    EXPECT_FALSE(b->IsFull());
    EXPECT_FALSE(b->IsOpenQuestion());
  }
}

}  // namespace
