/*
 * Remembers the picture's own size and position in Awake, then lets Update compare the screen with
 * the last one seen and apply the scale and position FitFor works out. Each fit starts from the
 * remembered values, so repeated changes do not add up.
 */
#include "ui/panels/ThemeBgMatch.h"

#include <cmath>

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

bool ThemeBgMatch::IsTablet(int width, int height, float dpi) {
  if (dpi <= 0.f) return false;
  // 1536 x 2048 gives a diagonal of 2560 pixels; at 264 dots per inch that is about 9.7 inches, a
  // tablet.
  const double diagonal = std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height);
  return diagonal / dpi >= TabletInches;
}

ThemeBgMatch::Fit ThemeBgMatch::FitFor(int width, int height, float dpi, bool portrait, float imageWidth,
                                       eng::Vec2 imageSize, eng::Vec2 anchored) {
  Fit fit{1.f, anchored};
  if (!portrait || imageWidth <= 0.f || !IsTablet(width, height, dpi)) return fit;
  const float r = static_cast<float>(width) / imageWidth;
  if (r <= 1.f) return fit;
  fit.scale = r;
  // For a 1536-pixel-wide screen and a 1080 x 1920 picture r is about 1.42: the height grows by
  // about 811 and y drops by about 253.
  fit.position = {anchored.x, anchored.y - (r * imageSize.y - imageSize.y) / 3.2f};
  return fit;
}

void ThemeBgMatch::Awake() {
  if (auto* rt = GetNode()->Rect()) {
    _size = rt->Size();
    _width = _size.x;
    _anchored = rt->AnchoredPosition();
  }
}

void ThemeBgMatch::Update(float /*dt*/) {
  const eng::Vec2 screen{static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height())};
  const bool portrait = screen.y >= screen.x;
  const float dx = screen.x - _screen.x, dy = screen.y - _screen.y;
  // _screen starts at -1, -1, so the first update gets past this check.
  if (dx * dx + dy * dy < 1e-10f && portrait == _portrait) return;
  _screen = screen;
  _portrait = portrait;
  const Fit fit = FitFor(eng::Screen::Width(), eng::Screen::Height(), DpiSource ? DpiSource() : 0.f, portrait, _width,
                         _size, _anchored);
  GetNode()->SetLocalScale({fit.scale, fit.scale, 1.f});
  if (auto* rt = GetNode()->Rect()) rt->SetAnchoredPosition(fit.position);
  EventMgr::Trigger(GEvent::GE_ChangeUIShow);
}
