#include "sound/DefaultKeepWake.h"

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Screen.h"

void DefaultKeepWake::Start(int keepWakeTime, int intervalTime) {
  _keepWakeTime = keepWakeTime;
  _intervalTime = intervalTime;
}

void DefaultKeepWake::SetKeeping(bool keep) {
  _isKeeping = keep;
  eng::Screen::SetKeepAwake(keep);
}

void DefaultKeepWake::UpdateState() {
  const double dt = eng::Clock::Get().UnscaledDeltaTime();
  // A quick tap may start and end within one frame and never show in the count.
  if (eng::Input::TouchCount() > 0 || eng::Input::TouchBeganThisFrame()) _curKWT = 0.0;
  else _curKWT += dt;
  _curIT += dt;
  if (_curIT < _intervalTime) return;
  const bool keep = _curKWT < _keepWakeTime;
  if (keep != _isKeeping) SetKeeping(keep);
  _curIT = 0.0;
}

void DefaultKeepWake::Close() {
  _curKWT = 0.0;
  _curIT = 0.0;
  if (_isKeeping) SetKeeping(false);
}
