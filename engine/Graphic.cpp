/*
 * Supplies default bounds: the node's rectangle, or a centred unit square.
 */
#include "engine/Graphic.h"

namespace eng {

RectF Graphic::Bounds() const {
  if (const RectTransform* r = GetNode() ? GetNode()->Rect() : nullptr) return r->LocalRect();
  return {-0.5f, -0.5f, 1.f, 1.f};
}

}  // namespace eng
