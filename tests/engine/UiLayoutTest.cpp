// UI rectangles on the canvas scaled from the 1080x1920 reference, and layout groups.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollArea.h"

using namespace eng;

namespace {
// Builds a canvas on a 540x960 screen, half the reference size, and checks where rectangles,
// layout groups and scroll content end up. Tests set anchors, sizes or layout options on child
// nodes, call Rebuild where a layout group is involved, and then read local positions and sizes.
// Canvas units have their origin in the centre with y pointing up, while screen pixels start at
// the top-left corner with y pointing down. ScreenOf joins the two: it takes a point of a node
// into canvas space and lets the canvas turn that into pixels.
struct UiFixture : ::testing::Test {
  Node* canvasNode = nullptr;
  Canvas* canvas = nullptr;
  void SetUp() override {
    Engine::ResetForTests();
    Engine::Get().SetScreenSize(540, 960);
    canvasNode = Engine::Get().Root().CreateUIChild("UIRoot");
    canvas = canvasNode->AddComponent<Canvas>();
  }
  Vec2 ScreenOf(Node* n, Vec2 local) { return canvas->CanvasToScreen(n->TransformPoint(local)); }
};
}  // namespace

// Match 0 takes the width ratio and match 1 the height ratio. Between them the logarithms are
// blended: for 1080x3840 the ratios are 1 and 2, and halfway gives the square root of 2, where a
// plain average would give 1.5.
TEST_F(UiFixture, CanvasScaleFollowsWidthHeightOrALogBlend) {
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {
      {540, 960, 0.f, 0.5f},      // phone at half the reference
      {1080, 1920, 1.f, 1.f},
      {1536, 2048, 0.f, 1536.f / 1080.f},
      {1536, 2048, 1.f, 2048.f / 1920.f},
      {1080, 3840, 0.5f, 1.414214f},  // sqrt(1 * 2)
  };
  for (auto& c : cases) {
    Engine::Get().SetScreenSize(c.w, c.h);
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
    // The root rect is read after Refresh. It measures the screen in canvas units, so 540 pixels
    // at scale 0.5 are 1080 units, and multiplying by the scale must give the pixels back.
    canvas->Refresh();
    EXPECT_NEAR(canvasNode->Rect()->Size().x * c.scale, static_cast<float>(c.w), 0.01f);
    EXPECT_NEAR(canvasNode->Rect()->Size().y * c.scale, static_cast<float>(c.h), 0.01f);
  }
}

TEST_F(UiFixture, AnchorsAndPivotPlaceARectAgainstItsParent) {
  // A 100x50 badge pinned 20 units inside the top-right corner.
  Node* badge = canvasNode->CreateUIChild("Badge");
  RectTransform* r = badge->Rect();
  // The pivot goes to the same corner as the anchor without a SetPivot call: the rect's top-right
  // corner and its local position both come out at (520, 940).
  r->SetAnchorPoint({1.f, 1.f});
  r->SetSize({100.f, 50.f});
  r->SetAnchoredPosition({-20.f, -20.f});
  RectF lr = r->LocalRect();
  // On a 540x960 screen the canvas is 1080x1920 units at half scale.
  Vec2 topRight = ScreenOf(badge, {lr.x + lr.w, lr.y + lr.h});
  Vec2 bottomLeft = ScreenOf(badge, {lr.x, lr.y});
  // The corner (520, 940) lies 1060 units from the left and 20 from the top, which is (530, 10) in
  // pixels. The opposite corner (420, 890) gives 960 and 70 units, so (480, 35).
  EXPECT_NEAR(topRight.x, 530.f, 1e-3f);
  EXPECT_NEAR(topRight.y, 10.f, 1e-3f);
  EXPECT_NEAR(bottomLeft.x, 480.f, 1e-3f);
  EXPECT_NEAR(bottomLeft.y, 35.f, 1e-3f);

  // Local position is the pivot relative to the parent's pivot; setting it moves the anchored position.
  EXPECT_NEAR(badge->LocalPosition().x, 540.f - 20.f, 1e-3f);
  EXPECT_NEAR(badge->LocalPosition().y, 960.f - 20.f, 1e-3f);
  badge->SetLocalPosition({0.f, 0.f, 0.f});
  // Local zero is the centre of the canvas, which lies 540 units left of and 960 below the
  // top-right anchor.
  EXPECT_NEAR(r->AnchoredPosition().x, -540.f, 1e-3f);
  EXPECT_NEAR(r->AnchoredPosition().y, -960.f, 1e-3f);
}

