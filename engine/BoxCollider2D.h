#pragma once
// A 2D box hit area on a world node. A press (pointer going down) on it notifies its listeners;
// only the top-most box under the pointer hears it, and never when UI caught the press first.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Node.h"

namespace eng {

class BoxCollider2D : public Component {
 public:
  BoxCollider2D() { AddKind(kBoxCollider); }
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size), offset_(offset) { AddKind(kBoxCollider); }

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 o) { offset_ = o; }

  int AddPressListener(std::function<void()> fn);
  void RemovePressListener(int id);
  // Delivers a press as the input system would (scripts).
  void Press();
  // World point inside the box (in its node's space, rotation and scale included).
  bool ContainsWorldPoint(Vec2 world) const;

  // The top-most enabled box, active in the hierarchy, containing the world point (null if none).
  // Order: sorting layer and order of a graphic on the same node, then nearer z, then later in the tree.
  static BoxCollider2D* TopmostAt(Node& root, Vec2 world);

 private:
  Vec2 size_{1.f, 1.f};
  Vec2 offset_{};
  Callbacks<> listeners_;
};

}  // namespace eng
