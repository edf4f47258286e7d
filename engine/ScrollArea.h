#pragma once
// A clipping viewport (this node's rectangle) over a larger content node that the finger drags,
// with a little glide after release; the content never leaves the viewport's edges.
#include "engine/Node.h"
#include "engine/PointerHandler.h"

namespace eng {

class ScrollArea : public Component, public PointerHandler {
 public:
  ScrollArea() { AddKind(kScrollArea); }
  void SetContent(Node* content) { content_ = content; }
  Node* Content() const { return content_; }
  void SetHorizontal(bool h) { horizontal_ = h; }
  void SetVertical(bool v) { vertical_ = v; }
  bool IsDragging() const { return dragging_; }

  // The content's anchored position.
  Vec2 ContentOffset() const;
  void SetContentOffset(Vec2 offset);
  // 0..1 along each scrollable axis: y 1 = top, x 0 = left.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  void StopMovement() { velocity_ = {}; }
  // Glide speed of the content (canvas units per second); while dragging, the speed the release would give.
  Vec2 Velocity() const { return dragging_ ? lastDelta_ * 60.f : velocity_; }

  void LateUpdate(float dt) override;

  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnScroll(Vec2 wheel) override;

 private:
  Vec2 Clamp(Vec2 offset) const;
  Vec2 Range() const;  // how far the content can move along each axis
  Node* content_ = nullptr;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool dragging_ = false;
  Vec2 velocity_{};
  Vec2 lastDelta_{};
};

}  // namespace eng
