#pragma once
// The SVG reader behind SDL2_image takes plain numbers in a gradient's bounding-box coordinates
// (x2="1", the SVG default units) as user-space units, which flattens such a gradient to one colour.
// Pictures are handed to it with those numbers written as the percentages they mean.
#include <string>

namespace eng {

// The SVG text with every plain-number coordinate (x1 y1 x2 y2 cx cy fx fy r) of a gradient in
// bounding-box units written as a percentage; gradients in user-space units are left as they are.
std::string WithBoundingBoxGradientsAsPercentages(const std::string& svg);

}  // namespace eng
