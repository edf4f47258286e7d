#include "engine/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Canvas.h"
#include "engine/Graphic.h"

namespace eng {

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

namespace {
struct Best {
  BoxCollider2D* box = nullptr;
  std::tuple<int, int, float, size_t> key{};
};
void Visit(Node& n, Vec2 world, size_t& index, Best& best) {
  if (!n.ActiveSelf() || n.GetComponent<Canvas>()) return;
  for (auto& c : n.Components()) {
    auto* box = dynamic_cast<BoxCollider2D*>(c.get());
    if (!box || !box->Enabled() || !box->ContainsWorldPoint(world)) continue;
    int layer = 0, order = 0;
    if (auto* g = n.GetComponent<Graphic>()) {
      layer = g->SortingLayer();
      order = g->SortingOrder();
    }
    // Nearer the camera (smaller z) is on top, hence -z.
    std::tuple<int, int, float, size_t> key{layer, order, -n.Position().z, index};
    if (!best.box || key > best.key) best = {box, key};
  }
  ++index;
  for (auto& ch : n.Children()) Visit(*ch, world, index, best);
}
}  // namespace

BoxCollider2D* BoxCollider2D::TopmostAt(Node& root, Vec2 world) {
  Best best;
  size_t index = 0;
  Visit(root, world, index, best);
  return best.box;
}

}  // namespace eng
