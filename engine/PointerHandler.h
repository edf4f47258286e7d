#pragma once
// Components that react to pointers on UI (buttons, scroll areas) implement this. Presses go to the
// nearest handler above the top-most hit graphic that wants them; drags to the nearest that drags.
#include "engine/Math.h"

namespace eng {

struct PointerEvent {
  int pointer = 0;
  Vec2 screen{};       // pixels
  Vec2 canvas{};       // canvas units (y up)
  Vec2 canvasDelta{};  // movement since the last drag event (canvas units)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool WantsPress() const { return false; }
  virtual bool WantsDrag() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Up over the same handler that saw the down, with no drag in between.
  virtual void OnPointerClick(const PointerEvent&) {}
  // The press turned into a drag: the press target hears OnPointerCancel.
  virtual void OnPointerCancel() {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(Vec2 /*wheel*/) {}
};

}  // namespace eng
