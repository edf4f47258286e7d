#pragma once
// Base of everything that draws: a colour and a hook the renderer calls. Graphics on a canvas are
// drawn in hierarchy order over their node's rectangle; world graphics by sorting layer and order.
// Every setter of what a graphic shows touches the DrawEpoch when it changes the value.
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace eng {

class DrawContext;

class Graphic : public Component {
 public:
  Graphic() { AddKind(kGraphic); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { Put(color_, c); }
  // Whether a press on it is caught (UI); graphics that only decorate can let presses through.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  // World ordering: higher layer, then higher order, draw later (on top).
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { Put(sortingLayer_, layer); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { Put(sortingOrder_, order); }

  // Multiplied into the colour when drawn; buttons use it for their pressed and disabled looks.
  Color StateTint() const { return stateTint_; }
  void SetStateTint(Color c) { Put(stateTint_, c); }
  Color DrawColor() const {
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b, color_.a * stateTint_.a};
  }

  // The local rectangle it covers (its node's rect for UI graphics).
  virtual RectF Bounds() const;
  virtual void Draw(const DrawContext& ctx) = 0;
  // A local-space point inside what it shows (for presses).
  virtual bool HitTest(Vec2 local) const { return Bounds().Contains(local); }

 protected:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
  bool raycastTarget_ = true;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace eng
