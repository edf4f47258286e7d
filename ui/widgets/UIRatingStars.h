#pragma once
// A row of stars for a rating: pressing star n sets the rating to n and lights stars 1 to n.
#include <functional>
#include <vector>

#include "engine/Node.h"

namespace eng {
class Button;
class LayoutGroup;
}  // namespace eng

class UIRatingStarItem : public eng::Component {
 public:
  eng::Button* _btnTrigger = nullptr;
  eng::Node* _objectOn = nullptr;
  eng::Node* _objectOff = nullptr;
  int Id = 1;
  std::function<void(int id)> OnClickStar;
  std::function<void(bool on)> OnValueChanged;

  // Off, with the trigger's picture see-through but still catching presses.
  void Init(bool reset);
  void SetValue(bool on);
  bool Value() const { return _value; }
  void Press();

  void Awake() override;

 private:
  bool _value = false;
};

class UIRatingStars : public eng::Component {
 public:
  eng::LayoutGroup* _layout = nullptr;
  std::vector<UIRatingStarItem*> _stars;
  std::function<void(int value)> OnValueChanged;

  // Ignored while disabled.
  void SetValue(int value);
  int Value() const { return _value; }
  // Every star off; the rating stays.
  void ResetStarts();
  void SetEnable(bool enabled) { _enabled = enabled; }
  // Right-to-left: the first star on the right.
  void IsRTL(bool rtl);

  void Start() override;

 private:
  void InitStars();
  int _value = 0;
  bool _isRtl = false;
  bool _enabled = true;
  bool inited_ = false;
};
