#pragma once
// Opacity and input rules for a whole UI subtree.
#include "engine/Node.h"

namespace eng {

class CanvasGroup : public Component {
 public:
  CanvasGroup() { AddKind(kCanvasGroup); }
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { Put(alpha_, a < 0.f ? 0.f : (a > 1.f ? 1.f : a)); }
  // Graphics below catch presses (true) or let them through to what lies beneath (false).
  bool BlocksInput() const { return blocks_; }
  void SetBlocksInput(bool b) { blocks_ = b; }
  // Buttons below respond.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) {
    if (interactable_ != v) ++interactEpoch_;
    interactable_ = v;
  }

  // Product of the alphas of every enabled group from this node up.
  static float AlphaAt(const Node* n);
  static bool BlocksInputAt(const Node* n);
  static bool InteractableAt(const Node* n);
  // Moves on whenever what InteractableAt answers may have changed somewhere (a group's flag, a group
  // going live or not, nodes moving, components added), so buttons recompute their look only then.
  static unsigned long long InteractEpoch() { return interactEpoch_; }
  static void TouchInteract() { ++interactEpoch_; }

 private:
  float alpha_ = 1.f;
  bool blocks_ = true;
  bool interactable_ = true;
  static inline unsigned long long interactEpoch_ = 0;
};

}  // namespace eng
