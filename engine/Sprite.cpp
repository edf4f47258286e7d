#include "engine/Sprite.h"

#include "engine/Texture.h"

namespace eng {

RectF Sprite::Bounds() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

void Sprite::Draw(const DrawContext& ctx) {
  RectF r = Bounds();
  Color c = DrawColor();
  if (texture_) {
    if (flipX_) {
      // Mirror around the pivot by drawing through a negated x axis.
      Affine2 m = ctx.ToScreen() * Affine2{-1.f, 0.f, 0.f, 1.f, 0.f, 0.f};
      DrawContext mirrored(ctx.GetRenderer(), m, ctx.Alpha());
      mirrored.DrawTexture(*texture_, {-r.x - r.w, r.y, r.w, r.h}, c);
      return;
    }
    ctx.DrawTexture(*texture_, r, c);
    return;
  }
  ctx.DrawShape(style_, r, c);
}

}  // namespace eng
