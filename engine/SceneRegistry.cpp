/*
 * Keeps the lists of components that the frame loop works through and rebuilds them lazily. Change
 * notices update the unordered live lists at once and raise dirty flags; the getters then filter
 * by root and sort when a flag is up or a different root is asked for. Tickers are instead
 * gathered by walking the tree. The lists hold raw pointers, so a component has to be reported as
 * no longer live before it is destroyed.
 */
#include "engine/SceneRegistry.h"

#include <algorithm>

#include "engine/BoxCollider2D.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/LayoutGroup.h"

namespace eng {

namespace {
// Repeated notices are harmless: an item already listed is not added twice, and removing an absent
// one does nothing.
template <class T> void Track(std::vector<T*>& list, T* item, bool live) {
  auto it = std::find(list.begin(), list.end(), item);
  if (live && it == list.end()) list.push_back(item);
  if (!live && it != list.end()) list.erase(it);
}

int Depth(const Node* n) {
  int d = 0;
  for (; n->Parent(); n = n->Parent()) ++d;
  return d;
}

bool Under(const Node* n, const Node& root) { return n == &root || root.IsAncestorOf(n); }
}  // namespace

// Lifts the deeper node to the other's depth, then raises both until they share a parent, where
// sibling order decides. If the lifted node lands on the other one, that one is its ancestor and
// comes first. Nodes at depths 4 and 2, for example, need two lifts before they can be compared.
bool TreeOrderBefore(const Node* a, const Node* b) {
  if (a == b) return false;
  int da = Depth(a), db = Depth(b);
  // An ancestor comes before its descendants.
  while (da > db) {
    a = a->Parent();
    --da;
    if (a == b) return false;
  }
  while (db > da) {
    b = b->Parent();
    --db;
    if (a == b) return true;
  }
  while (a->Parent() != b->Parent()) {
    a = a->Parent();
    b = b->Parent();
  }
  return a->SiblingIndex() < b->SiblingIndex();
}

SceneRegistry& SceneRegistry::Get() {
  static SceneRegistry registry;
  return registry;
}

void SceneRegistry::LiveChanged(Component& c) {
  if (c.Ticks()) tickersDirty_ = true;
  uint32_t k = c.Kinds();
  if (k & Component::kCanvas) {
    Track(liveCanvases_, static_cast<Canvas*>(&c), c.IsLive());
    canvasesDirty_ = true;
  }
  if (k & Component::kLayoutGroup) {
    Track(liveLayouts_, static_cast<LayoutGroup*>(&c), c.IsLive());
    layoutsDirty_ = true;
    // Layout groups rebuild only when the epoch has moved, so a group going live has to move it
    // even if no rectangle changed.
    RectTransform::TouchLayout();
  }
  if (k & Component::kCanvasGroup) CanvasGroup::TouchInteract();
  if (k & Component::kBoxCollider) Track(boxes_, static_cast<BoxCollider2D*>(&c), c.IsLive());
}

void SceneRegistry::StructureChanged() {
  // Moving a node leaves the live lists' members alone but can change tree order, canvas nesting
  // and which root a node is under. Boxes are neither sorted nor filtered by root, so they need no
  // flag.
  tickersDirty_ = canvasesDirty_ = layoutsDirty_ = true;
}

void SceneRegistry::RebuildTickers(Node& root) {
  update_.clear();
  fixed_.clear();
  struct Walk {
    SceneRegistry& r;
    void operator()(Node& n) {
      ++r.work_.nodesWalked;
      // Returning here skips the whole subtree, so children of an inactive node are never visited.
      if (!n.ActiveSelf()) return;
      for (auto& c : n.Components()) {
        if (!c->Ticks() || !c->Enabled()) continue;
        // The token lets a holder of this list notice that a component was destroyed after the
        // list was built. A component with both tick bits goes into both lists.
        if (c->Ticks() & Component::kTickUpdate) r.update_.push_back({c.get(), c->LifeToken()});
        if (c->Ticks() & Component::kTickFixed) r.fixed_.push_back({c.get(), c->LifeToken()});
      }
      for (auto& ch : n.Children()) (*this)(*ch);
    }
  };
  Walk{*this}(root);
  tickRoot_ = &root;
  tickersDirty_ = false;
}

// The result refers to a member vector that the next rebuild clears and refills, so it must not be
// iterated across another call that may rebuild.
const std::vector<LiveRef>& SceneRegistry::Tickers(Node& root, uint8_t tick) {
  if (tickersDirty_ || tickRoot_ != &root) RebuildTickers(root);
  return tick == Component::kTickFixed ? fixed_ : update_;
}

const std::vector<Canvas*>& SceneRegistry::Canvases(Node& root) {
  if (!canvasesDirty_ && canvasRoot_ == &root) return canvases_;
  canvases_.clear();
  for (Canvas* c : liveCanvases_) {
    const Node* n = c->GetNode();
    if (!Under(n, root)) continue;
    // A canvas inside another draws as part of the outer one's tree.
    bool nested = false;
    // Any enabled canvas further up counts, not just the nearest; a disabled one does not, so a
    // canvas inside it is still listed by itself.
    for (const Node* p = n->Parent(); p && !nested; p = p->Parent())
      if (auto* outer = static_cast<Canvas*>(p->FirstOfKind(Component::kCanvas, false)); outer && outer->Enabled())
        nested = true;
    if (!nested) canvases_.push_back(c);
  }
  std::sort(canvases_.begin(), canvases_.end(), [](Canvas* a, Canvas* b) {
    if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
    return TreeOrderBefore(a->GetNode(), b->GetNode());
  });
  canvasRoot_ = &root;
  canvasesDirty_ = false;
  return canvases_;
}

const std::vector<LayoutGroup*>& SceneRegistry::Layouts(Node& root) {
  if (!layoutsDirty_ && layoutRoot_ == &root) return layouts_;
  layouts_.clear();
  for (LayoutGroup* g : liveLayouts_)
    if (Under(g->GetNode(), root)) layouts_.push_back(g);
  // Reverse tree order: every child group before the groups above it.
  std::sort(layouts_.begin(), layouts_.end(),
            [](LayoutGroup* a, LayoutGroup* b) { return TreeOrderBefore(b->GetNode(), a->GetNode()); });
  layoutRoot_ = &root;
  layoutsDirty_ = false;
  return layouts_;
}

}  // namespace eng
