// Frame costs of a board-sized scene: the logic of a frame, and drawing it with the software renderer.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {
// Builds scenes from engine nodes and times frame updates, drawing, or both. Three of the
// benchmarks share the board scene, and the panel one makes its own small scene. The engine is a
// single global instance, so each benchmark starts from a reset and resets it again at the end.
// Those that draw own an SDL surface and software renderer, which must outlive the engine renderer
// wrapped around them.
struct Spin : Component {
  void Update(float dt) override { GetNode()->SetLocalRotation(GetNode()->LocalRotation() + 90.f * dt); }
};

// 14 tubes of 4 balls (the largest boards), a game screen with a top bar, 12 buttons and 20 labels.
void BuildBoard(int width, int height) {
  // Clears the scene left by an earlier run; otherwise a second build would add another board to
  // the same root.
  Engine::ResetForTests();
  Engine::Get().SetScreenSize(width, height);
  Engine::Get().MainCamera().SetOrthographicSize(7.11f);
  Node& root = Engine::Get().Root();
  for (int t = 0; t < 14; ++t) {
    Node* tube = root.CreateChild("Tube" + std::to_string(t));
    // Two rows of seven, 1.5 apart: t = 9 is column 2 of the second row, at x = -4.5 + 3 = -1.5, y
    // = -5.
    tube->SetLocalPosition({-4.5f + 1.5f * static_cast<float>(t % 7), t < 7 ? 1.f : -5.f, 0.f});
    auto* glass = tube->AddComponent<Sprite>();
    glass->SetShape(Shape::RoundedRect, 0.5f);
    glass->SetSize({1.f, 4.6f});
    glass->SetPivot({0.5f, 0.f});
    for (int b = 0; b < 4; ++b) {
      Node* ball = tube->CreateChild("Ball" + std::to_string(b));
      // The glass pivots at its bottom edge, so heights count from the tube's floor. Centres are
      // 0.6, 1.65, 2.7 and 3.75; the top ball ends at 3.75 + 0.45 = 4.2, inside the 4.6 glass.
      ball->SetLocalPosition({0.f, 0.6f + 1.05f * static_cast<float>(b), 0.f});
      auto* s = ball->AddComponent<Sprite>();
      s->SetShape(Shape::Circle, 0.f, true);
      s->SetSize({0.9f, 0.9f});
      s->SetColor(Color::FromRgb(0x3E8EF0 + 0x101010u * static_cast<unsigned>(b)));
      s->SetSortingOrder(1);
      // Only the top ball of each tube spins, giving 14 components with per-frame work; at a 1/60
      // step each turns by 1.5.
      if (b == 3) ball->AddComponent<Spin>();
    }
  }
  Node* ui = root.CreateUIChild("UIRoot");
  ui->AddComponent<Canvas>();
  Node* bar = ui->CreateUIChild("TopBar");
  // Anchored to both top corners, so the size delta of 0 by 220 means the parent's full width and
  // a height of 220.
  bar->Rect()->SetAnchors({0.f, 1.f}, {1.f, 1.f});
  bar->Rect()->SetPivot({0.5f, 1.f});
  bar->Rect()->SetSizeDelta({0.f, 220.f});
  bar->AddComponent<Image>(Color::FromRgb(0x000000, 0.3f));
  auto* row = bar->AddComponent<LayoutGroup>(LayoutKind::Horizontal, 20.f);
  row->SetChildAlignment(TextAlign::MiddleCenter);
  for (int i = 0; i < 12; ++i) {
    Node* b = bar->CreateUIChild("Btn" + std::to_string(i));
    b->Rect()->SetSize({70.f, 70.f});
    b->AddComponent<Image>()->SetShape(Shape::RoundedRect, 16.f);
    b->AddComponent<Button>();
  }
  for (int i = 0; i < 20; ++i) {
    Node* l = ui->CreateUIChild("Label" + std::to_string(i));
    l->Rect()->SetSize({500.f, 60.f});
    // Labels climb from y = -700 to -700 + 40 * 19 = 60.
    l->Rect()->SetAnchoredPosition({0.f, -700.f + 40.f * static_cast<float>(i)});
    l->AddComponent<Text>("Level " + std::to_string(100 + i), 40.f);
  }
}

