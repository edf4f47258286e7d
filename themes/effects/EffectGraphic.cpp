/*
 * Builds either an Image or a Sprite for one effect part and returns it as a Graphic, so callers
 * can handle both alike.
 */
#include "themes/effects/EffectGraphic.h"

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

std::shared_ptr<eng::Texture> EffectGraphic::Picture(const std::string& path) {
  return path.empty() ? nullptr : eng::Resources::LoadTexture(path);
}

eng::Graphic* EffectGraphic::Add(eng::Node& node, bool onCanvas, const eng::ShapeStyle& shape,
                                 std::shared_ptr<eng::Texture> texture, int order) {
  // order has no effect on this branch; only the world sprite takes it.
  if (onCanvas) {
    node.AddRect();
    auto* img = node.AddComponent<eng::Image>();
    img->SetRaycastTarget(false);
    img->SetShape(shape);
    img->SetTexture(std::move(texture));
    return img;
  }
  auto* sprite = node.AddComponent<eng::Sprite>();
  sprite->SetShape(shape);
  sprite->SetTexture(std::move(texture));
  sprite->SetSortingOrder(order);
  return sprite;
}
