#pragma once
// Lets the finger drag DragTarget around; the element's own button does not fire for a release that
// ends a drag (it is switched off during the drag and back on 0.1 s after it).
#include "engine/Node.h"
#include "engine/PointerHandler.h"

class UIDragObject : public eng::Component, public eng::PointerHandler {
 public:
  eng::Node* DragTarget = nullptr;

  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const eng::PointerEvent& e) override;
  void OnDrag(const eng::PointerEvent& e) override;
  void OnEndDrag(const eng::PointerEvent& e) override;
  bool IsDragging() const { return dragging_; }

 private:
  eng::Vec3 start_{};
  eng::Vec2 moved_{};
  bool dragging_ = false;
};
