#pragma once
// The rectangle of a UI node, laid out against its parent's rectangle: anchors (fractions of the
// parent's size), pivot (fraction of its own size), anchored position (pivot relative to the anchor
// reference point) and size delta (size beyond the anchors' span). Units are canvas units.
#include "engine/Math.h"

namespace eng {

class Node;

class RectTransform {
 public:
  explicit RectTransform(Node* node) : node_(node) {}

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 v) { Put(anchorMin_, v); }
  void SetAnchorMax(Vec2 v) { Put(anchorMax_, v); }
  void SetAnchors(Vec2 min, Vec2 max) {
    Put(anchorMin_, min);
    Put(anchorMax_, max);
  }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { Put(pivot_, p); }
  Vec2 AnchoredPosition() const { return anchored_; }
  void SetAnchoredPosition(Vec2 p) { Put(anchored_, p); }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s) { Put(sizeDelta_, s); }

  // Resolved size; SetSize keeps the anchors and adjusts the size delta.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  // Fill the parent with the given insets (left/bottom, right/top).
  void SetStretch(Vec2 offsetMin = {}, Vec2 offsetMax = {});
  // Anchor both anchors and the pivot at one point of the parent (e.g. {0.5,1} = top centre).
  void SetAnchorPoint(Vec2 p) {
    Put(anchorMin_, p);
    Put(anchorMax_, p);
    Put(pivot_, p);
  }

  // The rectangle in the node's local space (relative to the pivot).
  RectF LocalRect() const;
  // Size of the parent rectangle (0 when the parent is not a UI node).
  Vec2 ParentSize() const;
  // The anchor reference point in the parent's local space: local position = it + anchored position.
  Vec2 AnchorReference() const;
  // The same given the parent's rectangle (null: the parent is not a UI node), for a walk down the
  // tree that has it at hand; the figures are those of the calls above.
  Vec2 SizeIn(Vec2 parentSize) const;
  RectF LocalRectIn(const RectF* parentRect) const;
  Vec2 AnchorReferenceIn(const RectF* parentRect) const;
  Node* GetNode() const { return node_; }

  // Moves on whenever anything a layout reads may have changed: a rectangle's values, a node's
  // activity, the children of a node. Layout groups rebuild only when it moved.
  static unsigned long long LayoutEpoch() { return epoch_; }
  static void TouchLayout() { ++epoch_; }

 private:
  void Put(Vec2& field, Vec2 v) {
    if (field == v) return;
    field = v;
    ++epoch_;
    TouchDraw();
  }
  void TouchDraw() const;  // when its node can show
  static inline unsigned long long epoch_ = 0;
  Node* node_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchored_{};
  Vec2 sizeDelta_{100.f, 100.f};
};

}  // namespace eng
