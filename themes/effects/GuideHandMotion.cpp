/*
 * Runs an endless yoyo scale tween to 0.85, reset on each enable and killed on disable.
 */
#include "themes/effects/GuideHandMotion.h"

#include "engine/tween/NodeTweens.h"

void GuideHandMotion::OnEnable() {
  eng::Node* n = GetNode();
  n->SetLocalScale({1.f, 1.f, 1.f});
  tap_ = eng::Tweens::Scale(*n, 0.85f, TapSeconds).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
}

void GuideHandMotion::OnDisable() { tap_.Kill(); }
