#pragma once
// A UI picture filling its node's rectangle: a texture, a built-in shape (rounded panels, dots) or a
// vertical gradient; simple, nine-sliced or filled (progress bars, radial timers).
#include <memory>

#include "engine/Graphic.h"
#include "engine/render/DrawContext.h"

namespace eng {

class Texture;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Color c) { color_ = c; }

  void SetTexture(std::shared_ptr<Texture> tex) { Put(texture_, std::move(tex)); }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // Drawn when there is no texture (a plain rectangle by default).
  void SetShape(ShapeStyle style) { Put(style_, style); }
  void SetShape(Shape shape, float cornerRadius = 0.f, bool shaded = false) { SetShape(ShapeStyle{shape, cornerRadius, shaded, 0.f}); }
  const ShapeStyle& GetShape() const { return style_; }
  // Top-to-bottom gradient multiplied by the colour (no texture, Rect shape only).
  void SetGradient(Color top, Color bottom) {
    Put(gradient_, true);
    Put(top_, top);
    Put(bottom_, bottom);
  }
  void ClearGradient() { Put(gradient_, false); }
  bool HasGradient() const { return gradient_; }

  ImageType Type() const { return type_; }
  void SetType(ImageType t) { Put(type_, t); }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { Put(fillMethod_, m); }
  float FillAmount() const { return fill_; }
  void SetFillAmount(float f) { Put(fill_, f < 0.f ? 0.f : (f > 1.f ? 1.f : f)); }
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { Put(fillOrigin_, o); }
  bool FillClockwise() const { return clockwise_; }
  void SetFillClockwise(bool c) { Put(clockwise_, c); }
  // Sliced borders in texture pixels: left, bottom, right, top.
  void SetSliceBorder(float l, float b, float r, float t) {
    Put(border_[0], l);
    Put(border_[1], b);
    Put(border_[2], r);
    Put(border_[3], t);
  }
  void SetPreserveAspect(bool p) { Put(preserveAspect_, p); }
  // Sets the rect size to the texture's size.
  void SetNativeSize();

  void Draw(const DrawContext& ctx) override;

 private:
  RectF DrawRect() const;
  std::shared_ptr<Texture> texture_;
  ShapeStyle style_{};
  bool gradient_ = false;
  Color top_ = Color::White(), bottom_ = Color::White();
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fill_ = 1.f;
  int fillOrigin_ = 0;
  bool clockwise_ = true;
  float border_[4]{};
  bool preserveAspect_ = false;
};

}  // namespace eng
