// What the frame goes through follows what is active and changing: counted work, not time.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneRegistry.h"
#include "engine/Sprite.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {
struct Ticker : Component {
  int* count;
  explicit Ticker(int* c) : count(c) {}
  void Update(float) override { ++*count; }
};

// Off-screen software drawing, so drawing is counted too.
struct OffScreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<Renderer> r = std::make_unique<Renderer>(sdl);
  ~OffScreen() {
    r.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

struct FrameCost : ::testing::Test {
  int ticks = 0;
  OffScreen screen;
  Node* canvas = nullptr;
  Node* list = nullptr;

  void SetUp() override {
    Engine::ResetForTests();
    canvas = Engine::Get().Root().CreateUIChild("UI");
    canvas->AddComponent<Canvas>();
    list = canvas->CreateUIChild("List");
    list->AddComponent<LayoutGroup>(LayoutKind::Vertical, 10.f);
    for (int i = 0; i < 3; ++i) {
      Node* b = list->CreateUIChild("Btn");
      b->AddComponent<Image>();
      b->AddComponent<Button>();
    }
    Node* world = Engine::Get().Root().CreateChild("Ball");
    world->AddComponent<Sprite>();
    world->AddComponent<BoxCollider2D>();
    world->AddComponent<Ticker>(&ticks);
  }

  // The work of one frame with drawing, after the scene has settled.
  FrameWork OneFrame() {
    for (int i = 0; i < 3; ++i) Frame();
    // Drawn through: a frame of a scene that holds still would not be gone through at all.
    screen.r->ForgetLastFrame();
    FrameWork before = SceneRegistry::Get().Work();
    Frame();
    FrameWork after = SceneRegistry::Get().Work();
    return {after.nodesWalked - before.nodesWalked, after.componentCalls - before.componentCalls,
            after.layoutRebuilds - before.layoutRebuilds};
  }
  void Frame() {
    Engine::Get().RunFrame(1.f / 60.f);
    Engine::Get().DrawScene(*screen.r);
  }
};

// A thousand nodes of every kind the frame deals with, under a parent that is switched off.
Node* AddInactiveCrowd(Node& parent, int* ticks) {
  Node* hidden = parent.CreateUIChild("Hidden");
  hidden->SetActive(false);
  for (int i = 0; i < 1000; ++i) {
    Node* n = hidden->CreateUIChild("N");
    n->AddComponent<Ticker>(ticks);
    n->AddComponent<Image>();
    n->AddComponent<Button>();
    n->AddComponent<LayoutGroup>();
    n->AddComponent<BoxCollider2D>();
    n->AddComponent<Canvas>();
  }
  return hidden;
}
}  // namespace

TEST_F(FrameCost, AThousandInactiveNodesUnderAnInactiveParentAddNoWork) {
  FrameWork base = OneFrame();
  EXPECT_GT(base.componentCalls, 0u);
  Node* crowdUi = AddInactiveCrowd(*canvas, &ticks);
  Node* crowdWorld = AddInactiveCrowd(Engine::Get().Root(), &ticks);
  FrameWork with = OneFrame();
  EXPECT_EQ(with.nodesWalked, base.nodesWalked + 2);  // only the two switched-off parents are seen
  EXPECT_EQ(with.componentCalls, base.componentCalls);
  EXPECT_EQ(with.layoutRebuilds, base.layoutRebuilds);

  // Switched on they do work; switched off again they are out of it once more.
  int before = ticks;
  crowdWorld->SetActive(true);
  Frame();
  EXPECT_EQ(ticks - before, 1001);
  crowdWorld->SetActive(false);
  crowdUi->SetActive(false);
  FrameWork again = OneFrame();
  EXPECT_EQ(again.componentCalls, base.componentCalls);
  EXPECT_EQ(again.nodesWalked, base.nodesWalked + 2);
}

TEST_F(FrameCost, LayoutsRebuildOnlyAfterSomethingTheyReadChanged) {
  EXPECT_EQ(OneFrame().layoutRebuilds, 0u);
  Node* second = list->Child(1);
  float first = list->Child(0)->Rect()->AnchoredPosition().y;
  float y = second->Rect()->AnchoredPosition().y;
  list->Child(0)->Rect()->SetSizeDelta({100.f, 300.f});  // pushes the others down
  Engine::Get().RunFrame(1.f / 60.f);
  EXPECT_FLOAT_EQ(second->Rect()->AnchoredPosition().y, y - 200.f);
  EXPECT_EQ(OneFrame().layoutRebuilds, 0u);
  list->Child(0)->SetActive(false);  // the others move up
  Engine::Get().RunFrame(1.f / 60.f);
  EXPECT_FLOAT_EQ(second->Rect()->AnchoredPosition().y, first);
}
