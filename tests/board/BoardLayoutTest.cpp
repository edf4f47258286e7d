// Where tubes stand and how large the view is, for the shapes of boards the game ships.
#include <gtest/gtest.h>

#include "board/BoardLayout.h"

namespace {

// Round values keep the expectations easy to work out by hand: the pitch is 1 + 0.5 = 1.5 and the
// top padding is 0.15 * 4 = 0.6.
SkinConfig TestSkin() {
  SkinConfig s;
  s.TubeWidth = 1.f;
  s.TubeSpace = 0.5f;
  s.TubeHeight = 4.f;
  s.AvgSpaceCount = 4;
  s.RowWrapCount = 5;
  s.TopPaddingPercent = 0.15f;
  return s;
}

constexpr float kTube = 4.05f;  // drawn height of a 4-slot tube in the test skin

TEST(BoardLayout, RowsSplitAfterRowWrapCountWithTheLargerHalfOnTop) {
  // Five tubes equal RowWrapCount and still fit one row; the sixth forces a split. An odd count
  // puts the extra tube on top, so 7 becomes 4 + 3.
  struct Case { int n, rows, upper; } cases[] = {{5, 1, 5}, {6, 2, 3}, {7, 2, 4}, {14, 2, 7}};
  const SkinConfig s = TestSkin();
  for (auto c : cases) {
    SCOPED_TRACE(c.n);
    auto p = BoardLayout::ComputeTubePos(c.n, s, kTube, 1.778f, false);
    ASSERT_EQ(static_cast<int>(p.positions.size()), c.n);
    EXPECT_EQ(p.rows, c.rows);
    const float topY = p.positions[0].y;
    int onTop = 0;
    for (auto& pos : p.positions) onTop += pos.y == topY ? 1 : 0;
    EXPECT_EQ(onTop, c.upper);
    if (c.rows == 1) {
      // y is the bottom of a tube, so a single row centred on 0 starts half a tube lower, at
      // -2.025.
      EXPECT_FLOAT_EQ(topY, -0.5f * kTube);
    }
    if (c.rows == 2) {
      EXPECT_FLOAT_EQ(topY, 1.f);
      // The lower row sits one padding and one tube below the upper: 1 - (0.6 + 4.05) = -3.65.
      EXPECT_FLOAT_EQ(p.positions.back().y, 1.f - (0.15f * 4.f + kTube));
    }
  }
}

TEST(BoardLayout, TwoRowsStartAtZeroInTheVariantBuild) {
  auto p = BoardLayout::ComputeTubePos(6, TestSkin(), kTube, 1.778f, true);
  EXPECT_FLOAT_EQ(p.positions[0].y, 0.f);
  EXPECT_FLOAT_EQ(p.positions[5].y, -(0.15f * 4.f + kTube));
}

// The row is 6.5 wide and the tubes take 2 of it, which leaves 4.5 for three gaps of 1.5. The
// centres are therefore at -1.25 and 1.25.
TEST(BoardLayout, TwoTubesShareTheWidthOfFourWithThreeEqualGaps) {
  const SkinConfig s = TestSkin();
  auto row = BoardLayout::TubeLayout(2, 0.f, s);
  ASSERT_EQ(row.size(), 2u);
  const float width = 0.5f + 1.5f * 4;  // a row of four tubes
  // x is the centre of a tube, so half its width of 1 is taken off to reach its left edge.
  const float left = row[0].x - 0.5f - (-width / 2);
  const float between = (row[1].x - 0.5f) - (row[0].x + 0.5f);
  const float right = width / 2 - (row[1].x + 0.5f);
  EXPECT_FLOAT_EQ(left, between);
  EXPECT_FLOAT_EQ(right, between);
  EXPECT_FLOAT_EQ(row[0].x, -row[1].x);
}

TEST(BoardLayout, FullRowsUseThePitchAndAreCentred) {
  auto row = BoardLayout::TubeLayout(5, 0.f, TestSkin());
  ASSERT_EQ(row.size(), 5u);
  for (size_t k = 1; k < row.size(); ++k) EXPECT_FLOAT_EQ(row[k].x - row[k - 1].x, 1.5f);
  EXPECT_NEAR(row[2].x, 0.f, 1e-6f);
}

TEST(BoardLayout, CameraFitsTheRowWidthOnPhonesAndUsesTheWideRuleOnTablets) {
  const SkinConfig s = TestSkin();
  // 1080 x 1920: w = 0.5 + 1.5 * 5 = 8, half-height = aspect * w / 2.
  auto phone = BoardLayout::ScreenInfo(s, 5, 1, kTube, BoardLayout::Aspect(1080, 1920), false);
  // The width asks for 1.778 * 8 / 2 = 7.11, more than the 3.42 that the height of one row needs,
  // so the final size stays at the camera size.
  EXPECT_NEAR(phone.cameraSize, 7.11f, 0.01f);
  EXPECT_FLOAT_EQ(phone.orthographicSize, phone.cameraSize);
  // 1536 x 2048 (aspect 1.333): w = 0.5 + TubeHeight * floor(5 / 2).
  const float tablet = BoardLayout::Aspect(1536, 2048);
  auto t = BoardLayout::ScreenInfo(s, 5, 1, kTube, tablet, false);
  // floor(5 / 2) = 2 makes w = 0.5 + 4 * 2 = 8.5, and 1.333 * 8.5 / 2 gives about 5.67.
  EXPECT_NEAR(t.cameraSize, tablet * (0.5f + 4.f * 2) * 0.5f, 1e-5f);
}

TEST(BoardLayout, HeightNeedWinsOnWideScreensAndGrowsForTwoRows) {
  const SkinConfig s = TestSkin();
  const float landscape = BoardLayout::Aspect(1280, 720);
  auto one = BoardLayout::ScreenInfo(s, 5, 1, kTube, landscape, false);
  // Tube plus top padding, halved and divided by 0.68: 4.65 * 0.5 / 0.68 = 3.42.
  const float need1 = (kTube + 0.6f) * 0.5f / 0.68f;
  EXPECT_NEAR(one.orthographicSize, need1, 1e-5f);
  auto two = BoardLayout::ScreenInfo(s, 3, 2, kTube, landscape, false);
  // Two rows double the need and add a tenth, about 7.52; the variant build leaves the tenth out
  // and stays at 6.84.
  EXPECT_NEAR(two.orthographicSize, need1 * 2 * 1.1f, 1e-5f);
  auto twoVariant = BoardLayout::ScreenInfo(s, 3, 2, kTube, landscape, true);
  EXPECT_NEAR(twoVariant.orthographicSize, need1 * 2, 1e-5f);
}

TEST(BoardLayout, EveryBoardFitsInsideTheViewAtAnyWindowShape) {
  const SkinConfig s = TestSkin();
  const int sizes[][2] = {{1080, 1920}, {1080, 2400}, {1536, 2048}, {1280, 720}, {2560, 600}, {600, 2560}, {800, 800}};
  for (auto& sz : sizes) {
    const float aspect = BoardLayout::Aspect(sz[0], sz[1]);
    // Counts up to 5 give one row and larger ones two, so both shapes meet every window.
    for (int n = 1; n <= 14; ++n) {
      SCOPED_TRACE(testing::Message() << sz[0] << "x" << sz[1] << " n=" << n);
      auto p = BoardLayout::ComputeTubePos(n, s, kTube, aspect, false);
      const float halfH = p.view.orthographicSize;
      // Aspect is height over width, so dividing by it turns the half-height into the half-width.
      const float halfW = halfH / aspect;
      for (auto pos : p.positions) {
        EXPECT_LE(std::abs(pos.x) + s.TubeWidth / 2, halfW);
        EXPECT_LE(pos.y + kTube, halfH);
        EXPECT_GE(pos.y, -halfH);
      }
    }
  }
}

TEST(BoardLayout, NoTubesGiveNoPositions) {
  EXPECT_TRUE(BoardLayout::ComputeTubePos(0, TestSkin(), kTube, 1.778f, false).positions.empty());
  EXPECT_TRUE(BoardLayout::ComputeTubePos(-3, TestSkin(), kTube, 1.778f, false).positions.empty());
}

}  // namespace
