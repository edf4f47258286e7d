#pragma once
// The game started as the binary starts it, for the frame benchmarks, and a renderer to draw it with.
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
#include "engine/Random.h"
#include "engine/backend/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptDriver.h"
#include "ui/UIMgr.h"

namespace bench {

// Runs script lines through the game's script driver; a failing line is printed.
inline void Script(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out, err;
  if (eng::ScriptDriver::Get().Run(in, "bench", out, err) != 0) std::fprintf(stderr, "%s", err.str().c_str());
}

// The game as the binary starts it (headless): every manager that runs per frame, the board, and
// whatever screens the start-up shows. Made once; each benchmark moves it to its level.
inline void StartGameOnce() {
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

// The full screen shown: the game screen, or the main screen before the game screen exists.
inline BasePanel* ShowFullScreen() {
  UIMgr& ui = UIMgr::Get();
  if (BasePanel* game = ui.Display(EUIPanel::Game)) return game;
  return ui.Display(EUIPanel::Main);
}

// A renderer for drawing: a hidden window's GPU renderer when there is a display with a GPU, else an
// off-screen software one. A GL device that is itself a CPU rasteriser (Mesa's llvmpipe or softpipe on
// a machine without a GPU) counts as no GPU: its figures measure its triangle set-up and pixel filling,
// not what a GPU would cost. VIALYN_BENCH_GL=1 keeps it anyway, to measure it.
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
    std::string device = eng::GlDeviceName(sdl);
    const char* keep = SDL_getenv("VIALYN_BENCH_GL");
    std::string note;
    if (sdl && eng::IsCpuRasteriser(device) && !(keep && std::string(keep) == "1")) {
      SDL_DestroyRenderer(sdl);
      sdl = nullptr;
      note = " (GL is " + device + ", a CPU rasteriser)";
    }
    if (!sdl) {
      if (window) SDL_DestroyWindow(window);
      window = nullptr;
      surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl = SDL_CreateSoftwareRenderer(surface);
      device.clear();
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    name = std::string(info.name ? info.name : "?") + (device.empty() ? "" : " on " + device) + note;
    renderer = std::make_unique<eng::Renderer>(sdl);
  }
  ~Target() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
  }
};


}  // namespace bench
