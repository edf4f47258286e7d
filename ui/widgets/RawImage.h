#pragma once
// A picture drawn through a texture rectangle in repeats of the texture: (0, 0, 1, 1) shows it once,
// a width of 3 repeats it three times across, an x of 0.5 starts half a repeat in. y counts up.
#include <memory>

#include "engine/Graphic.h"
#include "engine/RectTransform.h"

namespace eng {
class Texture;
}

class RawImage : public eng::Graphic {
 public:
  const std::shared_ptr<eng::Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<eng::Texture> t) { Put(texture_, std::move(t)); }
  eng::RectF UvRect() const { return uvRect_; }
  void SetUvRect(eng::RectF r);
  void Draw(const eng::DrawContext& ctx) override;

 private:
  std::shared_ptr<eng::Texture> texture_;
  eng::RectF uvRect_{0.f, 0.f, 1.f, 1.f};
};

// Tiles its raw picture at _originWidth x _originHeight screen pixels across the screen, starting below
// the top padding (the repeat pattern of a background).
class AutoResolution : public eng::Component {
 public:
  float _originWidth = 270.f, _originHeight = 270.f, _topPadding = 180.f;
  // The texture rectangle for a screen of that size.
  static eng::RectF UvFor(float screenW, float screenH, float originW, float originH, float topPadding);
  void Awake() override;
};

// Repeats its raw picture every _txWidth x _txHeight units over its rectangle less the paddings
// (left, right, top, bottom); refitted when the rectangle changes size.
class TiledImage : public eng::Component {
 public:
  float _txWidth = 1.f, _txHeight = 1.f;
  float _txPadding[4] = {0.f, 0.f, 0.f, 0.f};
  void LateUpdate(float dt) override;

 private:
  eng::Vec2 size_{-1.f, -1.f};
};
