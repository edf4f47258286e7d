/*
 * Gives the node a box collider, created on first need, and passes its presses on to the injected
 * target.
 */
#include "board/BoxClick.h"

#include "engine/BoxCollider2D.h"
#include "engine/Input.h"

void BoxClick::Awake() { Box(); }

eng::BoxCollider2D* BoxClick::Box() {
  if (box_ == nullptr && GetNode() != nullptr) {
    box_ = GetNode()->GetOrAddComponent<eng::BoxCollider2D>();
    // Runs only when box_ is first set, so repeated calls to Box do not add a second listener.
    listener_ = box_->AddPressListener([this] { OnPress(); });
  }
  return box_;
}

void BoxClick::OnDestroy() {
  if (box_ != nullptr && listener_ != 0) box_->RemovePressListener(listener_);
  listener_ = 0;
}

void BoxClick::OnUpdateSize(eng::Vec2 size) {
  if (auto* b = Box()) {
    b->SetSize(size);
    b->SetOffset({0.f, size.y / 2.f});
  }
}

void BoxClick::SetEnable(bool value) {
  if (auto* b = Box()) b->SetEnabled(value);
}

void BoxClick::OnPress() {
  if (eng::Input::TouchCount() > 1) return;
  if (_onClick != nullptr) _onClick->OnClick();
}
