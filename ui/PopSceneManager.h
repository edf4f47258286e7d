#pragma once
// The queue of pop-ups due when the player moves on: highest weight first (equal weights in the
// order added), one at a time. Each queued pop-up calls Run() again when it closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Single.h"

struct PopScene {
  int32_t Weight = 0;
  std::function<void()> RunAction;
};

class PopSceneManager : public Single<PopSceneManager> {
 public:
  static PopSceneManager& Get() { return Instance(); }
  // Queues an entry; the very same entry twice is refused (logged).
  void AddPop(std::shared_ptr<PopScene> pop);
  // Runs and removes the first entry; a warning when the queue is empty.
  void Run();
  // Empties the queue with a warning (the player left for another screen).
  void Stop();
  // Empties the queue quietly.
  void Dispose() { pops.clear(); }
  int PopSceneCount() const { return static_cast<int>(pops.size()); }

 private:
  friend class Single<PopSceneManager>;
  PopSceneManager() = default;
  std::vector<std::shared_ptr<PopScene>> pops;
};
