/*
 * Awake hooks up the button and gathers the items; after that, each change of _isOn goes through
 * ShowState, which repaints the items.
 */
#include "ui/widgets/UIToggle.h"

#include "engine/Button.h"
#include "engine/Image.h"

void UIToggleItem::Show(bool on) {
  if (auto* image = GetComponent<eng::Image>()) image->SetTexture(on ? _onSpt : _offSpt);
}

void UIToggle::Awake() {
  // The click sound comes from the buttons' common click hook.
  GetNode()->GetOrAddComponent<eng::Button>()->AddClickListener([this] { Press(); });
  // A list filled before Awake is kept; only an empty one is filled from the children.
  if (_toggleItems.empty()) GetNode()->GetComponentsInChildren<UIToggleItem>(_toggleItems, true);
  ShowState();
}

void UIToggle::ShowState() {
  for (auto* item : _toggleItems) item->Show(_isOn);
}

void UIToggle::ChangeState(bool value) {
  if (value == _isOn) return;
  _isOn = value;
  ShowState();
}

void UIToggle::Press() {
  _isOn = !_isOn;
  ShowState();
  OnClick.Notify(_isOn);
}
