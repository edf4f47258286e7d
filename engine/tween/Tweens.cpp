/*
 * Builds sequences and hands each core to the runner before the local pointer goes, since the
 * returned handle would not keep it alive.
 */
#include "engine/tween/Tweens.h"

namespace eng::Tweens {

Sequence NewSequence(Target target) {
  auto core = std::make_shared<SequenceCore>();
  core->target = std::move(target);
  TweenMgr::Get().Add(core);
  return Sequence(core);
}

Sequence DelayedCall(float seconds, std::function<void()> fn, Target target) {
  Sequence seq = NewSequence(std::move(target));
  seq.AppendInterval(seconds > 0.f ? seconds : 0.f).AppendCallback(std::move(fn));
  return seq;
}

}  // namespace eng::Tweens
