#pragma once
// What the frame loop works through, kept up to date as components go live (enabled and active in
// the hierarchy) or stop, and as live nodes move: the components with per-frame calls, the canvases,
// the layout groups and the hit boxes. Lists are rebuilt only after a change, so an unchanged scene
// costs no walk, and inactive subtrees never appear in them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace eng {

class Canvas;
class LayoutGroup;
class BoxCollider2D;

// A component seen by a list, with the token that tells whether it still exists.
struct LiveRef {
  Component* c;
  std::weak_ptr<const void> token;
  bool Ok() const { return !token.expired() && c->IsLive(); }
};

// Counters of the work the frame loop did (tests count calls instead of timing them).
struct FrameWork {
  uint64_t nodesWalked = 0;     // nodes visited by list rebuilds, drawing and hit tests
  uint64_t componentCalls = 0;  // Start, Update, LateUpdate and FixedUpdate calls
  uint64_t layoutRebuilds = 0;  // LayoutGroup::Rebuild calls
};

class SceneRegistry {
 public:
  static SceneRegistry& Get();

  // Called by the scene: a component went live or stopped; a live node was added, removed or moved.
  void LiveChanged(Component& c);
  void StructureChanged();
  void CanvasOrderChanged() { canvasesDirty_ = true; }

  // Enabled components overriding a per-frame call (Component::Tick), on active nodes under root,
  // in tree order.
  const std::vector<LiveRef>& Tickers(Node& root, uint8_t tick);
  // The canvases that are drawn (not inside another), ascending sort order, ties in tree order.
  const std::vector<Canvas*>& Canvases(Node& root);
  // Live layout groups under root, children before parents.
  const std::vector<LayoutGroup*>& Layouts(Node& root);
  // Live hit boxes anywhere.
  const std::vector<BoxCollider2D*>& Boxes() const { return boxes_; }

  FrameWork& Work() { return work_; }

 private:
  void RebuildTickers(Node& root);
  std::vector<LiveRef> update_, fixed_;
  std::vector<Canvas*> liveCanvases_, canvases_;
  std::vector<LayoutGroup*> liveLayouts_, layouts_;
  std::vector<BoxCollider2D*> boxes_;
  Node* tickRoot_ = nullptr;
  Node* canvasRoot_ = nullptr;
  Node* layoutRoot_ = nullptr;
  bool tickersDirty_ = true;
  bool canvasesDirty_ = true;
  bool layoutsDirty_ = true;
  FrameWork work_;
};

// True when a comes before b in a depth-first walk of their common tree.
bool TreeOrderBefore(const Node* a, const Node* b);

}  // namespace eng
