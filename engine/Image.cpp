/*
 * Draws a picture, or a styled shape when there is no texture, into the node's rectangle. Draw()
 * first fits the rectangle to the picture's proportions if asked, then treats partial fills apart
 * from whole images.
 */
#include "engine/Image.h"

#include <algorithm>

#include "engine/Texture.h"

namespace eng {

void Image::SetNativeSize() {
  if (!texture_ || !GetNode()->Rect()) return;
  GetNode()->Rect()->SetSize({static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())});
}

RectF Image::DrawRect() const {
  RectF r = Bounds();
  // Zero heights are caught here because both are divisors below.
  if (!preserveAspect_ || !texture_ || texture_->Height() == 0 || r.h == 0.f) return r;
  float ta = static_cast<float>(texture_->Width()) / static_cast<float>(texture_->Height());
  float ra = r.w / r.h;
  if (ra > ta) {
    // The rectangle is too wide, so the picture is narrowed and centred: a square picture in 200
    // by 100 becomes 100 wide, moved right by 50.
    float w = r.h * ta;
    return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
  }
  float h = r.w / ta;
  return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

void Image::Draw(const DrawContext& ctx) {
  RectF r = DrawRect();
  Color c = DrawColor();
  if (c.a <= 0.f) return;
  if (type_ == ImageType::Filled) {
    if (fill_ <= 0.f) return;
    if (fillMethod_ == FillMethod::Radial360) {
      ctx.DrawRadial(texture_.get(), &style_, r, c, fill_, clockwise_, fillOrigin_);
      return;
    }
    // A cut of the rectangle and the matching cut of the picture.
    RectF part = r;
    float tw = texture_ ? static_cast<float>(texture_->Width()) : 0.f;
    float th = texture_ ? static_cast<float>(texture_->Height()) : 0.f;
    RectF src{0.f, 0.f, tw, th};
    if (fillMethod_ == FillMethod::Horizontal) {
      part.w = r.w * fill_;
      src.w = tw * fill_;
      if (fillOrigin_ == 1) {
        // Rectangle and picture are cut on the same side, so the picture is revealed and not
        // squeezed. A fill of 0.25 on a width of 200 shows the last 50 units.
        part.x = r.x + r.w - part.w;
        src.x = tw - src.w;
      }
    } else {
      // Local y points up but picture rows run down, so filling from the bottom moves the source
      // and filling from the top moves the rectangle.
      part.h = r.h * fill_;
      src.h = th * fill_;
      if (fillOrigin_ == 1) part.y = r.y + r.h - part.h;  // from the top
      else src.y = th - src.h;                            // from the bottom: the picture's lower part
    }
    if (texture_) {
      ctx.DrawTexture(*texture_, part, c, src);
    } else if (style_.shape == Shape::Rect || style_.shape == Shape::None) {
      if (gradient_) ctx.FillRect(part, c * top_, c * bottom_);
      else ctx.FillRect(part, c);
    } else {
      ctx.DrawShapeCut(style_, r, part, c);
    }
    return;
  }
  if (texture_) {
    // With all borders zero there is nothing to slice, and the picture is simply stretched.
    if (type_ == ImageType::Sliced && (border_[0] + border_[1] + border_[2] + border_[3]) > 0.f) {
      ctx.DrawSliced(*texture_, r, c, border_[0], border_[1], border_[2], border_[3], 1.f);
      return;
    }
    ctx.DrawTexture(*texture_, r, c);
    return;
  }
  if (gradient_ && (style_.shape == Shape::Rect || style_.shape == Shape::None)) {
    ctx.FillRect(r, c * top_, c * bottom_);
    return;
  }
  ctx.DrawShape(style_, r, c);
}

}  // namespace eng
