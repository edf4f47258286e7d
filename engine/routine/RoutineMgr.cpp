#include "engine/routine/RoutineMgr.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"

namespace eng {

namespace routine_detail {
std::uint64_t CurrentStep() { return RoutineMgr::Get().StepNumber(); }
}  // namespace routine_detail

namespace {

constexpr double kTimeEpsilon = 1e-5;

// The routine that actually waits: the deepest one in a chain of awaited routines.
Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().wait.kind == RoutineWait::Kind::Child && h.promise().wait.child &&
         !h.promise().wait.child.done()) {
    h = Routine::Handle::from_address(h.promise().wait.child.address());
  }
  return h;
}

void ReportFailure(Routine::Handle h) {
  if (!h.promise().error) return;
  // A failing routine ends alone; the frame and the other routines go on.
  try {
    std::rethrow_exception(h.promise().error);
  } catch (const std::exception& e) {
    Log::Error(std::string("[Routine] ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("[Routine] ended by an unknown exception");
  }
}

}  // namespace

RoutineMgr& RoutineMgr::Get() {
  static RoutineMgr instance;
  return instance;
}

RoutineMgr::~RoutineMgr() {
  for (Entry& e : entries_) {
    if (e.co) e.co.destroy();
  }
}

bool RoutineMgr::Ready(RoutineWait& w, double dt) const {
  if (step_ <= w.armedAt) return false;
  switch (w.kind) {
    case RoutineWait::Kind::Seconds:
      w.seconds -= dt;
      return w.seconds <= kTimeEpsilon;
    case RoutineWait::Kind::Frames:
      return --w.frames <= 0;
    case RoutineWait::Kind::Until:
      return !w.until || w.until();
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Child:
      return true;
  }
  return true;
}

void RoutineMgr::Step(float dt) {
  if (running_ > 0) return;  // stepping from inside a routine would run routines twice
  ++step_;
  const double delta = dt > 0.f ? dt : 0.0;
  ++running_;
  // A throwing delayed call still leaves the runner consistent for the next frame.
  struct Finish {
    RoutineMgr& mgr;
    ~Finish() {
      --mgr.running_;
      mgr.Sweep();
    }
  } finish{*this};
  // Routines started during this pass are appended and wait for the next Step; entries_ may
  // grow while a routine runs, so entries are looked up by index after every call.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped) continue;
    if (!entries_[i].owner.Alive()) {
      entries_[i].stopped = true;
      continue;
    }
    if (entries_[i].co) {
      Routine::Handle inner = Innermost(entries_[i].co);
      if (!Ready(inner.promise().wait, delta)) continue;
      inner.resume();
      Routine::Handle root = entries_[i].co;
      if (root.done()) {
        ReportFailure(root);
        entries_[i].stopped = true;
      }
    } else {
      if (!Ready(entries_[i].wait, delta)) continue;
      entries_[i].stopped = true;  // once, even if the call throws or restarts itself
      std::function<void()> call = std::move(entries_[i].call);
      if (call) call();
    }
  }
}

void RoutineMgr::Sweep() {
  if (running_ > 0) return;
  std::vector<Entry> dead;
  for (Entry& e : entries_) {
    if (e.stopped) dead.push_back(std::move(e));
  }
  std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
  // Frames are destroyed after the list is consistent: their locals' destructors may call back.
  ++running_;
  for (Entry& e : dead) {
    if (e.co) e.co.destroy();
  }
  --running_;
}

void RoutineMgr::Clear() {
  for (Entry& e : entries_) e.stopped = true;
  Sweep();
}

RoutineHandle RoutineMgr::Push(Entry entry) {
  entry.id = nextId_++;
  const RoutineHandle handle{entry.id};
  entries_.push_back(std::move(entry));
  return handle;
}

RoutineHandle RoutineMgr::Start(Routine routine, Target owner) {
  if (!routine.Valid() || !owner.Alive()) return {};
  Routine::Handle h = routine.Release();
  ++running_;
  h.resume();
  --running_;
  if (h.done()) {
    ReportFailure(h);
    h.destroy();
    Sweep();
    return {};
  }
  Entry e;
  e.co = h;
  e.owner = std::move(owner);
  const RoutineHandle handle = Push(std::move(e));
  Sweep();
  return handle;
}

RoutineHandle RoutineMgr::Delay(float seconds, std::function<void()> fn, Target owner) {
  if (!fn || !owner.Alive()) return {};
  Entry e;
  e.call = std::move(fn);
  e.wait.kind = RoutineWait::Kind::Seconds;
  e.wait.seconds = seconds;
  e.wait.armedAt = step_;
  e.owner = std::move(owner);
  return Push(std::move(e));
}

RoutineHandle RoutineMgr::NextFrame(std::function<void()> fn, Target owner) {
  if (!fn || !owner.Alive()) return {};
  Entry e;
  e.call = std::move(fn);
  e.wait.kind = RoutineWait::Kind::Frames;
  e.wait.frames = 1;
  e.wait.armedAt = step_;
  e.owner = std::move(owner);
  return Push(std::move(e));
}

bool RoutineMgr::Stop(RoutineHandle handle) {
  for (Entry& e : entries_) {
    if (e.id == handle.id && !e.stopped) {
      e.stopped = true;
      Sweep();
      return true;
    }
  }
  return false;
}

int RoutineMgr::StopOwner(const void* owner) {
  if (owner == nullptr) return 0;
  int n = 0;
  for (Entry& e : entries_) {
    if (!e.stopped && e.owner.id == owner) {
      e.stopped = true;
      ++n;
    }
  }
  Sweep();
  return n;
}

bool RoutineMgr::IsRunning(RoutineHandle handle) const {
  for (const Entry& e : entries_) {
    if (e.id == handle.id) return !e.stopped && e.owner.Alive();
  }
  return false;
}

std::size_t RoutineMgr::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped && e.owner.Alive(); }));
}

}  // namespace eng
