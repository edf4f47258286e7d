/*
 * Draws a texture as repeats cut to a texture rectangle, and works out that rectangle for tiled
 * backgrounds. AutoResolution sets it once in Awake from the screen size, TiledImage again
 * whenever its node's size changes. Both go through SetUvRect on the RawImage of their own node,
 * and Draw reads the stored value.
 */
#include "ui/widgets/RawImage.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/render/DrawContext.h"

void RawImage::SetUvRect(eng::RectF r) {
  if (r.x == uvRect_.x && r.y == uvRect_.y && r.w == uvRect_.w && r.h == uvRect_.h) return;
  uvRect_ = r;
  Shown();
}

void RawImage::Draw(const eng::DrawContext& ctx) {
  const std::shared_ptr<eng::Texture>& texture = texture_;
  const eng::RectF uvRect = uvRect_;
  if (!texture || uvRect.w <= 0.f || uvRect.h <= 0.f) return;
  eng::RectF r = Bounds();
  const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  // Walk the repeats the texture rectangle covers; each shows the part of the picture inside it.
  const float u1 = uvRect.x + uvRect.w, v1 = uvRect.y + uvRect.h;
  // With x 0.5 and width 1, u = 0 fills the left half with the picture's right half, and u = 1 the
  // rest with its left half.
  for (float v = std::floor(uvRect.y); v < v1; v += 1.f) {
    float a = std::max(v, uvRect.y), b = std::min(v + 1.f, v1);
    if (b <= a) continue;
    for (float u = std::floor(uvRect.x); u < u1; u += 1.f) {
      float c = std::max(u, uvRect.x), d = std::min(u + 1.f, u1);
      if (d <= c) continue;
      eng::RectF local{r.x + (c - uvRect.x) / uvRect.w * r.w, r.y + (a - uvRect.y) / uvRect.h * r.h,
                       (d - c) / uvRect.w * r.w, (b - a) / uvRect.h * r.h};
      // Texture rows run downwards, repeats upwards.
      eng::RectF src{(c - u) * tw, (1.f - (b - v)) * th, (d - c) * tw, (b - a) * th};
      ctx.DrawTexture(*texture, local, DrawColor(), src);
    }
  }
}

eng::RectF AutoResolution::UvFor(float w, float h, float ow, float oh, float top) {
  // y plus height comes out whole, so the top edge ends on a full tile: 1740 / 270 is 6.44, y is
  // 0.56, the sum 7.
  return {std::fmod(w, ow) / ow, 1.f - std::fmod(h - top, oh) / oh, w / ow, (h - top) / oh};
}

void AutoResolution::Awake() {
  auto& e = eng::Engine::Get();
  if (auto* raw = GetComponent<RawImage>())
    raw->SetUvRect(UvFor(static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight()), _originWidth,
                         _originHeight, _topPadding));
}

void TiledImage::LateUpdate(float) {
  eng::RectTransform* rect = GetNode()->Rect();
  auto* raw = GetComponent<RawImage>();
  if (!rect || !raw || _txWidth <= 0.f || _txHeight <= 0.f) return;
  eng::Vec2 s = rect->Size();
  // Only a new size refits; changing the tile size or paddings alone does not.
  if (s == size_) return;
  size_ = s;
  float w = s.x - _txPadding[0] - _txPadding[1];
  float h = s.y - _txPadding[2] - _txPadding[3];
  // Paddings larger than the node give 0, which Draw skips.
  raw->SetUvRect({0.f, 0.f, std::max(0.f, w / _txWidth), std::max(0.f, h / _txHeight)});
}
