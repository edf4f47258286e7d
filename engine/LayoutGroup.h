#pragma once
// Places the active children of a UI node in a row, a column or a grid. Runs before every draw and
// press test whenever something it reads may have changed, so children added this frame are placed
// at once.
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace eng {

enum class LayoutKind { Horizontal, Vertical, Grid };

struct Padding {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class LayoutGroup : public Component {
 public:
  LayoutGroup() { AddKind(kLayoutGroup); }
  explicit LayoutGroup(LayoutKind kind, float spacing = 0.f) : kind_(kind), spacing_{spacing, spacing} {
    AddKind(kLayoutGroup);
  }

  LayoutKind Kind() const { return kind_; }
  void SetKind(LayoutKind k) { kind_ = k; RectTransform::TouchLayout(); }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(float s) { SetSpacing(Vec2{s, s}); }
  void SetSpacing(Vec2 s) { spacing_ = s; RectTransform::TouchLayout(); }
  void SetPadding(Padding p) { padding_ = p; RectTransform::TouchLayout(); }
  // Where the block of children sits when smaller than the node (reuses the text anchors).
  void SetChildAlignment(TextAlign a) { align_ = a; RectTransform::TouchLayout(); }
  // Grid: the size of each cell and the number of columns (0 = as many as fit).
  void SetCellSize(Vec2 s) { cell_ = s; RectTransform::TouchLayout(); }
  void SetColumns(int n) { columns_ = n; RectTransform::TouchLayout(); }
  // Stretch children across the other axis (row: height, column: width).
  void SetExpandChildren(bool e) { expand_ = e; RectTransform::TouchLayout(); }
  // Resize this node to hold its children along the layout axis (scroll contents).
  void SetFitContent(bool f) { fit_ = f; RectTransform::TouchLayout(); }
  // Right to left: the first child of a row, or the first column of a grid, on the right.
  void SetMirrored(bool m) { mirrored_ = m; RectTransform::TouchLayout(); }
  bool Mirrored() const { return mirrored_; }

  // Positions the children now.
  void Rebuild();
  // Rebuilds every layout group below root, children before parents.
  static void RebuildAll(Node& root);
  // The same for the live groups under root, only when something they read changed since the last time.
  static void RebuildChanged(Node& root);

 private:
  LayoutKind kind_ = LayoutKind::Vertical;
  Vec2 spacing_{};
  Padding padding_{};
  TextAlign align_ = TextAlign::UpperCenter;
  Vec2 cell_{100.f, 100.f};
  int columns_ = 0;
  bool expand_ = false;
  bool fit_ = false;
  bool mirrored_ = false;
};

}  // namespace eng
