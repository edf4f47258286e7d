// One frame of a full board: a 14-tube level with a 4-ball pour in flight, updated (input, tweens,
// routines, components) and drawn with the software renderer into an off-screen surface. The
// argument is the screen width; the height is 16:9 portrait.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>
#include <utility>

#include "bench/FourteenTubes.h"
#include "bench/board/BoardWorld.h"
#include "board/PoolMgr.h"
#include "board/TubeData.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/tween/TweenMgr.h"
#include "level/GameMgr.h"

namespace {

struct Board {
  GameMgr* mgr = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<eng::Renderer> renderer;

  explicit Board(int w) {
    const int h = w * 16 / 9;
    bench::FreshBoardWorld(w, h);
    mgr = GameMgr::Create(&eng::Engine::Get().Root());
    mgr->StartGameWith(bench::FourteenTubes());
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<eng::Renderer>(sdl);
  }
  ~Board() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    eng::Engine::ResetForTests();
    PoolMgr::Reset();
  }
  // Keeps a 4-ball pour in flight: the next starts as soon as the last has landed.
  void KeepPouring() {
    if (mgr->IsOnMoving()) return;
    TubeData* a = mgr->GetTube(0);
    TubeData* b = mgr->GetTube(12);
    if (a->IsEmpty()) std::swap(a, b);
    mgr->OnTubeClick(a);
    mgr->OnTubeClick(b);
  }
};

void BM_BoardFrame(benchmark::State& state) {
  Board board(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    board.KeepPouring();
    eng::Engine::Get().RunFrame(1.f / 60.f);
    eng::Engine::Get().DrawScene(*board.renderer);
  }
}
BENCHMARK(BM_BoardFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMicrosecond);

// The same frame without drawing: what the board's own code costs.
void BM_BoardUpdate(benchmark::State& state) {
  Board board(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    board.KeepPouring();
    eng::Engine::Get().RunFrame(1.f / 60.f);
  }
}
BENCHMARK(BM_BoardUpdate)->Arg(1080)->Unit(benchmark::kMicrosecond);

}  // namespace
