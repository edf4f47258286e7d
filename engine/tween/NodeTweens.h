#pragma once
// Shortcuts for tweening scene nodes and their components. Each tween is bound to what it
// animates: a node's transform tweens to the node, colour and fade tweens to the graphic or
// canvas group, so TweenMgr::KillTarget(&node) stops a ball's flight without touching the fade
// of its cover sprite, and KillTarget(&sprite) the other way round. A tween whose node or
// component is destroyed is dropped silently.
//
// Rotations are in degrees and never wrapped: rotating to -2160 turns six times.
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/tween/Tweens.h"

namespace eng {

class Graphic;
class CanvasGroup;
class Image;
class ScrollArea;

namespace Tweens {

// World position.
Tween Move(Node& node, Vec3 to, float duration);
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween MoveZ(Node& node, float to, float duration);
// Local position (for UI nodes this moves the anchored position).
Tween LocalMove(Node& node, Vec3 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween LocalMoveZ(Node& node, float to, float duration);
// Anchored position of a UI node; a quiet handle when the node has no rectangle.
Tween AnchorPos(Node& node, Vec2 to, float duration);
Tween AnchorPosX(Node& node, float to, float duration);
Tween AnchorPosY(Node& node, float to, float duration);
// Size delta of a UI node; a quiet handle when the node has no rectangle.
Tween SizeDelta(Node& node, Vec2 to, float duration);

Tween Scale(Node& node, Vec3 to, float duration);
Tween Scale(Node& node, float uniform, float duration);  // z stays as it is
Tween ScaleX(Node& node, float to, float duration);
Tween ScaleY(Node& node, float to, float duration);
// Local rotation about z to an absolute angle in degrees.
Tween Rotate(Node& node, float degrees, float duration);

Tween Color(Graphic& graphic, eng::Color to, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fill(Image& image, float amount, float duration);
// Scroll position, 0..1 on each axis (x 0 = left, y 1 = top).
Tween Scroll(ScrollArea& area, Vec2 normalized, float duration);
Tween ScrollX(ScrollArea& area, float normalized, float duration);

// Punches around the current value (see Tweens::Punch): local position, scale, rotation.
Tween PunchPosition(Node& node, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchScale(Node& node, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchRotation(Node& node, float degrees, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchAnchorPos(Node& node, Vec2 strength, float duration, int vibrato = 10, float elasticity = 1.f);

}  // namespace Tweens
}  // namespace eng
