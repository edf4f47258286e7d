// The dead-end search as the game runs it: the answer time on the board after the first pour of
// shipped levels, and the frame time of a full board while a search runs on the worker thread.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/FourteenTubes.h"
#include "bench/HardDeal.h"
#include "bench/board/BoardWorld.h"
#include "board/PoolMgr.h"
#include "board/TubeData.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "level/DeadEndWatch.h"
#include "level/GameMgr.h"
#include "rules/PourRules.h"
#include "sdk/ZelkoSDK.h"
#include "tools/LevelFiles.h"

namespace {

std::vector<levels::Level> ReadLevels(const char* mapResource) {
  std::string text, error;
  const auto mapFile = levels::ResolveResource(VIALYN_DATA_DIR, mapResource);
  if (!mapFile || !levels::ReadText(*mapFile, text, error)) throw std::runtime_error("no map " + std::string(mapResource));
  const auto map = levels::ParseMap(text, error);
  if (!map) throw std::runtime_error(error);
  std::vector<levels::Level> out;
  for (const auto& entry : map->stages) {
    const auto file = levels::ResolveResource(VIALYN_DATA_DIR, entry.url);
    if (!file || !levels::ReadText(*file, text, error)) throw std::runtime_error("no stage " + entry.url);
    const auto stage = levels::ParseStage(text, error);
    if (!stage) throw std::runtime_error(error);
    out.insert(out.end(), stage->levels.begin(), stage->levels.end());
  }
  return out;
}

// The board a player faces after the level's first stored pour.
rules::Board AfterFirstPour(const levels::Level& level) {
  rules::Board b = rules::Board::FromLevel(level.tubes);
  if (!level.steps.empty()) rules::ApplyPour(b, level.steps.front());
  return b;
}

// The daily level whose first-pour board costs the search the most boards.
rules::Board HardestDaily(std::string* id) {
  const DeadEndWatch watch;
  std::int64_t most = -1;
  rules::Board hardest;
  for (const auto& level : ReadLevels(levels::kDailyMap)) {
    const rules::Board b = AfterFirstPour(level);
    const rules::SolveResult r = rules::Solve(b, watch.options);
    if (r.expanded > most) {
      most = r.expanded;
      hardest = b;
      *id = level.puzzleId;
    }
  }
  return hardest;
}

const rules::Board& BoardOf(int which, std::string* name) {
  static std::map<int, std::pair<rules::Board, std::string>> cache;
  auto it = cache.find(which);
  if (it == cache.end()) {
    std::pair<rules::Board, std::string> entry;
    if (which == 0) {
      entry.first = HardestDaily(&entry.second);
    } else {
      static const std::vector<levels::Level> normal = ReadLevels(levels::kNormalMap);
      const auto& level = normal.at(static_cast<size_t>(which - 1));
      entry = {AfterFirstPour(level), level.puzzleId};
    }
    it = cache.emplace(which, std::move(entry)).first;
  }
  *name = it->second.second;
  return it->second.first;
}

// One answer per iteration, with the game's own limits. Argument: the normal level, 0 the
// hardest daily level.
void BM_DeadEndAnswer(benchmark::State& state) {
  std::string name;
  const rules::Board& board = BoardOf(static_cast<int>(state.range(0)), &name);
  const DeadEndWatch watch;
  SolverAnswer answer;
  for (auto _ : state) answer = EvaluateBoard(board, watch.options);
  state.SetLabel(name + " " + SolverStateName(answer.status) + " pours_left " + std::to_string(answer.poursLeft));
}
BENCHMARK(BM_DeadEndAnswer)
    ->Arg(100)->Arg(500)->Arg(1000)->Arg(0)
    ->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->UseRealTime()->Unit(benchmark::kMillisecond);

// Near the worst case of the game's budget: a long search that ends with nothing proven (answer
// unknown, no notice).
void BM_DeadEndGiveUp(benchmark::State& state) {
  const rules::Board hard = bench::HardDeal();
  const DeadEndWatch watch;
  rules::SolveResult r;
  for (auto _ : state) r = rules::Solve(hard, watch.options);
  state.SetLabel(std::string(rules::StatusName(r.status)) + " expanded " + std::to_string(r.expanded));
  state.counters["peak_MiB"] = static_cast<double>(r.peakBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DeadEndGiveUp)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->UseRealTime()->Unit(benchmark::kMillisecond);

// A full 14-tube board (12 colours) updated and drawn at 1080 x 1920 with the software renderer,
// a 4-ball pour kept in flight, while the worker searches a board the search cannot finish
// (argument 1) or with no search (0). Counters: worst_ms the slowest frame, frames_searching the
// frames that started with a search running.
void BM_FrameWhileSearching(benchmark::State& state) {
  const bool searching = state.range(0) != 0;
  const int w = 1080, h = 1920;
  bench::FreshBoardWorld(w, h);
  // The controller's own searches (one per landing) are switched off: the search measured is the
  // one below, which runs all the time.
  ZelkoSDK::Runtime().remote.SetOverride("dead_end_notice", R"({"enable":false})");
  GameMgr* mgr = GameMgr::Create(&eng::Engine::Get().Root());
  mgr->StartGameWith(bench::FourteenTubes());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  auto renderer = std::make_unique<eng::Renderer>(sdl);

  // A budget the search does not finish, so one search runs through every measured frame.
  DeadEndWatch watch;
  watch.options.maxSeconds = 1e6;
  watch.options.maxExpanded = 1'000'000'000;
  watch.options.maxStates = 3'000'000;
  const rules::Board hard = bench::HardDeal();

  double worst = 0, total = 0;
  std::int64_t frames = 0, searchedFrames = 0;
  for (auto _ : state) {
    if (searching && watch.Answer().status != SolverState::Running) watch.Ask(hard);
    if (!mgr->IsOnMoving()) {
      TubeData* a = mgr->GetTube(0);
      TubeData* b = mgr->GetTube(12);
      if (a->IsEmpty()) std::swap(a, b);
      mgr->OnTubeClick(a);
      mgr->OnTubeClick(b);
    }
    if (searching && watch.Answer().status == SolverState::Running) ++searchedFrames;
    const auto t0 = std::chrono::steady_clock::now();
    eng::Engine::Get().RunFrame(1.f / 60.f);
    eng::Engine::Get().DrawScene(*renderer);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    watch.Poll();
    worst = std::max(worst, ms);
    total += ms;
    ++frames;
  }
  state.counters["worst_ms"] = worst;
  state.counters["mean_ms"] = frames ? total / static_cast<double>(frames) : 0;
  state.counters["frames_searching"] = static_cast<double>(searchedFrames);
  renderer.reset();
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  eng::Engine::ResetForTests();
  PoolMgr::Reset();
}
BENCHMARK(BM_FrameWhileSearching)->Arg(0)->Arg(1)->Iterations(1800)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
