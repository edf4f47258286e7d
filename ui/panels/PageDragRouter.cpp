#include "ui/panels/PageDragRouter.h"

#include <cmath>

#include "engine/ScrollArea.h"

bool PageDragRouter::ForPager(eng::Vec2 moved) {
  return std::fabs(moved.x) > SidewaysUnits && std::fabs(moved.y) < UpDownUnits;
}

void PageDragRouter::OnBeginDrag(const eng::PointerEvent& e) {
  _moved = {};
  _toPager = false;
  if (_list) _list->OnBeginDrag(e);
}

void PageDragRouter::OnDrag(const eng::PointerEvent& e) {
  _moved = _moved + e.canvasDelta;
  if (!_toPager && _pager && ForPager(_moved)) {
    // Handed over for the rest of the drag: the list stops where it is, the pager starts here.
    _toPager = true;
    if (_list) {
      _list->OnEndDrag(e);
      _list->StopMovement();
    }
    _pager->OnBeginDrag(e);
  }
  if (_toPager) _pager->OnDrag(e);
  else if (_list) _list->OnDrag(e);
}

void PageDragRouter::OnEndDrag(const eng::PointerEvent& e) {
  if (_toPager && _pager) _pager->OnEndDrag(e);
  else if (_list) _list->OnEndDrag(e);
  _toPager = false;
}
