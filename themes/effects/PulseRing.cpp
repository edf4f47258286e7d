#include "themes/effects/PulseRing.h"

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/tween/NodeTweens.h"

void PulseRing::Start() {
  eng::Node* node = GetNode();
  const bool onCanvas = eng::Canvas::Of(node) != nullptr;
  const float size = style_.size * (onCanvas ? 100.f : 1.f);
  auto tex = style_.texture.empty() ? nullptr : eng::Resources::LoadTexture(style_.texture);
  eng::Graphic* graphic = nullptr;
  eng::ShapeStyle shape = style_.shape;
  shape.ringWidth *= onCanvas ? 100.f : 1.f;
  if (onCanvas) {
    node->AddRect();
    auto* img = node->AddComponent<eng::Image>();
    node->Rect()->SetSizeDelta({size * style_.aspect.x, size * style_.aspect.y});
    img->SetShape(shape);
    img->SetTexture(tex);
    img->SetRaycastTarget(false);
    graphic = img;
  } else {
    auto* sprite = node->AddComponent<eng::Sprite>();
    sprite->SetSize({size * style_.aspect.x, size * style_.aspect.y});
    sprite->SetShape(shape);
    sprite->SetTexture(tex);
    sprite->SetSortingOrder(style_.order);
    graphic = sprite;
  }
  graphic->SetColor(style_.color);
  node->SetLocalScale({style_.fromScale, style_.fromScale, 1.f});
  eng::Tweens::Scale(*node, style_.toScale, style_.duration).SetDelay(style_.delay).SetEase(eng::Ease::OutCubic);
  eng::Tweens::Fade(*graphic, 0.f, style_.duration).SetDelay(style_.delay).SetEase(eng::Ease::InQuad);
  if (style_.spin != 0.f) eng::Tweens::Rotate(*node, style_.spin, style_.duration).SetDelay(style_.delay);
}
