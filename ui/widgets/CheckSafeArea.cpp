/*
 * Polls the screen on each update and, when its size or safe area differs from the last one
 * applied, turns the safe area into anchor fractions of the screen.
 */
#include "ui/widgets/CheckSafeArea.h"

#include "engine/Screen.h"

void CheckSafeArea::AnchorsFor(eng::RectF safe, eng::Vec2 screen, eng::Vec2& min, eng::Vec2& max) {
  // Anchors count up from the bottom; the screen's safe area counts down from the top.
  float bottom = screen.y - (safe.y + safe.h);
  // On a screen 2000 high, a safe area at y 100 and 1800 high leaves 100 at the bottom, so the
  // anchors run from 0.05 to 0.95 vertically.
  min = {safe.x / screen.x, bottom / screen.y};
  max = {(safe.x + safe.w) / screen.x, (bottom + safe.h) / screen.y};
}

void CheckSafeArea::Apply(eng::RectF safe) {
  LastSafeArea = safe;
  eng::RectTransform* r = GetNode()->Rect();
  if (!r || _screenSize.x <= 0.f || _screenSize.y <= 0.f) return;
  eng::Vec2 min, max;
  AnchorsFor(safe, _screenSize, min, max);
  r->SetAnchors(min, max);
}

void CheckSafeArea::Update(float) {
  eng::RectF safe = eng::Screen::SafeArea();
  eng::Vec2 size{static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height())};
  eng::Vec2 d = size - _screenSize;
  bool sizeChanged = d.x * d.x + d.y * d.y > 1e-10f;
  bool safeChanged = safe.x != LastSafeArea.x || safe.y != LastSafeArea.y || safe.w != LastSafeArea.w ||
                     safe.h != LastSafeArea.h;
  if (Init && !sizeChanged && !safeChanged) return;
  Init = true;
  // Stored before Apply, which divides by it.
  _screenSize = size;
  Apply(safe);
}
