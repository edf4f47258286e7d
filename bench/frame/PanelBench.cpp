// The screens' own cost: one frame (update and draw) of a full-screen panel with a pop-up and a toast
// over a 14-tube board, and opening plus closing a pop-up. The panels are the game's own (the game
// screen when it exists, else the main screen; the quit pop-up).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include "GameScene.h"
#include "bench/FourteenTubes.h"
#include "engine/Engine.h"
#include "level/GameMgr.h"
#include "ui/UIMgr.h"

namespace {

struct PanelScene {
  PanelScene() {
    bench::StartGameOnce();
    GameMgr::Instance().StartGameWith(bench::FourteenTubes());
    full = bench::ShowFullScreen();
    UIMgr::Get().Open(EUIPanel::QuitView, nlohmann::json::array());
    bench::Script("frames 60\n");
  }
  ~PanelScene() {
    UIMgr::Get().Close(EUIPanel::QuitView);
    if (full) UIMgr::Get().Back();
  }
  BasePanel* full = nullptr;
};

void PanelFrame(benchmark::State& state) {
  PanelScene scene;
  bench::Target target(eng::Engine::Get().ScreenWidth(), eng::Engine::Get().ScreenHeight());
  long frame = 0;
  for (auto _ : state) {
    // A toast shows about 1.4 s: a new one every second keeps one on screen.
    if (frame++ % 60 == 0) UIMgr::Get().ShowToast(frame % 120 == 1 ? "AdsNotReady" : "70070");
    eng::Engine::Get().RunFrame(1.f / 60.f);
    eng::Engine::Get().DrawScene(*target.renderer);
    SDL_RenderFlush(target.sdl);
  }
  state.SetLabel(target.name + (scene.full ? " " + std::string(EUIPanelName(scene.full->PanelType())) : " no screen"));
}
BENCHMARK(PanelFrame)->Name("PanelFrame/FullScreenPopupToast14Tubes")->Unit(benchmark::kMicrosecond);

void OpenClose(benchmark::State& state) {
  PanelScene scene;
  UIMgr& ui = UIMgr::Get();
  ui.Close(EUIPanel::QuitView);
  for (auto _ : state) {
    ui.Open(EUIPanel::QuitView, nlohmann::json::array());
    ui.Close(EUIPanel::QuitView);
  }
}
BENCHMARK(OpenClose)->Name("Panel/OpenAndClosePopup")->Unit(benchmark::kMicrosecond);

}  // namespace
