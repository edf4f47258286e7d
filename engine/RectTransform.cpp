/*
 * Works out a UI rectangle from its anchors, pivot and size delta on every call and caches
 * nothing. Size therefore climbs the parent chain until a parent is missing or has no rectangle,
 * which counts as zero size. The In variants skip that climb by taking the parent's figures from
 * the caller.
 */
#include "engine/RectTransform.h"

#include "engine/Node.h"

namespace eng {

// Put has already moved the layout epoch by now, so hidden nodes still count for layout.
void RectTransform::TouchDraw() const {
  if (node_->CanShow()) DrawEpoch::Touch();
}

Vec2 RectTransform::ParentSize() const {
  Node* p = node_->Parent();
  if (!p || !p->Rect()) return {};
  return p->Rect()->Size();
}

Vec2 RectTransform::SizeIn(Vec2 ps) const {
  return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 RectTransform::Size() const { return SizeIn(ParentSize()); }

void RectTransform::SetSize(Vec2 size) {
  Vec2 ps = ParentSize();
  // With anchors 0 to 1 in an 800 wide parent, asking for 600 stores -200; a later parent resize
  // changes the size again.
  Put(sizeDelta_, {size.x - ps.x * (anchorMax_.x - anchorMin_.x), size.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::SetStretch(Vec2 offsetMin, Vec2 offsetMax) {
  // The position below uses the current pivot, so set the pivot first.
  Put(anchorMin_, {0.f, 0.f});
  Put(anchorMax_, {1.f, 1.f});
  // offsetMin is the inset of the lower-left corner, offsetMax of the upper-right one (inwards positive).
  Put(sizeDelta_, {-(offsetMin.x + offsetMax.x), -(offsetMin.y + offsetMax.y)});
  // With the pivot p, the pivot sits at offsetMin + p * size from the lower-left anchor corner.
  Put(anchored_, {offsetMin.x * (1.f - pivot_.x) - offsetMax.x * pivot_.x,
                  offsetMin.y * (1.f - pivot_.y) - offsetMax.y * pivot_.y});
}

RectF RectTransform::LocalRectIn(const RectF* parentRect) const {
  Vec2 s = SizeIn(parentRect ? Vec2{parentRect->w, parentRect->h} : Vec2{});
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

RectF RectTransform::LocalRect() const {
  Vec2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReferenceIn(const RectF* parentRect) const {
  if (!parentRect) return {};
  const RectF& pr = *parentRect;
  // Anchors 0.2 and 0.6 with pivot 0.5 give 0.4; a parent spanning -50 to 50 puts that at -10.
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.w * a.x, pr.y + pr.h * a.y};
}

Vec2 RectTransform::AnchorReference() const {
  Node* p = node_->Parent();
  if (!p || !p->Rect()) return {};
  RectF pr = p->Rect()->LocalRect();
  return AnchorReferenceIn(&pr);
}

}  // namespace eng
