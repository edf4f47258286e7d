// What one frame of the game costs as the scene grows: an idle level 1 against an idle level 1000
// (updates only, headless, screens hidden), level 1000 with a full-screen panel and a pop-up over it
// (every other panel made and hidden), and drawing those boards. Drawing uses a GPU renderer when a
// display offers one (run under a display server for the OpenGL renderer) and the software renderer
// otherwise, a CPU rasteriser behind GL included (VIALYN_BENCH_GL=1 measures that one instead); the
// label names the renderer and the GL device, and the counters give the batches sent and the pictures
// in them.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "GameScene.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Renderer.h"
#include "level/GameMgr.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

namespace {
using bench::Script;
using bench::StartGameOnce;
using bench::Target;

// A screen-like tree: a background, a top bar with buttons and labels, a row of booster buttons, and
// `hidden` inactive panels of the same shape beside it (screens not showing).
nlohmann::json PanelJson(const std::string& name, int buttons, bool active) {
  nlohmann::json kids = nlohmann::json::array();
  for (int i = 0; i < buttons; ++i) {
    kids.push_back({{"name", "Btn" + std::to_string(i)},
                    {"rect", {{"anchor", {0.1 + 0.8 * i / std::max(1, buttons - 1), 0.1}}, {"size", {150, 150}}}},
                    {"image", {{"color", "#3FB46A"}, {"shape", "rounded"}, {"radius", 40}}},
                    {"button", nlohmann::json::object()},
                    {"children", {{{"name", "Label"}, {"rect", {{"stretch", {0, 0, 0, 0}}}},
                                   {"text", {{"text", "x" + std::to_string(i)}, {"size", 40}}}}}}});
  }
  return {{"name", name}, {"active", active}, {"rect", {{"stretch", {0, 0, 0, 0}}}}, {"children", kids}};
}

// Every panel of the game is made once and hidden again (the screens not showing), then the game
// screen (the main screen until the game screen exists) is displayed with a pop-up over it. Stand-in
// panels of the same shape are used when the game has no panels at all.
void AddScreens(int standInHidden, bool popup) {
  UIMgr& ui = UIMgr::Get();
  for (int v = 0; v < kUIPanelSlots; ++v) {
    auto type = static_cast<EUIPanel>(v);
    if (IsReservedPanelSlot(v) || type == EUIPanel::Tip || type == EUIPanel::Loading) continue;
    ui.Open(type, nlohmann::json::array());
    ui.Close(type);
  }
  BasePanel* full = bench::ShowFullScreen();
  if (popup) ui.Open(EUIPanel::QuitView, nlohmann::json::array());
  if (full && (!popup || ui.IsOpen(EUIPanel::QuitView))) return;
  UIRoot& root = UIRoot::Instance();
  root.GetParent(EUILayer::Normal)->AddChild(eng::Prefab::Build(PanelJson("BenchGame", 8, true)));
  for (int i = 0; i < standInHidden; ++i)
    root.GetParent(EUILayer::Pop)->AddChild(eng::Prefab::Build(PanelJson("BenchHidden" + std::to_string(i), 12, false)));
  if (!popup) return;
  auto shade = PanelJson("BenchPopup", 3, true);
  shade["image"] = {{"color", "#00000099"}};
  root.GetParent(EUILayer::Pop)->AddChild(eng::Prefab::Build(shade));
}

struct Scene {
  Scene(int level, bool screens, bool popup = true) {
    StartGameOnce();
    Script("set-level " + std::to_string(level) + "\nframes 120\n");  // start-up tweens settle
    ui_ = UIRoot::Instance().GetNode();
    wasActive_ = ui_->ActiveSelf();
    ui_->SetActive(screens);
    if (screens) AddScreens(16, popup);
    Script("frames 10\n");
  }
  ~Scene() {
    UIMgr::Get().Close(EUIPanel::QuitView);
    while (UIMgr::Get().StackDepth() > 0) UIMgr::Get().Back();
    for (EUILayer layer : {EUILayer::Normal, EUILayer::Pop})
      for (eng::Node* n = UIRoot::Instance().GetParent(layer); n && n->ChildCount() > 0;) {
        eng::Node* last = n->Child(n->ChildCount() - 1);
        if (last->Name().rfind("Bench", 0) != 0) break;
        last->Destroy();
        eng::Node::FlushDestroyed();
      }
    ui_->SetActive(wasActive_);
  }
  eng::Node* ui_ = nullptr;
  bool wasActive_ = true;
};

void Idle(benchmark::State& state, int level, bool screens) {
  Scene scene(level, screens);
  auto& work = eng::SceneRegistry::Get().Work();
  uint64_t calls = work.componentCalls;
  for (auto _ : state) eng::Engine::Get().RunFrame(1.f / 60.f);
  state.counters["tubes"] = static_cast<double>(GameMgr::Instance().Tubes().size());
  state.counters["calls"] =
      static_cast<double>(work.componentCalls - calls) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

// A frame of a scene that holds still, as the game draws it frame after frame: the software renderer
// keeps the last frame and the scene is not gone through. The counter `repainted` is the share of the
// target painted per frame (1: all of it). walk: the scene is told of a change every frame that
// changes nothing on it, so each frame goes through it and paints only what differs (nothing): the
// cost of going through the scene.
void Draw(benchmark::State& state, int level, bool screens = false, bool popup = false, bool walk = false) {
  Scene scene(level, screens, popup);
  Target target(eng::Engine::Get().ScreenWidth(), eng::Engine::Get().ScreenHeight());
  uint64_t calls = target.renderer->DrawCalls(), quads = target.renderer->Quads();
  double repainted = 0;
  for (auto _ : state) {
    if (walk) eng::DrawEpoch::Touch();
    eng::Engine::Get().DrawScene(*target.renderer);
    SDL_RenderFlush(target.sdl);
    repainted += static_cast<double>(target.renderer->RepaintedPixels());
  }
  state.SetLabel(target.name);
  // Batches sent per frame and the pictures in them (GPU renderers; the software renderer draws
  // picture by picture).
  const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["batches"] = static_cast<double>(target.renderer->DrawCalls() - calls) / frames;
  state.counters["quads"] = static_cast<double>(target.renderer->Quads() - quads) / frames;
  if (target.renderer->IsSoftware())
    state.counters["repainted"] =
        repainted / frames / (static_cast<double>(target.renderer->Width()) * target.renderer->Height());
}

// The same scene painted whole every frame (software renderer): what a frame costs when everything
// on it moves, or the first frame.
void DrawWhole(benchmark::State& state, int level, bool screens, bool popup) {
  Scene scene(level, screens, popup);
  Target target(eng::Engine::Get().ScreenWidth(), eng::Engine::Get().ScreenHeight());
  for (auto _ : state) {
    target.renderer->ForgetLastFrame();
    eng::Engine::Get().DrawScene(*target.renderer);
    SDL_RenderFlush(target.sdl);
  }
  state.SetLabel(target.name);
}

void IdleLevel1(benchmark::State& s) { Idle(s, 1, false); }
void IdleLevel1000(benchmark::State& s) { Idle(s, 1000, false); }
void IdleLevel1000WithGameScreenAndPopup(benchmark::State& s) { Idle(s, 1000, true); }
void DrawLevel1(benchmark::State& s) { Draw(s, 1); }
void DrawLevel1000(benchmark::State& s) { Draw(s, 1000); }
void DrawLevel1WithGameScreen(benchmark::State& s) { Draw(s, 1, true, false); }
void DrawLevel1000WithGameScreen(benchmark::State& s) { Draw(s, 1000, true, false); }
void DrawLevel1000WithGameScreenAndPopup(benchmark::State& s) { Draw(s, 1000, true, true); }
void WalkLevel1(benchmark::State& s) { Draw(s, 1, false, false, true); }
void WalkLevel1000WithGameScreenAndPopup(benchmark::State& s) { Draw(s, 1000, true, true, true); }
void WholeLevel1(benchmark::State& s) { DrawWhole(s, 1, false, false); }
void WholeLevel1000WithGameScreenAndPopup(benchmark::State& s) { DrawWhole(s, 1000, true, true); }

BENCHMARK(IdleLevel1)->Name("IdleFrame/Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleLevel1000)->Name("IdleFrame/Level1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleLevel1000WithGameScreenAndPopup)->Name("IdleFrame/Level1000WithGameScreenAndPopup")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLevel1)->Name("DrawFrame/Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLevel1000)->Name("DrawFrame/Level1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLevel1WithGameScreen)->Name("DrawFrame/Level1WithGameScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLevel1000WithGameScreen)->Name("DrawFrame/Level1000WithGameScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLevel1000WithGameScreenAndPopup)
    ->Name("DrawFrame/Level1000WithGameScreenAndPopup")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkLevel1)->Name("WalkFrame/Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkLevel1000WithGameScreenAndPopup)
    ->Name("WalkFrame/Level1000WithGameScreenAndPopup")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeLevel1)->Name("WholeFrame/Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeLevel1000WithGameScreenAndPopup)
    ->Name("WholeFrame/Level1000WithGameScreenAndPopup")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
