// What one frame of the game costs as the scene grows: an idle level 1 against an idle level 1000
// (updates only, headless, screens hidden), level 1000 with a full-screen panel and a pop-up over it
// (and hidden panels beside them), and drawing those boards. Drawing uses a GPU renderer when a display offers one (run under a
// display server, e.g. xvfb-run, for the OpenGL renderer) and the software renderer otherwise; the
// label names the renderer.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/AppHooks.h"
#include "app/AppOptions.h"
#include "app/LoadingMgr.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "engine/SceneRegistry.h"
#include "engine/script/ScriptDriver.h"
#include "level/GameMgr.h"
#include "ui/UIRoot.h"

namespace {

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

// Stand-ins for the game screen and a pop-up (named Bench... so they can be taken away again), and
// hidden panels beside them as the screens not showing.
void AddScreens(int hiddenPanels) {
  UIRoot& root = UIRoot::Instance();
  root.GetParent(EUILayer::Normal)->AddChild(eng::Prefab::Build(PanelJson("BenchGame", 8, true)));
  for (int i = 0; i < hiddenPanels; ++i)
    root.GetParent(EUILayer::Pop)->AddChild(eng::Prefab::Build(PanelJson("BenchHidden" + std::to_string(i), 12, false)));
  auto popup = PanelJson("BenchPopup", 3, true);
  popup["image"] = {{"color", "#00000099"}};
  root.GetParent(EUILayer::Pop)->AddChild(eng::Prefab::Build(popup));
}

// The game as the binary starts it (headless): every manager that runs per frame, the board, and
// whatever screens the start-up shows. Made once; each benchmark moves it to its level.
void Script(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out, err;
  if (eng::ScriptDriver::Get().Run(in, "bench", out, err) != 0) std::fprintf(stderr, "%s", err.str().c_str());
}

void StartGameOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  SDL_SetMainReady();
  AppOptions o;
  auto dir = std::filesystem::temp_directory_path() / "vialyn-frame-bench";
  std::filesystem::remove_all(dir);
  o.dataDir = dir.string();
  o.headless = true;
  AppOptions::SetCurrent(o);
  eng::Log::SetEnabled(false);
  eng::Paths::SetDataDir(o.dataDir);
  eng::Random::Get().Seed(1);
  eng::EngineOptions eo;
  eng::Engine::Get().Init(eo);
  LoadingMgr::Launch(o);
  AppHooks::RunStartup(o);
}

struct Scene {
  Scene(int level, bool screens) {
    StartGameOnce();
    Script("set-level " + std::to_string(level) + "\nframes 120\n");  // start-up tweens settle
    ui_ = UIRoot::Instance().GetNode();
    wasActive_ = ui_->ActiveSelf();
    ui_->SetActive(screens);
    if (screens) AddScreens(16);
    Script("frames 10\n");
  }
  ~Scene() {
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

// A renderer for drawing: a hidden window's accelerated renderer when there is a display, else an
// off-screen software one.
struct Target {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<eng::Renderer> renderer;
  std::string name;
  Target(int w, int h) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 &&
        (window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN)) != nullptr)
      sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl = SDL_CreateSoftwareRenderer(surface);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    name = info.name ? info.name : "?";
    renderer = std::make_unique<eng::Renderer>(sdl);
  }
  ~Target() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
  }
};

void Draw(benchmark::State& state, int level) {
  Scene scene(level, false);
  Target target(eng::Engine::Get().ScreenWidth(), eng::Engine::Get().ScreenHeight());
  uint64_t calls = target.renderer->DrawCalls();
  for (auto _ : state) {
    eng::Engine::Get().DrawScene(*target.renderer);
    SDL_RenderFlush(target.sdl);
  }
  state.SetLabel(target.name);
  // Batches sent per frame (GPU renderers; the software renderer draws picture by picture).
  state.counters["batches"] = static_cast<double>(target.renderer->DrawCalls() - calls) /
                              static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

void IdleLevel1(benchmark::State& s) { Idle(s, 1, false); }
void IdleLevel1000(benchmark::State& s) { Idle(s, 1000, false); }
void IdleLevel1000WithGameScreenAndPopup(benchmark::State& s) { Idle(s, 1000, true); }
void DrawLevel1(benchmark::State& s) { Draw(s, 1); }
void DrawLevel1000(benchmark::State& s) { Draw(s, 1000); }

BENCHMARK(IdleLevel1)->Name("IdleFrame/Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleLevel1000)->Name("IdleFrame/Level1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleLevel1000WithGameScreenAndPopup)->Name("IdleFrame/Level1000WithGameScreenAndPopup")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLevel1)->Name("DrawFrame/Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLevel1000)->Name("DrawFrame/Level1000")->Unit(benchmark::kMicrosecond);

}  // namespace
