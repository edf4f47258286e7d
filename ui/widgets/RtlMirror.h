#pragma once
// Right-to-left screens: a row or list laid out for left-to-right readers, turned into its mirror
// image once, when its panel is made (the language does not change while the game runs).
#include "engine/Node.h"

namespace RtlMirror {

// Whether the player's language reads right to left.
bool Active();
// Mirrors node's children and everything under them across node's vertical middle: anchors, pivots
// and horizontal offsets, left and right text alignment, the order of rows and grids, and the side a
// horizontal bar fills from. Does nothing unless Active().
void Mirror(eng::Node* node);
// A horizontal offset placed by code inside a mirrored part: -x when Active(), else x.
float X(float x);

}  // namespace RtlMirror
