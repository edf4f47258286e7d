#pragma once
// A picture in the world (tubes, balls): a texture or a built-in shape, with size, pivot and colour.
#include <memory>

#include "engine/Graphic.h"
#include "engine/render/DrawContext.h"

namespace eng {

class Texture;

class Sprite : public Graphic {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<Texture> tex) : texture_(std::move(tex)) {}

  void SetTexture(std::shared_ptr<Texture> tex) { Put(texture_, std::move(tex)); }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // Used when there is no texture; a Rect by default.
  void SetShape(ShapeStyle style) { Put(style_, style); }
  void SetShape(Shape shape, float cornerRadius = 0.f, bool shaded = false) { SetShape(ShapeStyle{shape, cornerRadius, shaded, 0.f}); }
  const ShapeStyle& GetShape() const { return style_; }
  // Drawn size in local units (world units for world sprites).
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 s) { Put(size_, s); }
  // Which point of the picture sits on the node's position: (0.5, 0.5) centre, (0.5, 0) bottom centre.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { Put(pivot_, p); }
  void SetFlipX(bool f) { Put(flipX_, f); }

  RectF Bounds() const override;
  void Draw(const DrawContext& ctx) override;

 private:
  std::shared_ptr<Texture> texture_;
  ShapeStyle style_{};
  Vec2 size_{1.f, 1.f};
  Vec2 pivot_{0.5f, 0.5f};
  bool flipX_ = false;
};

}  // namespace eng
