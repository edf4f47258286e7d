#pragma once
// What a drawable needs to put itself on screen: a mapping from its node's space to pixels,
// the inherited opacity, the clip rectangle, and drawing primitives. Hides SDL from drawables.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"

struct SDL_Renderer;

namespace eng {

class Texture;
class Renderer;

// Built-in shapes drawn from textures generated at the exact pixel size (smooth edges), cached by size.
enum class Shape { None, Rect, RoundedRect, Circle, Ring };

struct ShapeStyle {
  Shape shape = Shape::Rect;
  float cornerRadius = 0.f;  // same units as the drawn size (RoundedRect)
  bool shaded = false;       // soft highlight and shadow for a rounder look (Circle, RoundedRect)
  float ringWidth = 0.f;     // Ring thickness, same units as the size; on a RoundedRect: a hollow outline
  bool operator==(const ShapeStyle&) const = default;
};

class DrawContext {
 public:
  DrawContext(Renderer& r, const Affine2& toScreen, float alpha) : renderer_(r), toScreen_(toScreen), alpha_(alpha) {}
  Renderer& GetRenderer() const { return renderer_; }
  // Maps the node's local space (y up) to screen pixels (y down).
  const Affine2& ToScreen() const { return toScreen_; }
  // Opacity inherited from canvas groups.
  float Alpha() const { return alpha_; }
  // Screen pixels per local unit (average of the axes).
  float PixelScale() const;
  // Whether any of a local rectangle lands on the target inside the clip: pictures for what lies wholly
  // outside (panels waiting off-screen, rows scrolled away) are not made.
  bool Visible(RectF local) const;

  // Draw a picture (sub-rectangle src in texture pixels, full when w = 0) over a local-space rectangle.
  void DrawTexture(Texture& tex, RectF local, Color tint, RectF src = {}) const;
  // A solid or vertically graded rectangle.
  void FillRect(RectF local, Color top, Color bottom) const;
  void FillRect(RectF local, Color c) const { FillRect(local, c, c); }
  // A built-in shape filling the local rectangle.
  void DrawShape(const ShapeStyle& style, RectF local, Color tint) const;
  // The part of a shape (filling whole) that lies inside part: progress bars with round ends.
  void DrawShapeCut(const ShapeStyle& style, RectF whole, RectF part, Color tint) const;
  // A picture cut as a pie (fraction 0..1 of a full turn from the top, clockwise or not).
  void DrawRadial(Texture* tex, const ShapeStyle* style, RectF local, Color tint, float fraction,
                  bool clockwise, int origin) const;
  // Nine-slice: borders in texture pixels (left, bottom, right, top) keep their size.
  void DrawSliced(Texture& tex, RectF local, Color tint, float left, float bottom, float right, float top,
                  float borderScale) const;

 private:
  // bakeTint: pictures the renderer has just made for this draw take their tint at once.
  void Blit(Texture& tex, RectF local, Color tint, RectF src, bool bakeTint) const;
  // A software fill's vertical gradient, w×h screen pixels, drawn as narrow pictures side by side;
  // false when it cannot be drawn so and needs the picture of its whole size.
  bool GradientStrips(RectF local, Color top, Color bottom, int w, int h) const;

  Renderer& renderer_;
  Affine2 toScreen_;
  float alpha_;
};

}  // namespace eng
