/*
 * Sets up the graphic once in Start and leaves the animation to tweens that share one delay and
 * duration, so scale, fade and turn end together. There is no Update. Configure has to come before
 * Start, as later changes to the style are not read.
 */
#include "themes/effects/PulseRing.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/tween/NodeTweens.h"
#include "themes/effects/EffectGraphic.h"

void PulseRing::Start() {
  eng::Node* node = GetNode();
  const bool onCanvas = eng::Canvas::Of(node) != nullptr;
  const float unit = onCanvas ? EffectGraphic::kCanvasUnitsPerWorldUnit : 1.f;
  const float size = style_.size * unit;
  eng::ShapeStyle shape = style_.shape;
  // The stroke width is in world units like the size, so 0.08 becomes 8 on a canvas.
  shape.ringWidth *= unit;
  eng::Graphic* graphic = EffectGraphic::Add(*node, onCanvas, shape, EffectGraphic::Picture(style_.texture), style_.order);
  const eng::Vec2 wh{size * style_.aspect.x, size * style_.aspect.y};
  if (onCanvas) node->Rect()->SetSizeDelta(wh);
  else static_cast<eng::Sprite*>(graphic)->SetSize(wh);
  graphic->SetColor(style_.color);
  node->SetLocalScale({style_.fromScale, style_.fromScale, 1.f});
  eng::Tweens::Scale(*node, style_.toScale, style_.duration).SetDelay(style_.delay).SetEase(eng::Ease::OutCubic);
  eng::Tweens::Fade(*graphic, 0.f, style_.duration).SetDelay(style_.delay).SetEase(eng::Ease::InQuad);
  if (style_.spin != 0.f) eng::Tweens::Rotate(*node, style_.spin, style_.duration).SetDelay(style_.delay);
}
