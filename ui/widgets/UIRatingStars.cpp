/*
 * Keeps a row of stars in step with its rating. A press toggles the star and passes its Id to the
 * row, whose SetValue, while enabled, sets each star again from that number and so overrides the
 * toggle. InitStars does its work once, from Start or from an earlier call that needs the stars.
 */
#include "ui/widgets/UIRatingStars.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"

void UIRatingStarItem::Awake() {
  if (!_btnTrigger) _btnTrigger = GetNode()->GetOrAddComponent<eng::Button>();
  if (!_objectOn) _objectOn = GetNode()->Find("On");
  if (!_objectOff) _objectOff = GetNode()->Find("Off");
  _btnTrigger->AddClickListener([this] { Press(); });
}

void UIRatingStarItem::Init(bool reset) {
  if (!reset) return;
  SetValue(false);
  if (auto* image = _btnTrigger ? _btnTrigger->GetComponent<eng::Image>() : nullptr) {
    image->SetColor({1.f, 1.f, 1.f, 0.f});
    image->SetRaycastTarget(true);
  }
}

void UIRatingStarItem::SetValue(bool on) {
  // Called only on a change and before _value is stored, so Value() still gives the old state
  // inside the callback.
  if (on != _value && OnValueChanged) OnValueChanged(on);
  _value = on;
  if (_objectOn) _objectOn->SetActive(on);
  if (_objectOff) _objectOff->SetActive(!on);
}

void UIRatingStarItem::Press() {
  SetValue(!_value);
  if (OnClickStar) OnClickStar(Id);
}

void UIRatingStars::InitStars() {
  if (inited_) return;
  inited_ = true;
  // Stars assigned beforehand are kept; otherwise the direct children are taken in child order.
  if (_stars.empty())
    for (auto& ch : GetNode()->Children())
      if (auto* star = ch->GetComponent<UIRatingStarItem>()) _stars.push_back(star);
  if (!_layout) _layout = GetComponent<eng::LayoutGroup>();
  for (auto* star : _stars) {
    star->Init(true);
    star->OnClickStar = [this](int id) { SetValue(id); };
  }
}

void UIRatingStars::Start() { InitStars(); }

void UIRatingStars::SetValue(int value) {
  if (!_enabled) return;
  InitStars();
  _value = value;
  if (OnValueChanged) OnValueChanged(value);
  // A rating of 3 lights the stars with Ids 1 to 3 and turns 4 and 5 off.
  for (auto* star : _stars) star->SetValue(value >= star->Id);
}

void UIRatingStars::ResetStarts() {
  InitStars();
  for (auto* star : _stars) star->SetValue(false);
}

void UIRatingStars::IsRTL(bool rtl) {
  _isRtl = rtl;
  InitStars();
  // The row is laid out in child order: reversing the stars' order puts the first on the right.
  for (size_t i = 0; i < _stars.size(); ++i)
    _stars[i]->GetNode()->SetSiblingIndex(rtl ? static_cast<int>(_stars.size() - 1 - i) : static_cast<int>(i));
}