TEST_F(UiFixture, StretchedRectFollowsTheScreenWithItsInsets) {
  Node* panel = canvasNode->CreateUIChild("Panel");
  panel->Rect()->SetPivot({0.f, 1.f});  // insets must not depend on the pivot
  // The first pair holds the left and bottom insets, the second the right and top ones. The width
  // loses 10 + 30 and the height 40 + 60.
  panel->Rect()->SetStretch({10.f, 40.f}, {30.f, 60.f});
  EXPECT_NEAR(panel->Rect()->Size().x, 1080.f - 40.f, 1e-3f);
  EXPECT_NEAR(panel->Rect()->Size().y, 1920.f - 100.f, 1e-3f);
  RectF lr = panel->Rect()->LocalRect();
  Vec2 bl = panel->TransformPoint({lr.x, lr.y});
  EXPECT_NEAR(bl.x, -540.f + 10.f, 1e-3f);
  EXPECT_NEAR(bl.y, -960.f + 40.f, 1e-3f);

  // A taller screen keeps the width at the reference (match width) and stretches the height.
  Engine::Get().SetScreenSize(540, 1170);
  // The size is read with no Refresh in between, so it has to follow the new screen by itself.
  // 1170 pixels at scale 0.5 make the canvas 2340 units high.
  EXPECT_NEAR(panel->Rect()->Size().x, 1080.f - 40.f, 1e-3f);
  EXPECT_NEAR(panel->Rect()->Size().y, 2340.f - 100.f, 1e-3f);
}

TEST_F(UiFixture, VerticalLayoutStacksActiveChildrenFromTheTopWithSpacing) {
  Node* list = canvasNode->CreateUIChild("List");
  list->Rect()->SetSize({400.f, 1000.f});
  auto* lg = list->AddComponent<LayoutGroup>(LayoutKind::Vertical, 10.f);
  // The third value is the top padding: it is the 20 taken off the list's upper edge in the
  // position checks.
  lg->SetPadding({0.f, 0.f, 20.f, 0.f});
  Node* items[3];
  for (int i = 0; i < 3; ++i) {
    items[i] = list->CreateUIChild("Item" + std::to_string(i));
    items[i]->Rect()->SetSize({200.f, 100.f});
  }
  items[1]->SetActive(false);  // skipped: the third item moves up
  lg->Rebuild();
  // List top is at +500 in its own space.
  EXPECT_NEAR(items[0]->LocalPosition().y, 500.f - 20.f - 50.f, 1e-3f);
  // The hidden item takes neither its height nor a gap. The third item's centre is at 500 - 20 -
  // 100 - 10 - 50 = 320, directly below the first one at 430.
  EXPECT_NEAR(items[2]->LocalPosition().y, 500.f - 20.f - 100.f - 10.f - 50.f, 1e-3f);
  EXPECT_NEAR(items[0]->LocalPosition().x, 0.f, 1e-3f);  // centred

  lg->SetFitContent(true);
  // Fitting shrinks the list from 1000 to 230 units: the padding, two visible items and the single
  // gap between them.
  lg->Rebuild();
  EXPECT_NEAR(list->Rect()->Size().y, 20.f + 100.f + 10.f + 100.f, 1e-3f);
}

TEST_F(UiFixture, GridFillsRowsLeftToRight) {
  Node* grid = canvasNode->CreateUIChild("Grid");
  grid->Rect()->SetSize({700.f, 700.f});
  auto* lg = grid->AddComponent<LayoutGroup>(LayoutKind::Grid, 0.f);
  lg->SetCellSize({100.f, 100.f});
  lg->SetColumns(7);
  lg->SetSpacing({0.f, 0.f});
  lg->SetChildAlignment(TextAlign::UpperLeft);
  std::vector<Node*> cells;
  // The cells get no size of their own; the positions come from the group's cell size. Seven
  // columns of 100 fill the 700 units exactly, so cell 0 is centred at -350 + 50 = -300, cell 6 at
  // 300, and cell 7 wraps to the next row at y = 300 - 100.
  for (int i = 0; i < 9; ++i) cells.push_back(grid->CreateUIChild("c" + std::to_string(i)));
  lg->Rebuild();
  EXPECT_NEAR(cells[0]->LocalPosition().x, -300.f, 1e-3f);
  EXPECT_NEAR(cells[0]->LocalPosition().y, 300.f, 1e-3f);
  EXPECT_NEAR(cells[6]->LocalPosition().x, 300.f, 1e-3f);
  EXPECT_NEAR(cells[7]->LocalPosition().x, -300.f, 1e-3f);  // second row
  EXPECT_NEAR(cells[7]->LocalPosition().y, 200.f, 1e-3f);
}

TEST_F(UiFixture, ScrollOffsetStaysWithinTheContent) {
  Node* view = canvasNode->CreateUIChild("View");
  view->Rect()->SetSize({500.f, 400.f});
  auto* sa = view->AddComponent<ScrollArea>();
  Node* content = view->CreateUIChild("Content");
  content->Rect()->SetAnchorPoint({0.f, 1.f});
  content->Rect()->SetSize({500.f, 1000.f});
  sa->SetContent(content);
  // The offset may reach content height minus view height, 1000 - 400 = 600, so 5000 is cut to 600
  // and -50 to 0. The normalized value runs the other way, with 0 at the greatest offset, and 0.5
  // gives 300.
  sa->SetContentOffset({0.f, 5000.f});
  EXPECT_NEAR(sa->ContentOffset().y, 600.f, 1e-3f);
  EXPECT_NEAR(sa->NormalizedPosition().y, 0.f, 1e-3f);  // at the bottom
  sa->SetContentOffset({0.f, -50.f});
  EXPECT_NEAR(sa->ContentOffset().y, 0.f, 1e-3f);
  sa->SetNormalizedPosition({0.f, 0.5f});
  EXPECT_NEAR(sa->ContentOffset().y, 300.f, 1e-3f);
}
