#include "engine/CanvasGroup.h"

namespace eng {

float CanvasGroup::AlphaAt(const Node* n) {
  float a = 1.f;
  for (; n; n = n->Parent())
    if (auto* g = n->GetComponent<CanvasGroup>(); g && g->Enabled()) a *= g->alpha_;
  return a;
}

bool CanvasGroup::BlocksInputAt(const Node* n) {
  for (; n; n = n->Parent())
    if (auto* g = n->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->blocks_) return false;
  return true;
}

bool CanvasGroup::InteractableAt(const Node* n) {
  for (; n; n = n->Parent())
    if (auto* g = n->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->interactable_) return false;
  return true;
}

}  // namespace eng
