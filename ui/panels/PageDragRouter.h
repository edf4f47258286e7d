#pragma once
// Sits on a theme list's content and decides where a drag goes: one that has moved more than 80
// units sideways while staying within 100 units up or down is handed to the pager (which turns
// the page), any other drag scrolls the list.
#include "engine/Node.h"
#include "engine/PointerHandler.h"

namespace eng {
class ScrollArea;
}

class PageDragRouter : public eng::Component, public eng::PointerHandler {
 public:
  static constexpr float SidewaysUnits = 80.f;
  static constexpr float UpDownUnits = 100.f;

  void Init(eng::ScrollArea* list, eng::ScrollArea* pager) {
    _list = list;
    _pager = pager;
  }
  // Whether a drag that moved by `moved` from its start belongs to the pager.
  static bool ForPager(eng::Vec2 moved);

  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const eng::PointerEvent& e) override;
  void OnDrag(const eng::PointerEvent& e) override;
  void OnEndDrag(const eng::PointerEvent& e) override;

 private:
  eng::ScrollArea* _list = nullptr;
  eng::ScrollArea* _pager = nullptr;
  eng::Vec2 _moved{};
  bool _toPager = false;
};
