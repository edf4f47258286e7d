#include "engine/tween/TweenMgr.h"

#include <algorithm>
#include <functional>

namespace eng {

TweenMgr& TweenMgr::Get() {
  static TweenMgr instance;
  return instance;
}

void TweenMgr::Add(std::shared_ptr<TweenCore> core) {
  if (!core) return;
  (stepping_ ? pending_ : active_).push_back(std::move(core));
}

void TweenMgr::Step(float dt) {
  if (stepping_) return;  // a callback stepping the clock again would play tweens twice
  const double delta = dt > 0.f ? dt : 0.0;
  stepping_ = true;
  // If a callback throws, the runner is still left consistent for the next frame.
  struct Finish {
    TweenMgr& mgr;
    ~Finish() { mgr.EndStep(); }
  } finish{*this};
  // Callbacks only add to pending_ and only flag tweens, so active_ stays put while it is walked.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore& core = *active_[i];
    if (!core.Running() || core.nested || core.paused) continue;
    if (!core.target.Alive()) {
      core.killed = true;  // its object is gone: drop it silently
      continue;
    }
    core.elapsed += delta;
    core.Seek(core.elapsed);
  }
}

void TweenMgr::EndStep() {
  stepping_ = false;
  std::erase_if(active_, [](const std::shared_ptr<TweenCore>& c) { return !c->Running() || c->nested; });
  for (auto& core : pending_) {
    if (core->Running() && !core->nested) active_.push_back(std::move(core));
  }
  pending_.clear();
}

void TweenMgr::Clear() {
  for (auto& core : active_) core->killed = true;
  for (auto& core : pending_) core->killed = true;
  if (!stepping_) active_.clear();
  pending_.clear();
}

int TweenMgr::Kill(const std::function<bool(const TweenCore&)>& match, bool complete) {
  // Completions may start or stop tweens, so the list is copied before anything is called.
  std::vector<std::shared_ptr<TweenCore>> all;
  all.reserve(active_.size() + pending_.size());
  for (const auto& list : {&active_, &pending_}) {
    for (const auto& core : *list) {
      if (core->Running() && !core->nested) all.push_back(core);
    }
  }
  int count = 0;
  for (const auto& core : all) {
    if (!core->Running()) continue;
    if (match(*core)) {
      if (complete && core->target.Alive()) core->Complete();
      core->killed = true;
      ++count;
    } else {
      count += core->KillNested(match, complete);
    }
  }
  return count;
}

int TweenMgr::KillTarget(const void* target, bool complete) {
  if (target == nullptr) return 0;
  return Kill([target](const TweenCore& c) { return c.target.id == target; }, complete);
}

int TweenMgr::KillId(const TweenId& id, bool complete) {
  if (id.Empty()) return 0;
  return Kill([&id](const TweenCore& c) { return c.id == id; }, complete);
}

bool TweenMgr::IsTweening(const void* target) const {
  if (target == nullptr) return false;
  auto match = [target](const TweenCore& c) { return c.target.id == target; };
  for (const auto& list : {&active_, &pending_}) {
    for (const auto& core : *list) {
      if (!core->Running() || core->nested || !core->target.Alive()) continue;
      if (match(*core) || core->HoldsNested(match)) return true;
    }
  }
  return false;
}

std::size_t TweenMgr::ActiveCount() const {
  std::size_t n = 0;
  for (const auto& list : {&active_, &pending_}) {
    for (const auto& core : *list) {
      if (core->Running() && !core->nested && core->target.Alive()) ++n;
    }
  }
  return n;
}

}  // namespace eng
