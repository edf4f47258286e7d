#include "engine/Button.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"

namespace eng {

int Button::AddClickListener(std::function<void()> fn) {
  listeners_.push_back({nextId_, std::move(fn)});
  return nextId_++;
}

void Button::RemoveClickListener(int id) {
  std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void Button::RemoveAllListeners() { listeners_.clear(); }

bool Button::IsClickable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetNode());
}

bool Button::Click() {
  if (!IsClickable()) return false;
  auto token = LifeToken();
  auto copy = listeners_;  // a listener may add or remove listeners
  for (auto& l : copy) {
    if (token.expired()) break;
    l.second();
  }
  return true;
}

void Button::Awake() {
  if (!target_) target_ = GetComponent<Graphic>();
}

void Button::Update(float) { ApplyTint(); }

void Button::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Button::ApplyTint() {
  if (!target_) target_ = GetComponent<Graphic>();  // the graphic may be added after the button
  if (!target_) return;
  if (!IsClickable() && IsActiveAndEnabled()) target_->SetStateTint({0.78f, 0.78f, 0.78f, 0.5f});
  else if (pressed_) target_->SetStateTint({0.78f, 0.78f, 0.78f, 1.f});
  else target_->SetStateTint(Color::White());
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = IsClickable();
  ApplyTint();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnPointerCancel() {
  pressed_ = false;
  ApplyTint();
}

}  // namespace eng
