#pragma once
// What the screen shows, as rectangles: every visible button, text and picture, top-most first, with
// the facts a layout check needs (where a text's glyphs land and at what pixel size, whether a picture
// has a texture). It walks the scene the way drawing does, so what it lists is what a frame draws.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace eng {

class Node;

struct ScreenRect {
  float x = 0.f, y = 0.f, w = 0.f, h = 0.f;  // pixels, top-left corner, y down
};

struct LayoutItem {
  enum class Kind { Button, Text, Image };
  Node* node = nullptr;
  Kind kind = Kind::Image;
  ScreenRect rect;       // the node's rectangle (a world picture's drawn bounds)
  bool clipped = false;  // inside a scroll area: only `clip` of the screen shows it
  ScreenRect clip;
  bool world = false;    // drawn by the camera, not on a canvas
  bool rotated = false;  // turned: `rect` is the box around it
  // Texts: the string, the glyphs' pixel size, where the glyphs land, whether they stay in `rect`.
  std::string text;
  int glyphPx = 0;
  ScreenRect ink;
  bool fits = true;
  // Pictures (and the picture of a button's own node): drawn from a texture, or else a built-in shape.
  bool hasImage = false;
  bool picture = false;
  std::string shape;  // for a picture without texture: rect, rounded, circle, ring, gradient
  bool shaded = false;
  Color color{};      // the drawn colour, inherited opacity included
};

class LayoutProbe {
 public:
  // Everything on screen under root, top-most first.
  static std::vector<LayoutItem> Collect(Node& root);
  static const char* KindName(LayoutItem::Kind k);
};

}  // namespace eng
