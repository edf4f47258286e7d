// Presses: UI first (top-most graphic, canvas-group rules), then the top-most world hit box; clicks
// need the release over the same button; drags cancel the press; the finger count.
#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ScrollArea.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {
InputEvent Ev(InputEventType t, Vec2 p, int pointer = 0) {
  InputEvent e;
  e.type = t;
  e.position = p;
  e.pointer = pointer;
  return e;
}

struct InputFixture : ::testing::Test {
  Camera* cam = nullptr;
  void SetUp() override {
    Engine::ResetForTests();
    Engine::Get().SetScreenSize(540, 960);
    cam = &Engine::Get().MainCamera();
    cam->SetOrthographicSize(4.8f);  // 100 px per world unit
  }
  void Frame() { Engine::Get().RunFrame(1.f / 60.f); }
  // A world box at x with a sprite ordering it.
  BoxCollider2D* Box(const char* name, float x, int order, float z, int* presses) {
    Node* n = Engine::Get().Root().CreateChild(name);
    n->SetLocalPosition({x, 0.f, z});
    n->AddComponent<Sprite>()->SetSortingOrder(order);
    auto* b = n->AddComponent<BoxCollider2D>(Vec2{2.f, 2.f});
    b->AddPressListener([presses] { ++*presses; });
    return b;
  }
  Button* UiButton(Node* parent, const char* name, Vec2 size, int* clicks) {
    Node* n = parent->CreateUIChild(name);
    n->Rect()->SetSize(size);
    n->AddComponent<Image>();
    auto* b = n->AddComponent<Button>();
    b->AddClickListener([clicks] { ++*clicks; });
    return b;
  }
  Node* Canvas() {
    Node* c = Engine::Get().Root().CreateUIChild("UI");
    c->AddComponent<eng::Canvas>();
    return c;
  }
};
}  // namespace

TEST_F(InputFixture, OnlyTheTopMostOverlappingBoxHearsThePress) {
  int back = 0, front = 0, nearer = 0;
  Box("back", 0.f, 0, 0.f, &back);
  Box("front", 0.5f, 5, 0.f, &front);
  Input::Tap({270.f + 25.f, 480.f});  // inside both (x = 0.25 world)
  Frame();
  EXPECT_EQ(back, 0);
  EXPECT_EQ(front, 1);

  // Same sorting: the nearer z wins over tree order.
  int same1 = 0;
  Box("same1", -2.5f, 0, -1.f, &nearer);
  Box("same2", -2.5f, 0, 0.f, &same1);
  Input::Tap(cam->WorldToScreen({-2.5f, 0.f, 0.f}));
  Frame();
  EXPECT_EQ(nearer, 1);
  EXPECT_EQ(same1, 0);
}

TEST_F(InputFixture, SwitchedOffOrInactiveBoxesAreSkipped) {
  int a = 0, b = 0;
  BoxCollider2D* top = Box("top", 0.f, 5, 0.f, &a);
  Box("under", 0.f, 0, 0.f, &b);
  top->SetEnabled(false);
  Input::Tap({270.f, 480.f});
  Frame();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  top->SetEnabled(true);
  top->GetNode()->SetActive(false);
  Input::Tap({270.f, 480.f});
  Frame();
  EXPECT_EQ(b, 2);
}

TEST_F(InputFixture, UiOverTheWorldTakesThePressUnlessItsGroupLetsItThrough) {
  int box = 0, clicks = 0;
  Box("tube", 0.f, 0, 0.f, &box);
  Node* ui = Canvas();
  Node* panel = ui->CreateUIChild("Panel");
  panel->Rect()->SetStretch();
  auto* group = panel->AddComponent<CanvasGroup>();
  UiButton(panel, "Btn", {400.f, 400.f}, &clicks);

  Input::Tap({270.f, 480.f});
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box, 0);

  group->SetBlocksInput(false);
  Input::Tap({270.f, 480.f});
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box, 1);

  // Not interactable: the press is caught (nothing below hears it) but nothing clicks.
  group->SetBlocksInput(true);
  group->SetInteractable(false);
  Input::Tap({270.f, 480.f});
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box, 1);
}

TEST_F(InputFixture, ClickNeedsTheReleaseOverTheSameButtonAndTheTopMostWins) {
  int lower = 0, upper = 0;
  Node* ui = Canvas();
  UiButton(ui, "Lower", {600.f, 600.f}, &lower);
  Button* up = UiButton(ui, "Upper", {200.f, 200.f}, &upper);  // later sibling: drawn on top
  Input::Tap({270.f, 480.f});
  Frame();
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 0);

  // Down on the upper button, up outside it (still over the lower one): no click at all.
  Input::Push(Ev(InputEventType::PointerDown, {270.f, 480.f}));
  Input::Push(Ev(InputEventType::PointerUp, {270.f + 120.f, 480.f}));
  Frame();
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 0);

  up->SetInteractable(false);
  EXPECT_FALSE(up->Click());
  EXPECT_EQ(upper, 1);
}

TEST_F(InputFixture, DraggingAScrollAreaCancelsTheButtonPressUnderTheFinger) {
  int clicks = 0;
  Node* ui = Canvas();
  Node* view = ui->CreateUIChild("View");
  view->Rect()->SetSize({800.f, 800.f});
  auto* sa = view->AddComponent<ScrollArea>();
  Node* content = view->CreateUIChild("Content");
  content->Rect()->SetAnchorPoint({0.f, 1.f});
  content->Rect()->SetSize({800.f, 3000.f});
  sa->SetContent(content);
  Button* b = UiButton(content, "Item", {800.f, 3000.f}, &clicks);
  (void)b;

  Input::Push(Ev(InputEventType::PointerDown, {270.f, 480.f}));
  Input::Push(Ev(InputEventType::PointerMove, {270.f, 400.f}));  // 80 px up = 160 canvas units
  Input::Push(Ev(InputEventType::PointerUp, {270.f, 400.f}));
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(sa->ContentOffset().y, 100.f);
}

TEST_F(InputFixture, TouchCountCountsFingersDownNow) {
  Input::Push(Ev(InputEventType::PointerDown, {10.f, 10.f}, 1));
  Input::Push(Ev(InputEventType::PointerDown, {50.f, 10.f}, 2));
  Frame();
  EXPECT_EQ(Input::TouchCount(), 2);
  Input::Push(Ev(InputEventType::PointerUp, {10.f, 10.f}, 1));
  Frame();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::IsPointerDown(2));
}

TEST_F(InputFixture, ListenersStopWhenTheirOwnerGoesAndSkipOnesRemovedDuringTheRound) {
  // A click that closes a panel: the panel's later listener was removed and must not run.
  Node* n = Engine::Get().Root().CreateChild("Close");
  auto* box = n->AddComponent<BoxCollider2D>(Vec2{1.f, 1.f});
  auto* button = n->AddComponent<Button>();
  int later = 0, laterBox = 0, calls = 0;
  button->AddClickListener([&] { button->RemoveClickListener(later); });
  later = button->AddClickListener([&] { ++calls; });
  box->AddPressListener([&] { box->RemovePressListener(laterBox); });
  laterBox = box->AddPressListener([&] { ++calls; });
  EXPECT_TRUE(button->Click());
  box->Press();
  EXPECT_EQ(calls, 0);

  // A listener that destroys its button ends the round: nothing after it touches the dead button.
  auto owned = Node::Create("Owned");
  auto* dying = owned->AddComponent<Button>();
  dying->AddClickListener([&] { owned.reset(); });
  dying->AddClickListener([&] { ++calls; });
  EXPECT_TRUE(dying->Click());
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(calls, 0);
}
