#include "engine/CanvasGroup.h"

namespace eng {

namespace {
// The node's first canvas group, found by kind (these run for every drawn world item).
CanvasGroup* Of(const Node* n) { return static_cast<CanvasGroup*>(n->FirstOfKind(Component::kCanvasGroup, false)); }
}  // namespace

float CanvasGroup::AlphaAt(const Node* n) {
  float a = 1.f;
  for (; n; n = n->Parent())
    if (auto* g = Of(n); g && g->Enabled()) a *= g->alpha_;
  return a;
}

bool CanvasGroup::BlocksInputAt(const Node* n) {
  for (; n; n = n->Parent())
    if (auto* g = Of(n); g && g->Enabled() && !g->blocks_) return false;
  return true;
}

bool CanvasGroup::InteractableAt(const Node* n) {
  for (; n; n = n->Parent())
    if (auto* g = Of(n); g && g->Enabled() && !g->interactable_) return false;
  return true;
}

}  // namespace eng
