#pragma once
// The UI root: one canvas over the world holding the four layer containers, drawn in layer order.
// Placed once; Instance() makes it when the scene has none. It also turns the device's back key
// into the panel manager's back handling.
#include "core/SingleMono.h"
#include "ui/EUIPanel.h"

namespace eng {
class Canvas;
}

class UIRoot : public SingleMono<UIRoot> {
 public:
  // The container of a layer; null for any other value.
  eng::Node* GetParent(EUILayer layer) const;
  eng::Canvas* GetCanvas() const { return canvas_; }

  void Awake() override;
  void Update(float dt) override;

 private:
  eng::Node* _normalLayer = nullptr;
  eng::Node* _popLayer = nullptr;
  eng::Node* _maskLayer = nullptr;
  eng::Node* _tipLayer = nullptr;
  eng::Canvas* canvas_ = nullptr;
};
