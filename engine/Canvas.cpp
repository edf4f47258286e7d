/*
 * Maps between screen pixels and canvas units with one scale, worked out from the current screen
 * size at each call rather than stored. Refresh first settles which side to match and then sizes
 * the root rectangle by that scale, so both conversions and the layout agree.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneRegistry.h"

namespace eng {

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match) {
  // Sizes of zero or less give scale 1, which keeps the logarithms defined and the divisions by
  // the scale finite.
  if (reference.x <= 0.f || reference.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
  // Blending in log space keeps a half-way match fair between widening and heightening screens.
  float lw = std::log2(screen.x / reference.x);
  float lh = std::log2(screen.y / reference.y);
  // A screen twice the reference width at equal height, matched 0.5, gives 2^0.5, about 1.41.
  return std::exp2(lw + (lh - lw) * match);
}

float Canvas::ScaleFactor() const {
  Engine& e = Engine::Get();
  return ScaleFor({static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight())}, reference_, match_);
}

Vec2 Canvas::Size() const {
  Engine& e = Engine::Get();
  float s = ScaleFactor();
  return {static_cast<float>(e.ScreenWidth()) / s, static_cast<float>(e.ScreenHeight()) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  Engine& e = Engine::Get();
  float s = ScaleFactor();
  // The y axis flips: on a 1080x1920 screen at scale 1, (0, 100) lands on pixel (540, 860).
  return {e.ScreenWidth() * 0.5f + p.x * s, e.ScreenHeight() * 0.5f - p.y * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 sp) const {
  Engine& e = Engine::Get();
  float s = ScaleFactor();
  return {(sp.x - e.ScreenWidth() * 0.5f) / s, (e.ScreenHeight() * 0.5f - sp.y) / s};
}

void Canvas::SetSortOrder(int o) {
  if (sortOrder_ == o) return;
  sortOrder_ = o;
  DrawEpoch::Touch();
  SceneRegistry::Get().CanvasOrderChanged();
}

void Canvas::Awake() {
  GetNode()->AddRect();
  Refresh();
}

bool Canvas::IsPadShape(int width, int height) {
  // 1536x2048 gives 1.33 and counts as a pad; 1080x1920 gives 1.78 and does not.
  return width > 0 && static_cast<double>(height) / static_cast<double>(width) < 1.5;
}

void Canvas::Refresh() {
  if (fitShape_) {
    Engine& e = Engine::Get();
    // Must precede Size() below, which depends on match_.
    Put(match_, IsPadShape(e.ScreenWidth(), e.ScreenHeight()) ? 1.f : 0.f);
  }
  Node* n = GetNode();
  RectTransform* r = n->AddRect();
  // The root's placement is reset at each refresh, so changes made to it elsewhere do not last.
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetAnchoredPosition({});
  r->SetSizeDelta(Size());
  n->SetLocalRotation(0.f);
  n->SetLocalScale({1.f, 1.f, 1.f});
}

Canvas* Canvas::Of(const Node* n) {
  // The search starts at the node itself, so a canvas node yields its own canvas.
  for (; n; n = n->Parent())
    if (Component* c = n->FirstOfKind(kCanvas, false)) return static_cast<Canvas*>(c);
  return nullptr;
}

}  // namespace eng
