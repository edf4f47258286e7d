// The board keeps the view its layout gives it while it is clear of the controls, and otherwise
// gets the smallest wider view, centred on the room the controls leave, that clears them.
#include <gtest/gtest.h>

#include "ui/panels/BoardFit.h"

namespace {

// A 1000 x 1000 screen; the layout's view shows 10 x 10 world units around the origin (100 px each).
const BoardFit::View kBase{5.f, {0.f, 0.f}};

eng::RectF OnScreen(const eng::RectF& b, const BoardFit::View& v) {
  const float ppu = 1000.f / (2.f * v.ortho);
  return {500.f + (b.x - v.centre.x) * ppu, 500.f - (b.y + b.h - v.centre.y) * ppu, b.w * ppu, b.h * ppu};
}

TEST(BoardFit, AClearBoardKeepsItsViewAndOneUnderAButtonRowIsWidenedClearOfIt) {
  const eng::RectF board{-3.f, -4.f, 6.f, 8.f};  // 600 x 800 px from y = 100 to 900
  const BoardFit::View kept = BoardFit::Fit(board, {{0.f, 0.f, 100.f, 60.f}}, 1000.f, 1000.f, kBase);
  EXPECT_EQ(kept.ortho, kBase.ortho);
  EXPECT_EQ(kept.centre.y, kBase.centre.y);

  const std::vector<eng::RectF> row{{150.f, 850.f, 700.f, 120.f}};  // a button row from y = 850
  const BoardFit::View fit = BoardFit::Fit(board, row, 1000.f, 1000.f, kBase);
  const eng::RectF s = OnScreen(board, fit);
  EXPECT_GT(fit.ortho, kBase.ortho);
  EXPECT_LT(fit.ortho, kBase.ortho * 1.25f) << "no wider than it needs";
  EXPECT_LE(s.y + s.h, 850.f);
  EXPECT_GE(s.y, 0.f);
}

}  // namespace
