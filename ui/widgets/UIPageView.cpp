/*
 * Scrolls between pages and tracks the current one. Init comes first, as it collects the pages and
 * wires their buttons. Page turns go through SetIndex, which records the index at once and raises
 * PageChanged on arrival; a new turn or a drag stops the running move. After a release, OnEndDrag
 * either turns a page or leaves the glide for LateUpdate to settle.
 */
#include "ui/widgets/UIPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/tween/NodeTweens.h"
#include "ui/widgets/UIPageItem.h"

namespace {
constexpr float kFlickSpeed = 200.f;  // canvas units per second
}

float UIPageView::PagePosition(int index) const {
  int n = static_cast<int>(_childs.size());
  // Five pages lie at 0, 0.25, 0.5, 0.75 and 1; a single page gets 0 instead of a division by
  // zero.
  return n > 1 ? static_cast<float>(index) / static_cast<float>(n - 1) : 0.f;
}

void UIPageView::Init(int initIndex) {
  if (Content()) eng::LayoutGroup::RebuildAll(*Content());
  _childs.clear();
  if (Content()) Content()->GetComponentsInChildren<UIPageItem>(_childs, true);
  for (auto* item : _childs) item->UnSelect();
  for (size_t i = 0; i < _childs.size(); ++i) {
    auto* button = _childs[i]->GetComponent<eng::Button>();
    if (!button) continue;
    // Lets Init run again without a press being handled twice; click listeners added elsewhere go
    // too.
    button->RemoveAllListeners();
    int index = static_cast<int>(i);
    button->AddClickListener([this, index] {
      // PageIndex changes when a move starts, so pressing a page still being scrolled to already
      // counts as a press on the current one.
      if (index == PageIndex) {
        _childs[static_cast<size_t>(index)]->JoinClick();
        return;
      }
      SetIndex(index, true, [this, index] { Select(index); });
    });
  }
  if (initIndex >= 0 && initIndex < static_cast<int>(_childs.size())) _childs[static_cast<size_t>(initIndex)]->OnSelect();
  PageIndex = initIndex;
  SetNormalizedPosition({PagePosition(PageIndex), NormalizedPosition().y});
  PageChanged.Notify(PageIndex);
  inited_ = true;
}

void UIPageView::Select(int index) {
  for (size_t i = 0; i < _childs.size(); ++i) {
    if (static_cast<int>(i) == index) _childs[i]->OnSelect();
    else _childs[i]->UnSelect();
  }
}

bool UIPageView::SetIndex(int index, bool animate, std::function<void()> callback, float duration) {
  if (index < 0 || index > static_cast<int>(_childs.size()) - 1) return false;
  PageIndex = index;
  // Two moves at once would both set the scroll position.
  move_.Kill();
  float target = PagePosition(index);
  auto arrive = [this, callback] {
    PageChanged.Notify(PageIndex);
    if (callback) callback();
  };
  // Without animation, or within 0.001 of the target, the arrival is reported before SetIndex
  // returns.
  if (!animate || std::fabs(NormalizedPosition().x - target) < 0.001f) {
    SetNormalizedPosition({target, NormalizedPosition().y});
    arrive();
  } else {
    move_ = eng::Tweens::ScrollX(*this, target, duration).OnComplete(arrive);
  }
  return true;
}

bool UIPageView::NextPage() { return SetIndex(PageIndex + 1); }
// On the first page the index stays 0, so the call still scrolls back to it.
bool UIPageView::PreviousPage() { return SetIndex(std::max(0, PageIndex - 1)); }
bool UIPageView::CurrentPage() { return SetIndex(PageIndex); }

void UIPageView::OnBeginDrag(const eng::PointerEvent& e) {
  move_.Kill();
  _isUnderInertia = false;
  for (auto* item : _childs) item->UnSelect();
  ScrollArea::OnBeginDrag(e);
}

void UIPageView::OnEndDrag(const eng::PointerEvent& e) {
  ScrollArea::OnEndDrag(e);
  float vx = Velocity().x;
  // Content flicked to the left has negative speed and turns forward. StopMovement comes first, so
  // leftover speed does not work against the page move.
  if (vx < -kFlickSpeed) {
    StopMovement();
    NextPage();
  } else if (vx > kFlickSpeed) {
    StopMovement();
    PreviousPage();
  } else {
    _isUnderInertia = true;
  }
}

int UIPageView::NearestPage() const {
  // Centres are compared in world space because the pages sit under the content, not directly in
  // this node. At equal distance the earlier page wins.
  float centre = GetNode()->TransformPoint(GetNode()->Rect() ? GetNode()->Rect()->LocalRect().Center() : eng::Vec2{}).x;
  int best = 0;
  float bestDist = 0.f;
  for (size_t i = 0; i < _childs.size(); ++i) {
    eng::Node* n = _childs[i]->GetNode();
    float x = n->TransformPoint(n->Rect() ? n->Rect()->LocalRect().Center() : eng::Vec2{}).x;
    float d = std::fabs(x - centre);
    if (i == 0 || d < bestDist) best = static_cast<int>(i), bestDist = d;
  }
  return best;
}

void UIPageView::LateUpdate(float dt) {
  ScrollArea::LateUpdate(dt);
  // Both scroll positions stay within the pages.
  if (inited_) {
    eng::Vec2 p = NormalizedPosition();
    eng::Vec2 c{std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
    if (!(c == p)) SetNormalizedPosition(c);
  }
  // Waits until the glide falls below 200 units per second, then settles once, since the flag is
  // cleared here.
  if (!_isUnderInertia || std::fabs(Velocity().x) >= kFlickSpeed) return;
  _isUnderInertia = false;
  StopMovement();
  if (_childs.size() >= 2) {
    int page = NearestPage();
    SetIndex(page, true, [this, page] { Select(page); });
  }
}
