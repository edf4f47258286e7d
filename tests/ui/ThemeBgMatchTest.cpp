// The game background's tablet fit: only tablets in portrait enlarge it, lowering it a little.
#include <gtest/gtest.h>

#include "ui/panels/ThemeBgMatch.h"

TEST(ThemeBgMatch, OnlyATabletInPortraitEnlargesTheBackground) {
  struct Case {
    int w, h;
    float dpi;
    bool portrait;
    float scale;
  } cases[] = {
      {1536, 2048, 264.f, true, 1536.f / 1080.f},  // a 9.7-inch tablet
      {2048, 1536, 264.f, false, 1.f},             // the same tablet on its side
      {1080, 1920, 400.f, true, 1.f},              // a 5.5-inch phone
      {1536, 2048, 0.f, true, 1.f},                // density unknown: a phone
      {1000, 1400, 200.f, true, 1.f},              // a tablet narrower than the picture
  };
  for (const auto& c : cases) {
    const auto fit = ThemeBgMatch::FitFor(c.w, c.h, c.dpi, c.portrait, 1080.f, {1080.f, 1920.f}, {0.f, 0.f});
    EXPECT_NEAR(fit.scale, c.scale, 1e-4f) << c.w << "x" << c.h << " @" << c.dpi;
  }
  const auto tablet = ThemeBgMatch::FitFor(1536, 2048, 264.f, true, 1080.f, {1080.f, 1920.f}, {0.f, 10.f});
  EXPECT_NEAR(tablet.scale, 1.422f, 0.001f);
  EXPECT_NEAR(tablet.position.y, 10.f - (tablet.scale * 1920.f - 1920.f) / 3.2f, 1e-3f);
}
