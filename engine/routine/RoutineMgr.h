#pragma once
// Routines that run across frames and delayed calls, advanced by the game clock.
//
// Everything here moves only inside Step. A wait or delay begun during a Step starts counting
// at the next Step, so Delay(0.5f, fn) fires in the first frame by which 0.5 s of game time
// have passed after the call, and Delay(0, fn) or NextFrame(fn) fires in the next frame.
// A routine or call whose owner is gone (its liveness token expired) is dropped without running.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/tween/Target.h"

namespace eng {

struct RoutineHandle {
  std::uint64_t id = 0;
  bool Valid() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class RoutineMgr {
 public:
  static RoutineMgr& Get();
  ~RoutineMgr();
  void Step(float dt);
  // Drops every routine and delayed call (tests, scene resets).
  void Clear();

  // Runs the routine now up to its first wait, then frame by frame. A routine that ends in its
  // first run (or whose owner is already gone) gives an invalid handle.
  RoutineHandle Start(Routine routine, Target owner = {});
  // Calls fn once after `seconds` of game time; one frame when seconds is 0 or less.
  RoutineHandle Delay(float seconds, std::function<void()> fn, Target owner = {});
  // Calls fn once in the next frame.
  RoutineHandle NextFrame(std::function<void()> fn, Target owner = {});

  // Stops a routine or delayed call; false when it had already ended. Safe from inside it.
  bool Stop(RoutineHandle handle);
  // Stops everything started for this owner; returns how many.
  int StopOwner(const void* owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  // Number of Steps so far; waits use it to skip the step they were begun in.
  std::uint64_t StepNumber() const { return step_; }

 private:
  struct Entry {
    std::uint64_t id = 0;
    Routine::Handle co;          // a routine, or
    std::function<void()> call;  // a delayed call
    RoutineWait wait;            // what the delayed call waits for
    Target owner;
    bool stopped = false;
  };
  bool Ready(RoutineWait& wait, double dt) const;
  RoutineHandle Push(Entry entry);
  void Sweep();

  std::vector<Entry> entries_;
  std::uint64_t step_ = 0;
  std::uint64_t nextId_ = 1;
  int running_ = 0;  // > 0 while routine code or a delayed call runs: frames are freed later
};

}  // namespace eng
