#include "engine/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"
#include "engine/SceneRegistry.h"

namespace eng {

namespace {
// Horizontal and vertical factor of an alignment: 0 left/bottom, 0.5 centre, 1 right/top.
Vec2 AlignFactor(TextAlign a) {
  // Relies on TextAlign listing three columns per row, top row first: value 5 gives column 2 and
  // row 1, so the factors are 1 and 0.5.
  int i = static_cast<int>(a);
  float fx = static_cast<float>(i % 3) * 0.5f;
  float fy = 1.f - static_cast<float>(i / 3) * 0.5f;
  return {fx, fy};
}

// Places a child so that its rectangle's lower-left corner sits at (x, y) of the parent's local rect.
void Place(RectTransform* r, const RectF& parent, float x, float y, Vec2 size) {
  r->SetAnchors({0.f, 1.f}, {0.f, 1.f});  // top-left anchored: rows and columns grow down and right
  r->SetSizeDelta(size);
  // The anchored position locates the pivot, not the corner: a child 100 wide with pivot 0.5 and x
  // = 20 has its pivot at 70.
  Vec2 piv = r->Pivot();
  float px = x + piv.x * size.x;
  float py = y + piv.y * size.y;
  // Anchor point is the parent's top-left corner.
  r->SetAnchoredPosition({px - parent.x, py - (parent.y + parent.h)});
}
}  // namespace

void LayoutGroup::Rebuild() {
  RectTransform* self = GetNode()->Rect();
  if (!self) return;
  std::vector<RectTransform*> kids;
  for (auto& ch : GetNode()->Children())
    if (ch->ActiveSelf() && ch->Rect()) kids.push_back(ch->Rect());

  RectF pr = self->LocalRect();
  Vec2 f = AlignFactor(align_);
  // A mirrored group places each child where its mirror image across the node's middle would be.
  auto put = [this, &pr](RectTransform* k, float x, float y, Vec2 s) {
    Place(k, pr, mirrored_ ? 2.f * pr.x + pr.w - x - s.x : x, y, s);
  };
  float innerW = pr.w - padding_.left - padding_.right;
  float innerH = pr.h - padding_.top - padding_.bottom;

  if (kind_ == LayoutKind::Grid) {
    // As many columns as fit; a cell and spacing of no width fit none, and the count stays in int range.
    const float step = cell_.x + spacing_.x;
    const float fit = step > 0.f ? std::floor((innerW + spacing_.x) / step) : 1.f;
    int cols = columns_ > 0 ? columns_ : !(fit >= 1.f) ? 1 : fit > 4096.f ? 4096 : static_cast<int>(fit);
    int n = static_cast<int>(kids.size());
    int rows = (n + cols - 1) / cols;
    float blockW = cols * cell_.x + (cols - 1) * spacing_.x;
    float blockH = rows * cell_.y + std::max(0, rows - 1) * spacing_.y;
    if (fit_) {
      self->SetSize({self->Size().x, blockH + padding_.top + padding_.bottom});
      pr = self->LocalRect();
      innerH = blockH;
    }
    float x0 = pr.x + padding_.left + (innerW - blockW) * f.x;
    float top = pr.y + pr.h - padding_.top - (innerH - blockH) * (1.f - f.y);
    for (int i = 0; i < n; ++i) {
      int c = i % cols, r = i / cols;
      put(kids[static_cast<size_t>(i)], x0 + c * (cell_.x + spacing_.x), top - (r + 1) * cell_.y - r * spacing_.y, cell_);
    }
    return;
  }

  bool row = kind_ == LayoutKind::Horizontal;
  float total = 0.f;
  for (auto* k : kids) total += row ? k->Size().x : k->Size().y;
  if (!kids.empty()) total += (row ? spacing_.x : spacing_.y) * static_cast<float>(kids.size() - 1);
  if (fit_) {
    Vec2 s = self->Size();
    if (row) s.x = total + padding_.left + padding_.right;
    else s.y = total + padding_.top + padding_.bottom;
    self->SetSize(s);
    pr = self->LocalRect();
    innerW = pr.w - padding_.left - padding_.right;
    innerH = pr.h - padding_.top - padding_.bottom;
  }
  if (row) {
    float x = pr.x + padding_.left + (innerW - total) * f.x;
    for (auto* k : kids) {
      Vec2 s = k->Size();
      if (expand_) s.y = innerH;
      float y = pr.y + padding_.bottom + (innerH - s.y) * f.y;
      put(k, x, y, s);
      x += s.x + spacing_.x;
    }
  } else {
    float y = pr.y + pr.h - padding_.top - (innerH - total) * (1.f - f.y);
    for (auto* k : kids) {
      Vec2 s = k->Size();
      if (expand_) s.x = innerW;
      float x = pr.x + padding_.left + (innerW - s.x) * f.x;
      y -= s.y;
      put(k, x, y, s);
      y -= spacing_.y;
    }
  }
}

// Going depth first lets a fitted child group reach its final size before its parent measures it.
// An inactive node ends the walk for its whole subtree.
void LayoutGroup::RebuildAll(Node& root) {
  if (!root.ActiveSelf()) return;
  for (auto& ch : root.Children()) RebuildAll(*ch);
  if (auto* g = static_cast<LayoutGroup*>(root.FirstOfKind(kLayoutGroup, false)); g && g->Enabled()) g->Rebuild();
}

void LayoutGroup::RebuildChanged(Node& root) {
  // One epoch and one root are remembered, so switching to another root rebuilds even when the
  // epoch hasn't moved.
  static unsigned long long seen = ~0ull;
  static const Node* seenRoot = nullptr;
  if (RectTransform::LayoutEpoch() == seen && seenRoot == &root) return;
  // Taken before rebuilding: what the groups move now (a fitted parent resizing its children's
  // space) is seen by the next call, which then settles it.
  seen = RectTransform::LayoutEpoch();
  seenRoot = &root;
  auto& registry = SceneRegistry::Get();
  for (LayoutGroup* g : registry.Layouts(root)) {
    ++registry.Work().layoutRebuilds;
    g->Rebuild();
  }
}

}  // namespace eng
