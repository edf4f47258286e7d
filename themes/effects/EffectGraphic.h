#pragma once
// The picture of one effect part: an Image on a canvas, a Sprite in the world. Effect styles are
// written in world units; a canvas has 100 of its units to one.
#include <memory>
#include <string>

#include "engine/Graphic.h"
#include "engine/Node.h"
#include "engine/render/DrawContext.h"

namespace eng {
class Texture;
}

class EffectGraphic {
 public:
  static constexpr float kCanvasUnitsPerWorldUnit = 100.f;

  // The picture at `path`; none for an empty path (the shape is drawn instead).
  static std::shared_ptr<eng::Texture> Picture(const std::string& path);
  // Adds the graphic to `node`. On a canvas the node gets its rectangle and the graphic lets presses
  // through; in the world the graphic is drawn at `order`.
  static eng::Graphic* Add(eng::Node& node, bool onCanvas, const eng::ShapeStyle& shape,
                           std::shared_ptr<eng::Texture> texture, int order);
};
