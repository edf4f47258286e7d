#include "engine/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/SceneRegistry.h"

namespace eng {

namespace {
// Of two boxes on one node, whether a comes first among its components.
bool SiblingFirst(const Node* n, const BoxCollider2D* a, const BoxCollider2D* b) {
  for (auto& c : n->Components()) {
    if (c.get() == a) return true;
    if (c.get() == b) return false;
  }
  return false;
}
}  // namespace

int BoxCollider2D::AddPressListener(std::function<void()> fn) { return listeners_.Add(std::move(fn)); }

void BoxCollider2D::RemovePressListener(int id) { listeners_.Remove(id); }

void BoxCollider2D::Press() {
  if (!IsActiveAndEnabled()) return;
  auto token = LifeToken();
  listeners_.NotifyWhile([&token] { return !token.expired(); });  // a listener may destroy the box
}

bool BoxCollider2D::ContainsWorldPoint(Vec2 world) const {
  Vec2 local = GetNode()->InverseTransformPoint(world) - offset_;
  return std::fabs(local.x) <= size_.x * 0.5f && std::fabs(local.y) <= size_.y * 0.5f;
}

BoxCollider2D* BoxCollider2D::TopmostAt(Node& root, Vec2 world) {
  // Through the live boxes rather than the whole scene; a box under a canvas node is UI, not world.
  BoxCollider2D* best = nullptr;
  std::tuple<int, int, float> bestKey{};
  for (BoxCollider2D* box : SceneRegistry::Get().Boxes()) {
    Node* n = box->GetNode();
    if (!box->IsActiveAndEnabled() || (n != &root && !root.IsAncestorOf(n))) continue;
    bool underCanvas = false;
    for (const Node* p = n; p && !underCanvas; p = p == &root ? nullptr : p->Parent())
      underCanvas = p->FirstOfKind(kCanvas, false) != nullptr;
    if (underCanvas || !box->ContainsWorldPoint(world)) continue;
    int layer = 0, order = 0;
    if (auto* g = static_cast<Graphic*>(n->FirstOfKind(kGraphic, false))) {
      layer = g->SortingLayer();
      order = g->SortingOrder();
    }
    // Nearer the camera (smaller z) is on top, hence -z; on a tie the later node in the tree wins,
    // and on one node the first box.
    std::tuple<int, int, float> key{layer, order, -n->Position().z};
    if (!best || key > bestKey ||
        (key == bestKey && best->GetNode() != n && TreeOrderBefore(best->GetNode(), n)) ||
        (key == bestKey && best->GetNode() == n && SiblingFirst(n, box, best)))
      best = box, bestKey = key;
  }
  return best;
}

}  // namespace eng
