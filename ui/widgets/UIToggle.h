#pragma once
// An on/off switch: a press flips it and raises OnClick with the new state; setting the state from
// code flips it and its pictures without raising anything.
#include <memory>
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Node.h"

namespace eng {
class Image;
class Texture;
}  // namespace eng

// A picture that follows a switch: the on picture when on, the off picture when off.
class UIToggleItem : public eng::Component {
 public:
  std::shared_ptr<eng::Texture> _offSpt, _onSpt;
  void Show(bool on);
};

class UIToggle : public eng::Component {
 public:
  eng::Callbacks<bool> OnClick;
  std::vector<UIToggleItem*> _toggleItems;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool value) { ChangeState(value); }
  // To a different state: flips it and the pictures, raises nothing.
  void ChangeState(bool value);
  // What a press does.
  void Press();

  void Awake() override;

 private:
  void ShowState();
  bool _isOn = false;
};
