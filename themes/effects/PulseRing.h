#pragma once
// A ring (or disc, or picture) that grows from one size to another while it fades out, on the
// tween library: the flash of a level won, the aperture of a finished calendar day.
#include <string>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/render/DrawContext.h"

struct PulseStyle {
  float delay = 0.f;
  float duration = 0.6f;
  float fromScale = 0.3f, toScale = 2.f;
  float size = 1.f;  // world units (100 canvas units each on a canvas)
  eng::Vec2 aspect{1.f, 1.f};  // width and height relative to the size
  eng::ShapeStyle shape{eng::Shape::Ring, 0.f, false, 0.08f};
  std::string texture;
  eng::Color color = eng::Color::White();
  float spin = 0.f;  // degrees turned over the pulse
  int order = 29;
};

class PulseRing : public eng::Component {
 public:
  void Configure(const PulseStyle& style) { style_ = style; }
  float Duration() const { return style_.delay + style_.duration; }
  void Start() override;

 private:
  PulseStyle style_;
};
