#pragma once
// A graphic that draws nothing but still catches presses over its rectangle (full-screen blockers).
#include "engine/Graphic.h"

class UIEmpty : public eng::Graphic {
 public:
  void Draw(const eng::DrawContext&) override {}
};
