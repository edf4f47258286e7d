#pragma once
// Places the active children of a UI node in a row, a column or a grid. Runs before every draw and
// press test, so children added this frame are placed at once.
#include "engine/Node.h"
#include "engine/Text.h"

namespace eng {

enum class LayoutKind { Horizontal, Vertical, Grid };

struct Padding {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class LayoutGroup : public Component {
 public:
  LayoutGroup() = default;
  explicit LayoutGroup(LayoutKind kind, float spacing = 0.f) : kind_(kind), spacing_{spacing, spacing} {}

  LayoutKind Kind() const { return kind_; }
  void SetKind(LayoutKind k) { kind_ = k; }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = {s, s}; }
  void SetSpacing(Vec2 s) { spacing_ = s; }
  void SetPadding(Padding p) { padding_ = p; }
  // Where the block of children sits when smaller than the node (reuses the text anchors).
  void SetChildAlignment(TextAlign a) { align_ = a; }
  // Grid: the size of each cell and the number of columns (0 = as many as fit).
  void SetCellSize(Vec2 s) { cell_ = s; }
  void SetColumns(int n) { columns_ = n; }
  // Stretch children across the other axis (row: height, column: width).
  void SetExpandChildren(bool e) { expand_ = e; }
  // Resize this node to hold its children along the layout axis (scroll contents).
  void SetFitContent(bool f) { fit_ = f; }

  // Positions the children now.
  void Rebuild();
  // Rebuilds every layout group below root, children before parents.
  static void RebuildAll(Node& root);

 private:
  LayoutKind kind_ = LayoutKind::Vertical;
  Vec2 spacing_{};
  Padding padding_{};
  TextAlign align_ = TextAlign::UpperCenter;
  Vec2 cell_{100.f, 100.f};
  int columns_ = 0;
  bool expand_ = false;
  bool fit_ = false;
};

}  // namespace eng
