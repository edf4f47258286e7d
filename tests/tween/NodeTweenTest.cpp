/*
 * Steps tweens on nodes, sprites and canvas groups with frame lengths chosen by the test, so that
 * each position can be worked out in advance. It covers what the shortcuts write, which tweens
 * stop with a node, and what happens when a target is destroyed midway.
 */
#include <memory>

#include <gtest/gtest.h>

#include "SteppedClock.h"
#include "engine/CanvasGroup.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/tween/NodeTweens.h"

using namespace eng;

namespace {

using NodeTweenClock = SteppedClock;

TEST_F(NodeTweenClock, ShortcutsDriveTheNodesTransformAndSingleAxesRunSideBySide) {
  auto root = Node::Create("root");
  root->SetLocalPosition({10.f, 0.f, 0.f});
  Node* ball = root->CreateChild("ball");
  ball->SetLocalPosition({1.f, 2.f, 3.f});
  Tweens::LocalMoveX(*ball, 5.f, 1.f).SetEase(Ease::Linear);
  Tweens::LocalMoveY(*ball, 6.f, 0.5f).SetEase(Ease::Linear);
  Tweens::Rotate(*ball, -720.f, 1.f);
  Tweens::Scale(*ball, 2.f, 1.f);
  // Half a second in, x is halfway from 1 to 5, at 3, and y has finished its shorter move. Each
  // tween writes only its own axis, or one would undo the other.
  Frames(5, 0.1f);
  EXPECT_NEAR(ball->LocalPosition().x, 3.f, 1e-4f);
  EXPECT_EQ(ball->LocalPosition().y, 6.f);
  EXPECT_EQ(ball->LocalPosition().z, 3.f);
  Frames(5, 0.1f);
  EXPECT_EQ(ball->LocalPosition(), Vec3(5.f, 6.f, 3.f));
  // The angle is kept as two full turns, not wrapped to 0.
  EXPECT_EQ(ball->LocalRotation(), -720.f);
  EXPECT_EQ(ball->LocalScale(), Vec3(2.f, 2.f, 1.f));

  Tweens::Move(*ball, {0.f, 0.f, 0.f}, 0.2f);  // world position, under a moved parent
  Frames(2, 0.1f);
  EXPECT_NEAR(ball->Position().x, 0.f, 1e-4f);
  // The parent stands at x = 10, so world 0 is local -10.
  EXPECT_NEAR(ball->LocalPosition().x, -10.f, 1e-4f);
}

TEST_F(NodeTweenClock, StoppingANodeLeavesItsSpritesFadeAndDestroyedObjectsAreDropped) {
  auto ball = Node::Create("ball");
  Sprite* cover = ball->AddComponent<Sprite>();
  cover->SetColor({1.f, 1.f, 1.f, 0.f});
  Tweens::LocalMoveY(*ball, 4.f, 1.f);
  Tweens::PunchScale(*ball, {0.2f, 0.2f, 0.f}, 1.f);
  Tween fade = Tweens::Fade(*cover, 1.f, 0.5f).SetEase(Ease::Linear);
  Frame(0.25f);
  // The move and the punch belong to the node, but the fade's target is the sprite component, so
  // it is not among the two stopped.
  EXPECT_EQ(TweenMgr::Get().KillTarget(ball.get()), 2);
  EXPECT_TRUE(fade.IsActive());
  Frame(0.25f);
  EXPECT_EQ(cover->GetColor().a, 1.f);

  auto group = Node::CreateUI("panel");
  CanvasGroup* cg = group->AddComponent<CanvasGroup>();
  Tweens::Fade(*cg, 0.f, 1.f);
  Tweens::AnchorPos(*group, {0.f, 300.f}, 1.f);
  Tween leftover = Tweens::PunchPosition(*ball, {0.f, 0.5f, 0.f}, 1.f, 4, 1.f);
  Frame(0.5f);
  group.reset();  // the panel and its canvas group are destroyed mid-tween
  ball.reset();
  Frames(3, 0.5f);  // nothing writes into freed memory (the sanitizer build checks this)
  EXPECT_FALSE(leftover.IsActive());
  EXPECT_EQ(TweenMgr::Get().ActiveCount(), 0u);

  auto plain = Node::Create("plain");
  // Yields an inactive tween, so callers can test for it.
  EXPECT_FALSE(Tweens::AnchorPos(*plain, {1.f, 1.f}, 1.f).IsActive()) << "a node without a rectangle";
}

}  // namespace
