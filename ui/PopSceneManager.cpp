/*
 * Queues pop-ups by falling Weight; each Run takes the first one off and starts its action.
 */
#include "ui/PopSceneManager.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

void PopSceneManager::AddPop(std::shared_ptr<PopScene> pop) {
  if (!pop) return;
  // Compares pointers, so two pop-ups of equal weight can both be queued.
  if (std::find(pops.begin(), pops.end(), pop) != pops.end()) {
    eng::Log::Error("PopSceneManager: the pop-up of weight " + std::to_string(pop->Weight) + " is queued already");
    return;
  }
  pops.push_back(std::move(pop));
  // Stable, so equal weights keep the order they were added in.
  std::stable_sort(pops.begin(), pops.end(), [](const auto& a, const auto& b) { return a->Weight > b->Weight; });
}

void PopSceneManager::Run() {
  if (pops.empty()) {
    eng::Log::Warn("PopSceneManager: nothing to run, " + std::to_string(pops.size()) + " pop-ups queued");
    return;
  }
  // Taken off first: the action may queue or run more.
  auto first = pops.front();
  pops.erase(pops.begin());
  if (first->RunAction) first->RunAction();
}

void PopSceneManager::Stop() {
  eng::Log::Warn("PopSceneManager: pop-ups stop");
  pops.clear();
}
