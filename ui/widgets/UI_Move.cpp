/*
 * Builds an engine tween from the fields and keeps it in tween_, so Stop and IsPlaying act on the
 * current run or ping-pong leg.
 */
#include "ui/widgets/UI_Move.h"

#include "engine/tween/NodeTweens.h"

eng::Tween UI_Move::MoveTo(eng::Vec3 t) {
  eng::Node& n = *GetNode();
  switch (moveType) {
    case MoveType::Move: return eng::Tweens::Move(n, t, Duration);
    case MoveType::MoveX: return eng::Tweens::MoveX(n, t.x, Duration);
    case MoveType::MoveY: return eng::Tweens::MoveY(n, t.y, Duration);
    case MoveType::MoveZ: return eng::Tweens::MoveZ(n, t.z, Duration);
    case MoveType::MoveLocal: return eng::Tweens::LocalMove(n, t, Duration);
    case MoveType::MoveLocalX: return eng::Tweens::LocalMoveX(n, t.x, Duration);
    case MoveType::MoveLocalY: return eng::Tweens::LocalMoveY(n, t.y, Duration);
    case MoveType::MoveLocalZ: return eng::Tweens::LocalMoveZ(n, t.z, Duration);
  }
  return {};
}

void UI_Move::Play() {
  // Kills the earlier run before tween_ is overwritten and its handle lost.
  Stop();
  if (IsPingPong) {
    // Ping-pong ignores IsLoop and the three callbacks, which are applied only below.
    PingPong(true);
    return;
  }
  tween_ = MoveTo(Offset).SetDelay(Delay).SetEase(EaseType);
  if (IsLoop) tween_.SetLoops(-1, eng::LoopType::Restart);
  if (OnStart) tween_.OnStart(OnStart);
  if (OnUpdate) tween_.OnUpdate(OnUpdate);
  if (OnComplete) tween_.OnComplete(OnComplete);
}

void UI_Move::PingPong(bool toOffset) {
  // Each leg starts the next when it ends: Offset, zero, Offset, ...
  tween_ = MoveTo(toOffset ? Offset : eng::Vec3{}).SetEase(EaseType).OnComplete([this, toOffset] { PingPong(!toOffset); });
  // The delay comes before each leg towards Offset, not the way back: Delay 1 and Duration 2 make
  // a round trip of 5.
  if (toOffset && Delay > 0.f) tween_.SetDelay(Delay);
}
