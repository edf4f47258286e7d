/*
 * Restarts cleanly when called again: running tweens on the box and its group are killed before
 * the start values are set. The swell takes 0.25 s and the settling 0.17 s.
 */
#include "ui/coins/PopIn.h"

#include "engine/CanvasGroup.h"
#include "engine/Node.h"
#include "engine/tween/NodeTweens.h"

void PlayPopIn(eng::Node* box) {
  if (box == nullptr) return;
  auto* group = box->GetOrAddComponent<eng::CanvasGroup>();
  eng::TweenMgr::Get().KillTarget(box);
  eng::TweenMgr::Get().KillTarget(group);
  group->SetAlpha(0.f);
  box->SetLocalScale({0.3f, 0.3f, 1.f});
  auto seq = eng::Tweens::NewSequence(eng::Target(box, box->LifeToken()));
  seq.Append(eng::Tweens::Scale(*box, 1.2f, 0.25f));
  seq.Join(eng::Tweens::Fade(*group, 1.f, 0.15f));
  seq.Append(eng::Tweens::Scale(*box, 1.f, 0.17f));
}
