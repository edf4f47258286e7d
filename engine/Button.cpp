/*
 * Turns pointer events and script presses into clicks, and keeps the button's tint and picture in
 * step with its state. Pointer down, up, cancel and disabling all go through SetPressed, which
 * updates both looks together; the click arrives as a separate event and runs Click. Availability
 * also depends on the canvas groups above, whose shared epoch tells Update when to redo the tint.
 */
#include "engine/Button.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace eng {

namespace {
std::function<void()>& ClickHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void Button::SetClickHook(std::function<void()> hook) { ClickHook() = std::move(hook); }

int Button::AddClickListener(std::function<void()> fn) { return listeners_.Add(std::move(fn)); }

void Button::RemoveClickListener(int id) { listeners_.Remove(id); }

void Button::RemoveAllListeners() { listeners_.Clear(); }

bool Button::IsClickable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetNode());
}

bool Button::ScreenCenter(Vec2& out) const {
  const Node* n = GetNode();
  Canvas* canvas = Canvas::Of(n);
  if (!canvas || !n->Rect()) return false;
  out = canvas->CanvasToScreen(n->TransformPoint(n->Rect()->LocalRect().Center()));
  return true;
}

bool Button::IsReachable() const {
  Vec2 c;
  // The centre must be known before the engine can be asked what a press there would hit, so a
  // button outside a canvas is not reachable.
  return IsClickable() && ScreenCenter(c) && Engine::Get().PressTargetAt(c) == this;
}

bool Button::Click() {
  if (!IsClickable()) return false;
  auto token = LifeToken();
  if (auto& hook = ClickHook()) hook();
  // The hook may have destroyed the button, so no member is touched past here; the click still
  // counts.
  if (token.expired()) return true;
  listeners_.NotifyWhile([&token] { return !token.expired(); });  // a listener may destroy the button
  return true;
}

void Button::Awake() { FindTarget(); }

void Button::FindTarget() {
  if (!target_ && GetNode()) target_ = static_cast<Graphic*>(GetNode()->FirstOfKind(kGraphic, false));
}

void Button::Update(float) {
  // The look changes with the press and the flags (handled where they change) and with the groups
  // above: redone only when one of those may have moved.
  if (tintEpoch_ != CanvasGroup::InteractEpoch()) ApplyTint();
}

void Button::SetPressedPicture(std::string path) {
  pressedPath_ = std::move(path);
  pressedPicture_.reset();
  FindTarget();
  pictureTarget_ = dynamic_cast<Image*>(target_);
}

void Button::ApplyPicture() {
  if (!pictureTarget_ || pressedPath_.empty()) return;
  if (pressed_ && !pressedPicture_) pressedPicture_ = Resources::LoadTexture(pressedPath_);
  if (!pressedPicture_) return;
  // Comparing with what the image shows now keeps a picture set by other code during the press
  // from being overwritten on release, and keeps a repeated press from saving the pressed art as
  // the normal one.
  bool showsPressed = pictureTarget_->GetTexture() == pressedPicture_;
  if (pressed_ && !showsPressed) {
    normalPicture_ = pictureTarget_->GetTexture();
    pictureTarget_->SetTexture(pressedPicture_);
  } else if (!pressed_ && showsPressed) {
    pictureTarget_->SetTexture(normalPicture_);
  }
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed;
  ApplyTint();
  ApplyPicture();
}

void Button::OnDisable() { SetPressed(false); }

void Button::ApplyTint() {
  if (!GetNode()) return;
  // Recorded before the target check, so a button without a graphic does not retry every frame.
  tintEpoch_ = CanvasGroup::InteractEpoch();
  FindTarget();  // the graphic may be added after the button
  if (!target_) return;
  // Tested before pressed_, so the half-transparent look wins over the held one.
  if (!IsClickable() && IsActiveAndEnabled()) target_->SetStateTint({0.78f, 0.78f, 0.78f, 0.5f});
  else if (pressed_) target_->SetStateTint({0.78f, 0.78f, 0.78f, 1.f});
  else target_->SetStateTint(Color::White());
}

void Button::OnPointerDown(const PointerEvent&) { SetPressed(IsClickable()); }

void Button::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnPointerCancel() { SetPressed(false); }

}  // namespace eng
