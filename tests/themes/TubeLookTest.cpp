// Every tube look draws its outline inside the tube's width, of one thickness all round the caps.
#include <cmath>

#include "ThemesFixture.h"
#include "board/PoolMgr.h"
#include "board/TubeData.h"
#include "engine/Sprite.h"
#include "engine/render/Shapes.h"

namespace {

class TubeLook : public ThemesFixture {};

// Opaque pixels from (x, y) stepping by (dx, dy) until the first clear one.
int OpaqueRun(const std::vector<uint8_t>& px, int w, int x, int y, int dx, int dy) {
  int n = 0;
  // Four bytes a pixel with alpha last; above 127 means at least half opaque, so a faint smoothed
  // edge pixel ends the run.
  while (x >= 0 && y >= 0 && x < w && px[(static_cast<size_t>(y) * w + x) * 4 + 3] > 127) {
    ++n;
    x += dx;
    y += dy;
  }
  return n;
}

TEST_F(TubeLook, TheOutlineKeepsItsWidthRoundTheCapsAndStaysInsideTheTube) {
  // At this scale the 1 by 4.5 tube is drawn as a picture of 100 by 450 pixels.
  constexpr float kPxPerUnit = 100.f;
  const eng::Vec2 size{1.f, 4.5f};
  TubeData* tube = PoolMgr::Instance().GetObject<TubeData>(&eng::Engine::Get().Root());
  for (const auto& conduit : ThemeConfig::Instance().conduits) {
    SCOPED_TRACE(conduit.id);
    const SkinTemplate look = conduit.Look();
    // The sprite holds a pointer to `look`, which therefore has to outlive the calls that use it.
    const SkinSprite sprite{look.color, &look};
    tube->SetSprite(&sprite);
    tube->SetSize(size);
    const eng::Sprite* rim = tube->SceneObject()->Find("Rim")->GetComponent<eng::Sprite>();
    EXPECT_EQ(rim->Size().x, size.x) << "the outline is as wide as the tube, not wider";
    EXPECT_EQ(rim->Size().y, size.y);

    eng::ShapeStyle px = rim->GetShape();
    // The shape's lengths are in world units, so they need the same scale as the picture.
    px.cornerRadius *= kPxPerUnit;
    px.ringWidth *= kPxPerUnit;
    const int w = static_cast<int>(size.x * kPxPerUnit), h = static_cast<int>(size.y * kPxPerUnit);
    const auto pixels = eng::shapes::Render(px, w, h);
    // Each run starts on the picture's outermost pixel, so an outline set back from the edge would
    // measure 0 there.
    const int side = OpaqueRun(pixels, w, 0, h / 2, 1, 0);
    const int top = OpaqueRun(pixels, w, w / 2, 0, 0, 1);
    const int bottom = OpaqueRun(pixels, w, w / 2, h - 1, 0, -1);
    EXPECT_NEAR(top, side, 1) << "the outline thins or thickens at the top";
    EXPECT_NEAR(bottom, side, 1);
    EXPECT_NEAR(side, look.outlineWidth * kPxPerUnit, 1.5);
    EXPECT_LT(side, w / 2) << "a hollow outline, not a filled body";
    // Alpha of the top left corner pixel. A nearly square cap may rightly cover it, so small radii
    // are left out.
    if (px.cornerRadius > 4.f) {
      EXPECT_EQ(pixels[3], 0) << "the cap is rounded inside the picture, not cut by it";
    }
  }
}

}  // namespace
