#pragma once
// Pixels of the built-in shapes: smooth-edged (coverage from a signed distance), straight alpha.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawContext.h"

namespace eng::shapes {

// RGBA bytes, w*h*4. Shaded shapes darken towards their lower edge so that the tint reads as a volume.
std::vector<uint8_t> Render(const ShapeStyle& style, int w, int h);
// A soft white gloss in the upper-left part of the shape.
std::vector<uint8_t> Highlight(const ShapeStyle& style, int w, int h);
// The same pixels written into rows of `pitch` bytes (every byte of the w*4 of each row is set).
void RenderInto(const ShapeStyle& style, int w, int h, uint8_t* rgba, size_t pitch);
void HighlightInto(const ShapeStyle& style, int w, int h, uint8_t* rgba, size_t pitch);

}  // namespace eng::shapes
