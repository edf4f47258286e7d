// A drag inside a theme list: mostly sideways it turns the page, otherwise it scrolls the list.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ScrollArea.h"
#include "ui/panels/PageDragRouter.h"

namespace {

using namespace eng;

// The pager moves only sideways and the list sits on its first page, so the two areas compete for
// one drag. The router is on the list's content and is given both areas.
struct PageDragFixture : ::testing::Test {
  ScrollArea* pager = nullptr;
  ScrollArea* list = nullptr;

  void SetUp() override {
    Engine::ResetForTests();
    Engine::Get().SetScreenSize(540, 960);  // 2 canvas units per pixel
    Node* ui = Engine::Get().Root().CreateUIChild("UI");
    ui->AddComponent<eng::Canvas>();
    Node* view = ui->CreateUIChild("Pager");
    view->Rect()->SetSize({1080.f, 1600.f});
    pager = view->AddComponent<ScrollArea>();
    pager->SetHorizontal(true);
    pager->SetVertical(false);
    Node* pages = view->CreateUIChild("Pages");
    pages->Rect()->SetAnchorPoint({0.f, 1.f});
    // Three page widths of 1080 leave the pager room to move left from its first page.
    pages->Rect()->SetSize({3240.f, 1600.f});
    pager->SetContent(pages);
    Node* page = pages->CreateUIChild("Page0");
    page->Rect()->SetAnchorPoint({0.f, 1.f});
    page->Rect()->SetSize({1080.f, 1600.f});
    list = page->AddComponent<ScrollArea>();
    Node* content = page->CreateUIChild("Content");
    content->Rect()->SetAnchorPoint({0.f, 1.f});
    content->Rect()->SetSize({1080.f, 4000.f});
    list->SetContent(content);
    content->AddComponent<PageDragRouter>()->Init(list, pager);
    Node* entry = content->CreateUIChild("Entry");
    entry->Rect()->SetAnchorPoint({0.f, 1.f});
    // The entry is as large as the content, so the press lands on a child of the node that holds
    // the router.
    entry->Rect()->SetSize({1080.f, 4000.f});
    entry->AddComponent<Image>();
  }
  // Positions are screen pixels, half the canvas distance. The whole gesture is queued first and
  // then handled in a single frame.
  void Drag(Vec2 from, Vec2 to) {
    auto ev = [](InputEventType t, Vec2 p) {
      InputEvent e;
      e.type = t;
      e.position = p;
      return e;
    };
    Input::Push(ev(InputEventType::PointerDown, from));
    // A stop halfway makes the drag arrive as two moves instead of one jump.
    Input::Push(ev(InputEventType::PointerMove, {(from.x + to.x) / 2.f, (from.y + to.y) / 2.f}));
    Input::Push(ev(InputEventType::PointerMove, to));
    Input::Push(ev(InputEventType::PointerUp, to));
    Engine::Get().RunFrame(1.f / 60.f);
  }
};

TEST_F(PageDragFixture, ASidewaysDragTurnsThePageAndLeavesTheList) {
  Drag({400.f, 480.f}, {300.f, 470.f});  // 200 units left, 20 down
  // Half of the 200 units is enough here, so the exact distance the pager travels is left open.
  EXPECT_LT(pager->ContentOffset().x, -100.f);
  EXPECT_FLOAT_EQ(list->ContentOffset().y, 0.f);
}

TEST_F(PageDragFixture, AnUpwardDragScrollsTheListAndLeavesThePage) {
  // Both limits speak for the list: 40 pixels are 80 units, not more than 80, and 100 pixels up
  // are 200 units, not below 100.
  Drag({270.f, 480.f}, {230.f, 380.f});  // 80 units sideways, 200 up
  EXPECT_GT(list->ContentOffset().y, 100.f);
  EXPECT_FLOAT_EQ(pager->ContentOffset().x, 0.f);
}

TEST_F(PageDragFixture, TheHandOverNeedsMoreThan80SidewaysAndLessThan100UpOrDown) {
  struct Case {
    Vec2 moved;
    // Both limits are strict, so each has a case on either side: 81 against 80 sideways, 99
    // against 100 up or down. The negative x shows that the direction does not matter.
    bool pager;
  } cases[] = {{{81.f, 0.f}, true}, {{80.f, 0.f}, false}, {{-200.f, 99.f}, true}, {{-200.f, 100.f}, false}};
  for (const auto& c : cases) EXPECT_EQ(PageDragRouter::ForPager(c.moved), c.pager) << c.moved.x << "," << c.moved.y;
}

}  // namespace