void BM_FrameLogic(benchmark::State& state) {
  BuildBoard(1080, 1920);
  for (auto _ : state) Engine::Get().RunFrame(1.f / 60.f);
  Engine::ResetForTests();
}
BENCHMARK(BM_FrameLogic)->Unit(benchmark::kMicrosecond);

// Drawing a frame (caches warm) with the software renderer at the given size.
void BM_SoftwareDraw(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  BuildBoard(w, h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends the renderer's life before the SDL renderer it draws through is
    // destroyed.
    Renderer r(sw, SDL_PIXELFORMAT_RGBA32);
    // One untimed frame fills the caches, so first-use costs stay out of the figures.
    Engine::Get().RunFrame(1.f / 60.f);
    Engine::Get().DrawScene(r);
    for (auto _ : state) {
      Engine::Get().RunFrame(1.f / 60.f);
      Engine::Get().DrawScene(r);
    }
  }
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(surface);
  Engine::ResetForTests();
}
// The second size has four times the pixels of the first, which shows how the cost grows with
// area.
BENCHMARK(BM_SoftwareDraw)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// A label whose text changes every frame (a countdown): shaping and upload each time.
void BM_ChangingText(benchmark::State& state) {
  BuildBoard(540, 960);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
  // The path relies on the node names given in BuildBoard; renaming them there means changing it
  // here.
  auto* t = Engine::Get().Root().Find("UIRoot/Label0")->GetComponent<Text>();
  int n = 0;
  {
    Renderer r(sw, SDL_PIXELFORMAT_RGBA32);
    for (auto _ : state) {
      // The text differs from the previous frame's and repeats after 60 frames, from 00:0 to
      // 00:59.
      t->SetText("00:" + std::to_string(n++ % 60));
      // No RunFrame here, so the time covers setting the text and drawing, without component
      // updates.
      Engine::Get().DrawScene(r);
    }
  }
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(surface);
  Engine::ResetForTests();
}
BENCHMARK(BM_ChangingText)->Unit(benchmark::kMillisecond);
// A pop-up whose scale animates (0.8 -> 1 and back): shape pictures for a large rounded panel.
void BM_ScalingPanel(benchmark::State& state) {
  Engine::ResetForTests();
  Engine::Get().SetScreenSize(1080, 1920);
  Node* ui = Engine::Get().Root().CreateUIChild("UIRoot");
  ui->AddComponent<Canvas>();
  Node* panel = ui->CreateUIChild("Panel");
  panel->Rect()->SetSize({960.f, 1400.f});
  panel->AddComponent<Image>(Color::FromRgb(0xFFFFFF, 0.9f))->SetShape(Shape::RoundedRect, 60.f);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
  int frame = 0;
  {
    Renderer r(sw, SDL_PIXELFORMAT_RGBA32);
    for (auto _ : state) {
      float t = static_cast<float>(frame++ % 40) / 20.f;
      // A 40-frame triangle wave: frame 0 gives 0.8, frame 10 (t = 0.5) 0.9, frame 20 1.0 and
      // frame 30 (t = 1.5) 0.9 again. Argument 0 holds the scale at 1 but still sets it each
      // frame, so both cases make the same calls.
      float s = state.range(0) ? 0.8f + 0.2f * (t < 1.f ? t : 2.f - t) : 1.f;
      panel->SetLocalScale({s, s, 1.f});
      Engine::Get().DrawScene(r);
    }
  }
  // The software renderer draws into the surface, so it is destroyed before the surface is freed.
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(surface);
  Engine::ResetForTests();
}
// Arg 0: still (reference), 1: scale animating.
BENCHMARK(BM_ScalingPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace
