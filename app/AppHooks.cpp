/*
 * Keeps the registered start-up steps, scene builder and autoplay runner in one shared record,
 * which the run calls read later.
 */
#include "app/AppHooks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/PlaceholderScene.h"

namespace {
struct Hooks {
  std::vector<std::pair<int, AppHooks::Step>> startup;
  AppHooks::Step scene;
  std::function<int(const AppOptions&, int)> autoplay;
};
// Built on first use, so file-scope objects in other files can register whatever order they are
// initialized in.
Hooks& H() {
  static Hooks h;
  return h;
}
}  // namespace

void AppHooks::AddStartup(int order, Step step) { H().startup.emplace_back(order, std::move(step)); }
void AppHooks::SetSceneBuilder(Step builder) { H().scene = std::move(builder); }
void AppHooks::SetAutoplay(std::function<int(const AppOptions&, int)> runner) { H().autoplay = std::move(runner); }

void AppHooks::RunStartup(const AppOptions& o) {
  // Works on a copy, so a step may register another without upsetting this loop; the newcomer does
  // not run in this pass.
  auto steps = H().startup;
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& s : steps) s.second(o);
}

void AppHooks::BuildScene(const AppOptions& o) {
  if (H().scene) H().scene(o);
  else BuildPlaceholderScene();
}

bool AppHooks::HasAutoplay() { return static_cast<bool>(H().autoplay); }
// Check HasAutoplay first: calling an empty std::function throws std::bad_function_call.
int AppHooks::RunAutoplay(const AppOptions& o, int levels) { return H().autoplay(o, levels); }
