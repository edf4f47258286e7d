#pragma once
// A horizontal scroll area of pages that snaps to one page: a quick flick turns one page, a slow
// release settles on the page nearest the centre once the glide has slowed down.
#include <functional>
#include <vector>

#include "engine/Callbacks.h"
#include "engine/ScrollArea.h"
#include "engine/tween/Tween.h"

class UIPageItem;

class UIPageView : public eng::ScrollArea {
 public:
  // Raised with the page index when a page is reached.
  eng::Callbacks<int> PageChanged;
  int PageIndex = 0;

  // Collects the pages under the content, wires their buttons and jumps to initIndex.
  void Init(int initIndex);
  // False for an index outside the pages; otherwise moves there (animated unless told not to).
  bool SetIndex(int index, bool animate = true, std::function<void()> callback = {}, float duration = 0.2f);
  bool NextPage();
  bool PreviousPage();
  bool CurrentPage();
  const std::vector<UIPageItem*>& Pages() const { return _childs; }
  // Horizontal scroll position of page i (0 first, 1 last).
  float PagePosition(int index) const;

  void OnBeginDrag(const eng::PointerEvent& e) override;
  void OnEndDrag(const eng::PointerEvent& e) override;
  void LateUpdate(float dt) override;

 private:
  void Select(int index);
  int NearestPage() const;
  std::vector<UIPageItem*> _childs;
  bool _isUnderInertia = false;
  bool inited_ = false;
  eng::Tween move_;
};
