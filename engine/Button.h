#pragma once
// A pressable UI control: click listeners, an interactable flag, and a darker tint while held or disabled.
// Presses reach it through a graphic that catches them on its node or below (an Image, even a fully
// transparent one); texts let presses through.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"

namespace eng {

class Graphic;
class Image;
class Texture;

class Button : public Component, public PointerHandler {
 public:
  int AddClickListener(std::function<void()> fn);
  void RemoveClickListener(int id);
  void RemoveAllListeners();
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) {
    interactable_ = v;
    ApplyTint();
  }
  // Interactable here and in every canvas group above, enabled, and active in the hierarchy.
  bool IsClickable() const;
  // Runs the click listeners as a real click would (script presses); false when not clickable.
  bool Click();
  // The graphic tinted by state (defaults to a Graphic on the same node).
  void SetTargetGraphic(Graphic* g) { target_ = g; }
  // The picture (a resource path) the target image shows while the button is held: its pressed art,
  // loaded at the first press so that building a screen does not decode pictures nobody may press.
  void SetPressedPicture(std::string path);
  bool IsPressed() const { return pressed_; }
  // Called once for every click of any button, before its own listeners (the click sound).
  static void SetClickHook(std::function<void()> hook);
  // The centre of its rectangle in screen pixels (false for a button outside any canvas).
  bool ScreenCenter(Vec2& out) const;
  // Clickable, and a tap on its centre would reach it (nothing covers it there).
  bool IsReachable() const;

  void Awake() override;
  void Update(float dt) override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;

  bool WantsPress() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerCancel() override;

 private:
  void SetPressed(bool pressed);  // the state and the look that shows it
  void FindTarget();              // the node's first graphic, unless one is set
  void ApplyTint();
  void ApplyPicture();  // the pressed art while held, the image's own picture otherwise
  Callbacks<> listeners_;
  bool interactable_ = true;
  bool pressed_ = false;
  Graphic* target_ = nullptr;
  Image* pictureTarget_ = nullptr;
  std::string pressedPath_;
  std::shared_ptr<Texture> pressedPicture_, normalPicture_;
  unsigned long long tintEpoch_ = ~0ull;  // the groups' state the tint was worked out for
};

}  // namespace eng
