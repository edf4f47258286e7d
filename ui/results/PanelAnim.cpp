/*
 * Runs the small entrance, hiding and counting effects of the result panels as tweens tied to the
 * object they change. Pop-ins, hiding and the title first kill what still runs on their target, so
 * a repeated call starts afresh instead of competing with the last one.
 */
#include "ui/results/PanelAnim.h"

#include <cmath>
#include <memory>

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Target.h"
#include "engine/tween/TweenMgr.h"

namespace PanelAnim {

namespace {
// Stops an earlier pop-in of the node; the canvas group it fades.
eng::CanvasGroup* StopPopIn(eng::Node& node) {
  auto* group = node.GetOrAddComponent<eng::CanvasGroup>();
  // The scale tween is tied to the node and the fade to its canvas group, so both targets are
  // stopped.
  eng::TweenMgr::Get().KillTarget(&node);
  eng::TweenMgr::Get().KillTarget(group);
  return group;
}

// Scales from 0.3 past full size to 1.2 in 0.25 s, then settles at 1 in 0.17 s, so done runs after
// 0.42 s. The fade runs beside the sequence and is over after 0.15 s.
void Grow(eng::Node& node, eng::CanvasGroup& group, std::function<void()> done) {
  group.SetAlpha(0.f);
  node.SetLocalScale({0.3f, 0.3f, 1.f});
  eng::Tweens::Fade(group, 1.f, 0.15f);
  eng::Tweens::NewSequence(eng::TargetOf(node))
      .Append(eng::Tweens::Scale(node, 1.2f, 0.25f))
      .Append(eng::Tweens::Scale(node, 1.f, 0.17f))
      .AppendCallback([done = std::move(done)] {
        if (done) done();
      });
}
}  // namespace

void PopInNow(eng::Node& node) { Grow(node, *StopPopIn(node), nullptr); }

void PopIn(eng::Node& node, float delay, std::function<void()> done) {
  eng::CanvasGroup* group = StopPopIn(node);
  eng::Node* n = &node;
  // The wait is tied to the node, so a later PopIn or HideByScale cancels it. The node keeps its
  // look during the delay; to have it unseen until then, call HideByScale before PopIn, not after.
  eng::Tweens::DelayedCall(delay, [n, group, done = std::move(done)] { Grow(*n, *group, done); }, eng::TargetOf(node));
}

void HideByScale(eng::Node& node) {
  eng::TweenMgr::Get().KillTarget(&node);
  node.SetLocalScale({0.f, 0.f, 1.f});
}

void TitleIntro(eng::Image* ribbon, eng::Node* text) {
  if (text) text->SetLocalScale({1.f, 1.f, 1.f});
  if (!ribbon) return;
  eng::TweenMgr::Get().KillTarget(ribbon);
  ribbon->SetFillAmount(0.f);
  // The text bounces only once the ribbon is full, 0.4 s in all; without a ribbon it just stays at
  // normal scale.
  eng::Tweens::Fill(*ribbon, 1.f, 0.2f).OnComplete([text] {
    if (!text) return;
    eng::Tweens::NewSequence(eng::TargetOf(*text)).Append(eng::Tweens::Scale(*text, 1.5f, 0.1f)).Append(eng::Tweens::Scale(*text, 1.f, 0.1f));
  });
}

void CountUp(eng::Text& text, int from, int to, float seconds, std::function<void()> done) {
  eng::Text* t = &text;
  // The tween's getter and setter outlive this call, so they share the running value on the heap
  // instead of referring to a local.
  auto value = std::make_shared<float>(static_cast<float>(from));
  t->SetText(std::to_string(from));
  eng::Tweens::To([value] { return *value; },
                         [t, value](float v) {
                           *value = v;
                           t->SetText(std::to_string(static_cast<int>(std::lround(v))));
                         },
                         static_cast<float>(to), seconds, eng::TargetOf(*t))
      .OnComplete([t, to, done = std::move(done)] {
        // Writes the target itself at the end, so the last text does not depend on the rounding of
        // the final step.
        t->SetText(std::to_string(to));
        if (done) done();
      });
}

void StopAll(eng::Node& node) {
  eng::TweenMgr::Get().KillTarget(&node);
  // Goes down through the whole subtree, because the kill above is made for this one node.
  for (auto& child : node.Children()) StopAll(*child);
}

}  // namespace PanelAnim
