/*
 * Turns a scene into the list of things the screen shows, each as a box in pixels. Collect gathers
 * in paint order: canvases with a negative sort order, the main camera's world graphics, then the
 * remaining canvases. A final reversal puts the top-most item first. WalkUi carries the matrix,
 * opacity and clip down a canvas tree, while CollectWorld flattens the world nodes so that they
 * can be sorted. Both passes hand their nodes to ItemsOf, which appends to one shared vector, so
 * the order of calls is the stacking order.
 */
#include "engine/LayoutProbe.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SceneRegistry.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace eng {

namespace {

// The matrices used here flip y, so the smallest corner of the box is the top-left pixel. With
// scale 2 on an 800 x 600 screen, a 100 x 50 rectangle centred on the canvas origin becomes x 300,
// y 250, w 200, h 100.
ScreenRect Bound(const Affine2& m, RectF r) {
  const Box2 box = m.BoxOf(r);
  return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

// Boxes that do not meet give a size of zero, never a negative one: spans 0..10 and 20..30 yield x
// 20, w 0. WalkUi relies on this to stop at an empty clip.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

const char* ShapeName(const ShapeStyle& s) {
  switch (s.shape) {
    case Shape::None: return "none";
    case Shape::Rect: return "rect";
    case Shape::RoundedRect: return s.ringWidth > 0.f ? "ring" : "rounded";
    case Shape::Circle: return "circle";
    case Shape::Ring: return "ring";
  }
  return "rect";
}

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The items of one node, in drawing order (a button above its own picture).
void ItemsOf(Node& n, const Affine2& m, float alpha, bool clipped, const ScreenRect& clip, bool world,
             const Graphic* only, std::vector<LayoutItem>& out) {
  LayoutItem base;
  base.node = &n;
  base.clipped = clipped;
  base.clip = clip;
  base.world = world;
  // These two terms vanish without rotation, and also at a half turn, where the box still matches
  // the rectangle exactly. The tolerance absorbs rounding in the matrix product.
  base.rotated = std::fabs(m.b) > 1e-3f || std::fabs(m.c) > 1e-3f;
  const Button* button = n.GetComponent<Button>();
  // An index rather than a pointer, because push_back may move the vector's storage.
  long pictureOwner = -1;
  if (n.ComponentKinds() & Component::kGraphic) {
    for (auto& c : n.Components()) {
      if (!(c->Kinds() & Component::kGraphic) || !c->Enabled()) continue;
      auto* g = static_cast<Graphic*>(c.get());
      // The world pass sorts graphics one by one, so it asks for a single graphic per call; the
      // canvas pass passes null and takes them all.
      if (only != nullptr && g != only) continue;
      const Color drawn = Faded(g->DrawColor(), alpha);
      if (drawn.a <= 0.f) continue;
      LayoutItem it = base;
      it.rect = Bound(m, g->Bounds());
      it.color = drawn;
      if (auto* t = dynamic_cast<Text*>(g)) {
        if (t->GetText().empty()) continue;
        const Text::Drawn d = t->DrawnAt(m.MeanScale());
        it.kind = LayoutItem::Kind::Text;
        it.text = t->GetText();
        it.glyphPx = d.pixelSize;
        it.ink = Bound(m, d.picture);
        it.fits = d.fits;
        out.push_back(std::move(it));
        continue;
      }
      it.kind = LayoutItem::Kind::Image;
      it.hasImage = true;
      if (auto* img = dynamic_cast<Image*>(g)) {
        it.picture = img->GetTexture() != nullptr;
        if (!it.picture) {
          it.shape = img->HasGradient() ? "gradient" : ShapeName(img->GetShape());
          it.shaded = img->GetShape().shaded;
        }
      } else if (auto* sp = dynamic_cast<Sprite*>(g)) {
        it.picture = sp->GetTexture() != nullptr;
        if (!it.picture) it.shape = ShapeName(sp->GetShape()), it.shaded = sp->GetShape().shaded;
      } else {
        it.picture = true;  // a graphic of its own making (a repeated picture, a line)
      }
      // Only the node's first listed picture can be merged into its button; further pictures
      // remain items of their own.
      if (pictureOwner < 0) pictureOwner = static_cast<long>(out.size());
      out.push_back(std::move(it));
    }
  }
  // Leaving world nodes out matters because they arrive once per graphic, which would list the
  // same button repeatedly.
  if (button != nullptr && button->IsActiveAndEnabled() && !world) {
    // The button stands for its own node's picture: one item with the picture's facts.
    LayoutItem it = base;
    it.kind = LayoutItem::Kind::Button;
    if (RectTransform* r = n.Rect()) it.rect = Bound(m, r->LocalRect());
    if (pictureOwner >= 0) {
      const LayoutItem& own = out[static_cast<size_t>(pictureOwner)];
      it.hasImage = true;
      it.picture = own.picture;
      it.shape = own.shape;
      it.shaded = own.shaded;
      it.color = own.color;
      it.rect = own.rect;
      // The facts are copied before this erase, which invalidates `own`. Appending the button
      // afterwards puts it above the node's texts too: picture, text becomes text, button, and the
      // reversed list starts with the button.
      out.erase(out.begin() + pictureOwner);
    }
    out.push_back(std::move(it));
  }
}

// Opacity and clip are passed by value, so what a node changes reaches its descendants but not its
// siblings.
void WalkUi(Node& n, const Affine2& c2s, float alpha, bool clipped, ScreenRect clip, std::vector<LayoutItem>& out) {
  if (!n.ActiveSelf()) return;
  if (auto* g = static_cast<CanvasGroup*>(n.FirstOfKind(Component::kCanvasGroup, false)); g && g->Enabled())
    alpha *= g->Alpha();
  if (alpha <= 0.f) return;
  const Affine2 m = c2s * n.WorldMatrix();
  ItemsOf(n, m, alpha, clipped, clip, false, nullptr, out);
  if (n.FirstOfKind(Component::kScrollArea, false) && n.Rect()) {
    const ScreenRect mine = Bound(m, n.Rect()->LocalRect());
    // The node's own items were added with the incoming clip; its rectangle limits only its
    // children. Nested scroll areas narrow the clip further.
    clip = clipped ? Intersect(clip, mine) : mine;
    clipped = true;
    if (clip.w <= 0.f || clip.h <= 0.f) return;
  }
  for (auto& ch : n.Children()) WalkUi(*ch, c2s, alpha, clipped, clip, out);
}

struct WorldGraphic {
  Graphic* g;
  int layer, order;
  float z;
  size_t index;
};

void CollectWorld(Node& n, std::vector<WorldGraphic>& out) {
  // Canvas subtrees are left to WalkUi; entering them here would list their graphics twice.
  if (!n.ActiveSelf() || n.FirstOfKind(Component::kCanvas, false)) return;
  if (n.ComponentKinds() & Component::kGraphic)
    for (auto& c : n.Components())
      if ((c->Kinds() & Component::kGraphic) && c->Enabled()) {
        auto* g = static_cast<Graphic*>(c.get());
        // The size before the push is the graphic's place in tree order, used as the last
        // tie-break in sorting.
        out.push_back({g, g->SortingLayer(), g->SortingOrder(), n.Position().z, out.size()});
      }
  for (auto& ch : n.Children()) CollectWorld(*ch, out);
}

}  // namespace

const char* LayoutProbe::KindName(LayoutItem::Kind k) {
  switch (k) {
    case LayoutItem::Kind::Button: return "button";
    case LayoutItem::Kind::Text: return "text";
    case LayoutItem::Kind::Image: return "image";
  }
  return "image";
}

std::vector<LayoutItem> LayoutProbe::Collect(Node& root) {
  Engine& e = Engine::Get();
  const float w = static_cast<float>(e.ScreenWidth()), h = static_cast<float>(e.ScreenHeight());
  std::vector<LayoutItem> out;
  const std::vector<Canvas*> canvases = SceneRegistry::Get().Canvases(root);
  auto canvas = [&](Canvas* c) {
    c->Refresh();
    const float s = c->ScaleFactor();
    // Canvas units start at the screen centre with y up. At scale 2 on 1280 x 720, the point (100,
    // 50) lands on pixel (840, 260).
    WalkUi(*c->GetNode(), Affine2{s, 0.f, 0.f, -s, w * 0.5f, h * 0.5f}, 1.f, false, {}, out);
  };
  for (Canvas* c : canvases)
    if (c->SortOrder() < 0) canvas(c);
  if (Camera* cam = Camera::Main()) {
    std::vector<WorldGraphic> items;
    CollectWorld(root, items);
    std::stable_sort(items.begin(), items.end(), [](const WorldGraphic& a, const WorldGraphic& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      // The larger z is painted first, so among equal layers and orders the smaller z ends up on
      // top.
      if (a.z != b.z) return a.z > b.z;
      return a.index < b.index;
    });
    const float ppu = cam->PixelsPerUnit();
    const Vec3 cp = cam->GetNode()->Position();
    // Subtracting the camera position in pixels puts the point the camera stands on at the screen
    // centre.
    const Affine2 w2s{ppu, 0.f, 0.f, -ppu, w * 0.5f - cp.x * ppu, h * 0.5f + cp.y * ppu};
    for (const WorldGraphic& it : items) {
      Node* n = it.g->GetNode();
      ItemsOf(*n, w2s * n->WorldMatrix(), CanvasGroup::AlphaAt(n), false, {}, true, it.g, out);
    }
  }
  for (Canvas* c : canvases)
    if (c->SortOrder() >= 0) canvas(c);
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace eng
