#include "ui/widgets/UIDragObject.h"

#include "engine/Button.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/tween/Target.h"

void UIDragObject::OnBeginDrag(const eng::PointerEvent&) {
  if (dragging_ || !DragTarget) return;
  dragging_ = true;
  start_ = DragTarget->Position();
  moved_ = {};
}

void UIDragObject::OnDrag(const eng::PointerEvent& e) {
  if (!dragging_ || !DragTarget) return;
  // The target keeps its offset from the finger: its start plus how far the finger went (the first
  // movement is measured from where the finger came down).
  moved_ += e.canvasDelta;
  DragTarget->SetPosition({start_.x + moved_.x, start_.y + moved_.y, DragTarget->Position().z});
  if (auto* b = GetComponent<eng::Button>()) b->SetInteractable(false);
}

void UIDragObject::OnEndDrag(const eng::PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  if (GetComponent<eng::Button>())
    eng::RoutineMgr::Get().Delay(
        0.1f,
        [this] {
          if (auto* b = GetComponent<eng::Button>()) b->SetInteractable(true);
        },
        eng::TargetOf(*this));
}
