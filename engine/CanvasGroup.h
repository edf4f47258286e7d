#pragma once
// Opacity and input rules for a whole UI subtree.
#include "engine/Node.h"

namespace eng {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0.f ? 0.f : (a > 1.f ? 1.f : a); }
  // Graphics below catch presses (true) or let them through to what lies beneath (false).
  bool BlocksInput() const { return blocks_; }
  void SetBlocksInput(bool b) { blocks_ = b; }
  // Buttons below respond.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }

  // Product of the alphas of every enabled group from this node up.
  static float AlphaAt(const Node* n);
  static bool BlocksInputAt(const Node* n);
  static bool InteractableAt(const Node* n);

 private:
  float alpha_ = 1.f;
  bool blocks_ = true;
  bool interactable_ = true;
};

}  // namespace eng
