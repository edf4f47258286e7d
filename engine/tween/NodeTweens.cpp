/*
 * Builds tweens for nodes and their components by giving To or Punch a getter, a setter, a value,
 * a duration and the target the tween is bound to. The getters and setters capture plain pointers,
 * so the target must be the object they reach into, or its owner. Single-axis versions write back
 * a freshly read value with one part replaced, which lets tweens on different axes overlap.
 * Functions that need a rectangle return an empty handle when the node has none.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollArea.h"

namespace eng {

namespace Tweens {
namespace {

// One axis of a Vec3 property, leaving the other axes to whatever else moves them.
template <class Get, class Set>
Tween Axis(Get get, Set set, int axis, float to, float duration, Target target) {
  // Axis 0 is x, 1 is y, and any other number falls through to z; the setter below uses the same
  // mapping.
  auto pick = [axis](const Vec3& v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
  return To([get, pick] { return pick(get()); },
            [get, set, axis](float value) {
              // Read again on every write, not once at the start: with MoveX and MoveY running
              // together, a stored copy would keep undoing the other tween's progress.
              Vec3 v = get();
              (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
              set(v);
            },
            to, duration, std::move(target));
}

}  // namespace

// The lambdas hold a bare pointer and do not keep the node alive; binding to the node is what gets
// the tween dropped when the node is destroyed.
Tween Move(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  return To([n] { return n->Position(); }, [n](const Vec3& v) { n->SetPosition(v); }, to, duration, TargetOf(node));
}

// Defines one world-space function per axis. The number passed must agree with the name, since
// nothing checks that MoveY is given 1.
#define VIALYN_WORLD_AXIS(NAME, AXIS)                                                                   \
  Tween NAME(Node& node, float to, float duration) {                                                    \
    Node* n = &node;                                                                                    \
    return Axis([n] { return n->Position(); }, [n](const Vec3& v) { n->SetPosition(v); }, AXIS, to,     \
                duration, TargetOf(node));                                                              \
  }
VIALYN_WORLD_AXIS(MoveX, 0)
VIALYN_WORLD_AXIS(MoveY, 1)
VIALYN_WORLD_AXIS(MoveZ, 2)
#undef VIALYN_WORLD_AXIS

Tween LocalMove(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  return To([n] { return n->LocalPosition(); }, [n](const Vec3& v) { n->SetLocalPosition(v); }, to, duration,
            TargetOf(node));
}

// Same shape as the world macro, but getter and setter both use local space. Mixing the two spaces
// would make the node jump as soon as its parent is not at the origin.
#define VIALYN_LOCAL_AXIS(NAME, AXIS)                                                                        \
  Tween NAME(Node& node, float to, float duration) {                                                         \
    Node* n = &node;                                                                                         \
    return Axis([n] { return n->LocalPosition(); }, [n](const Vec3& v) { n->SetLocalPosition(v); }, AXIS, to, \
                duration, TargetOf(node));                                                                   \
  }
VIALYN_LOCAL_AXIS(LocalMoveX, 0)
VIALYN_LOCAL_AXIS(LocalMoveY, 1)
VIALYN_LOCAL_AXIS(LocalMoveZ, 2)
#undef VIALYN_LOCAL_AXIS

Tween AnchorPos(Node& node, Vec2 to, float duration) {
  RectTransform* r = node.Rect();
  // Without a rectangle no tween is created, and the caller gets a default handle. The rectangle
  // is reached through the node, so the node serves as the target.
  if (r == nullptr) return {};
  return To([r] { return r->AnchoredPosition(); }, [r](const Vec2& v) { r->SetAnchoredPosition(v); }, to, duration,
            TargetOf(node));
}

// Axis works on Vec3, so the two anchored-position axes spell out the same idea for Vec2: y is
// read at each write and passed back unchanged.
Tween AnchorPosX(Node& node, float to, float duration) {
  RectTransform* r = node.Rect();
  if (r == nullptr) return {};
  return To([r] { return r->AnchoredPosition().x; },
            [r](float x) { r->SetAnchoredPosition({x, r->AnchoredPosition().y}); }, to, duration, TargetOf(node));
}

// Can run alongside AnchorPosX on the same node, but not alongside AnchorPos, which writes both
// parts.
Tween AnchorPosY(Node& node, float to, float duration) {
  RectTransform* r = node.Rect();
  if (r == nullptr) return {};
  return To([r] { return r->AnchoredPosition().y; },
            [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, to, duration, TargetOf(node));
}

Tween SizeDelta(Node& node, Vec2 to, float duration) {
  RectTransform* r = node.Rect();
  if (r == nullptr) return {};
  return To([r] { return r->SizeDelta(); }, [r](const Vec2& v) { r->SetSizeDelta(v); }, to, duration,
            TargetOf(node));
}

Tween Scale(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  return To([n] { return n->LocalScale(); }, [n](const Vec3& v) { n->SetLocalScale(v); }, to, duration,
            TargetOf(node));
}

// z is read once, in this call, and then becomes part of the end value: a scale of (1, 1, 2) with
// uniform 3 heads for (3, 3, 2). The tween still writes z at each step, so it competes with
// anything else that changes z meanwhile.
Tween Scale(Node& node, float uniform, float duration) {
  return Scale(node, Vec3(uniform, uniform, node.LocalScale().z), duration);
}

// Touches x alone, so ScaleX and ScaleY can run together with different durations; Scale writes
// all three parts.
Tween ScaleX(Node& node, float to, float duration) {
  Node* n = &node;
  return Axis([n] { return n->LocalScale(); }, [n](const Vec3& v) { n->SetLocalScale(v); }, 0, to, duration,
              TargetOf(node));
}

Tween ScaleY(Node& node, float to, float duration) {
  Node* n = &node;
  return Axis([n] { return n->LocalScale(); }, [n](const Vec3& v) { n->SetLocalScale(v); }, 1, to, duration,
              TargetOf(node));
}

// The angle is tweened as a plain number, with no search for the shorter way round: from 350 to 10
// it turns back through 340 degrees, not forward through 20.
Tween Rotate(Node& node, float degrees, float duration) {
  Node* n = &node;
  return To([n] { return n->LocalRotation(); }, [n](float d) { n->SetLocalRotation(d); }, degrees, duration,
            TargetOf(node));
}

// The type is written eng::Color because inside this namespace plain Color names this function.
Tween Color(Graphic& graphic, eng::Color to, float duration) {
  Graphic* g = &graphic;
  return To([g] { return g->GetColor(); }, [g](const eng::Color& c) { g->SetColor(c); }, to, duration,
            TargetOf(graphic));
}

// Replaces only the alpha of the colour read at that moment, so a tint set elsewhere during the
// fade survives. A Color tween on the same graphic writes alpha too, and the two would compete.
Tween Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return To([g] { return g->GetColor().a; },
            [g](float a) {
              eng::Color c = g->GetColor();
              c.a = a;
              g->SetColor(c);
            },
            alpha, duration, TargetOf(graphic));
}

// Bound to the group, so killing the tweens of a graphic inside it leaves this fade running.
Tween Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration, TargetOf(group));
}

// The amount is handed on as given; no range is enforced here.
Tween Fill(Image& image, float amount, float duration) {
  Image* i = &image;
  return To([i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount, duration,
            TargetOf(image));
}

Tween Scroll(ScrollArea& area, Vec2 normalized, float duration) {
  ScrollArea* a = &area;
  return To([a] { return a->NormalizedPosition(); }, [a](const Vec2& p) { a->SetNormalizedPosition(p); }, normalized,
            duration, TargetOf(area));
}

// y is read at each write, so vertical scrolling done while this runs is kept, whereas Scroll
// drives both axes.
Tween ScrollX(ScrollArea& area, float normalized, float duration) {
  ScrollArea* a = &area;
  return To([a] { return a->NormalizedPosition().x; },
            [a](float x) { a->SetNormalizedPosition({x, a->NormalizedPosition().y}); }, normalized, duration,
            TargetOf(area));
}

// Strength is the size of the swing around the current position, not a destination as in
// LocalMove. The setter writes all three axes, so a LocalMoveX running on the same node would
// compete with it.
Tween PunchPosition(Node& node, Vec3 strength, float duration, int vibrato, float elasticity) {
  Node* n = &node;
  return Punch([n] { return n->LocalPosition(); }, [n](const Vec3& v) { n->SetLocalPosition(v); }, strength,
               duration, vibrato, elasticity, TargetOf(node));
}

Tween PunchScale(Node& node, Vec3 strength, float duration, int vibrato, float elasticity) {
  Node* n = &node;
  return Punch([n] { return n->LocalScale(); }, [n](const Vec3& v) { n->SetLocalScale(v); }, strength, duration,
               vibrato, elasticity, TargetOf(node));
}

// Degrees is again a swing, not the absolute angle that Rotate takes.
Tween PunchRotation(Node& node, float degrees, float duration, int vibrato, float elasticity) {
  Node* n = &node;
  return Punch([n] { return n->LocalRotation(); }, [n](float d) { n->SetLocalRotation(d); }, degrees, duration,
               vibrato, elasticity, TargetOf(node));
}

// Needs a rectangle like the other anchored tweens, so a node without one yields an empty handle
// and nothing moves.
Tween PunchAnchorPos(Node& node, Vec2 strength, float duration, int vibrato, float elasticity) {
  RectTransform* r = node.Rect();
  if (r == nullptr) return {};
  return Punch([r] { return r->AnchoredPosition(); }, [r](const Vec2& v) { r->SetAnchoredPosition(v); }, strength,
               duration, vibrato, elasticity, TargetOf(node));
}

}  // namespace Tweens
}  // namespace eng
