#pragma once
// Tap receivers of board objects. A receiver forwards a press to its target (the tube).
#include "board/IObject.h"
#include "engine/Node.h"

class BaseClick : public eng::Component {
 public:
  virtual void Enable() {}
  virtual void Disable() {}
  virtual void OnUpdateSize(eng::Vec2 size) = 0;
  virtual void SetEnable(bool value) = 0;
  BaseClick* Inject(IOnClick* onClick) {
    _onClick = onClick;
    return this;
  }

 protected:
  IOnClick* _onClick = nullptr;
};
