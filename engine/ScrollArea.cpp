/*
 * Moves a content node inside this node's rectangle by changing its anchored position. Dragging,
 * the wheel, gliding and normalized positions all go through SetContentOffset, which clamps to the
 * range left by the current sizes. Releasing a drag sets a velocity that LateUpdate spends frame
 * by frame until it is slow or blocked.
 */
#include "engine/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"

namespace eng {

// An axis on which the content fits gives 0, which pins it at rest.
Vec2 ScrollArea::Range() const {
  if (!content_ || !content_->Rect() || !GetNode()->Rect()) return {};
  Vec2 view = GetNode()->Rect()->Size();
  Vec2 c = content_->Rect()->Size();
  return {std::max(0.f, c.x - view.x), std::max(0.f, c.y - view.y)};
}

// Offsets are measured from the rest position: content's top-left at the viewport's top-left.
// The content is expected to be anchored and pivoted at its top-left (0, 1).
Vec2 ScrollArea::Clamp(Vec2 o) const {
  Vec2 r = Range();
  // With y up, showing content further right needs a negative x and further down a positive y. A
  // 1500 high content in a 600 high view allows y from 0 to 900.
  o.x = horizontal_ ? std::clamp(o.x, -r.x, 0.f) : 0.f;
  o.y = vertical_ ? std::clamp(o.y, 0.f, r.y) : 0.f;
  return o;
}

Vec2 ScrollArea::ContentOffset() const {
  return content_ && content_->Rect() ? content_->Rect()->AnchoredPosition() : Vec2{};
}

void ScrollArea::SetContentOffset(Vec2 offset) {
  if (!content_ || !content_->Rect()) return;
  content_->Rect()->SetAnchoredPosition(Clamp(offset));
}

Vec2 ScrollArea::NormalizedPosition() const {
  Vec2 r = Range(), o = ContentOffset();
  // With a range of 900, y offset 0 gives 1 (top) and 900 gives 0 (bottom); an axis without range
  // reports its rest value.
  return {r.x > 0 ? -o.x / r.x : 0.f, r.y > 0 ? 1.f - o.y / r.y : 1.f};
}

void ScrollArea::SetNormalizedPosition(Vec2 p) {
  Vec2 r = Range();
  SetContentOffset({-p.x * r.x, (1.f - p.y) * r.y});
}

void ScrollArea::LateUpdate(float dt) {
  if (dragging_ || !content_) return;
  if (std::fabs(velocity_.x) < 1.f && std::fabs(velocity_.y) < 1.f) {
    velocity_ = {};
    return;
  }
  Vec2 before = ContentOffset();
  SetContentOffset(before + velocity_ * dt);
  Vec2 after = ContentOffset();
  // Stop at an edge; otherwise glide down.
  if (after.x == before.x) velocity_.x = 0.f;
  if (after.y == before.y) velocity_.y = 0.f;
  velocity_ = velocity_ * std::pow(0.135f, dt);  // about 86% of the speed lost per second
}

void ScrollArea::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollArea::OnDrag(const PointerEvent& e) {
  SetContentOffset(ContentOffset() + e.canvasDelta);
  lastDelta_ = e.canvasDelta;
}

void ScrollArea::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  // Treats the last drag step as one frame at 60 per second, so 10 units become 600 units per
  // second.
  velocity_ = lastDelta_ * 60.f;
  if (!horizontal_) velocity_.x = 0.f;
  if (!vertical_) velocity_.y = 0.f;
}

void ScrollArea::OnScroll(Vec2 wheel) { SetContentOffset(ContentOffset() + Vec2{-wheel.x * 120.f, -wheel.y * 120.f}); }

}  // namespace eng
