/*
 * Polls from the frame loop until the user id and the instance id are both known, then deletes
 * itself. The constructor builds one task per id and queues those whose id is still missing; Step
 * drops finished tasks and lets the others send a request. Replies arrive later through callbacks,
 * which use the weak alive flag to tell whether the keeper still exists.
 */
#include "analytics/AnalyticsSessionKeeper.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/ZelkoSDK.h"

namespace {
std::unique_ptr<AnalyticsSessionKeeper>& Holder() {
  static std::unique_ptr<AnalyticsSessionKeeper> keeper;
  return keeper;
}
}  // namespace

// The returned pointer is owned by Holder and dangles once the keeper has destroyed itself, so do
// not store it.
AnalyticsSessionKeeper* AnalyticsSessionKeeper::Create() {
  auto& h = Holder();
  if (!h) {
    h.reset(new AnalyticsSessionKeeper());
    AnalyticsSessionKeeper* self = h.get();
    self->hook_ = eng::Engine::Get().AddFrameHook([self](float dt) { self->Step(dt); });
  }
  return h.get();
}

AnalyticsSessionKeeper* AnalyticsSessionKeeper::Current() { return Holder().get(); }
void AnalyticsSessionKeeper::ResetForTests() { Holder().reset(); }

// Clearing the flag makes late replies return before they touch the deleted keeper.
AnalyticsSessionKeeper::~AnalyticsSessionKeeper() {
  *alive_ = false;
  if (hook_) eng::Engine::Get().RemoveFrameHook(hook_);
}

AnalyticsSessionKeeper::AnalyticsSessionKeeper() {
  auto& rt = ZelkoSDK::Runtime();
  std::weak_ptr<bool> alive = alive_;

  auto user = std::make_shared<SessionTask>();
  user->start = [&rt]() {
    if (rt.identity.UserId().empty()) return false;
    rt.analytics.SetUserId(rt.identity.UserId());
    return true;
  };
  user->finished = [&rt]() { return !rt.identity.UserId().empty(); };
  user->update = [this, &rt, alive]() {
    // One request at a time, with starts at least kRetryGap apart: after a failed try at 3 s, the
    // next goes out on the first poll from 6 s on. The initial -1e9 lets the first try go without
    // a gap.
    if (userInFlight_ || time_ - lastUserTry_ < kRetryGap) return;
    userInFlight_ = true;
    lastUserTry_ = time_;
    rt.bootstrap.RequestUserAuthentication(5, [this, &rt, alive](bool ok) {
      if (alive.expired() || !*alive.lock()) return;
      if (ok && !rt.identity.UserId().empty()) {
        rt.analytics.SetUserId(rt.identity.UserId());
        eng::Log::Info("[SKP] Reclaim UID: " + rt.identity.UserId());
      }
      // Cleared on failure too; otherwise one failed reply would block every later try.
      userInFlight_ = false;
    });
  };

  auto id = std::make_shared<SessionTask>();
  id->start = [&rt]() {
    if (rt.identity.InstanceId().empty()) return false;
    rt.analytics.SetInstanceId(rt.identity.InstanceId());
    return true;
  };
  id->finished = [&rt]() { return !rt.identity.InstanceId().empty(); };
  id->update = [this, &rt, alive]() {
    if (idInFlight_ || time_ - lastIdTry_ < kRetryGap) return;
    idInFlight_ = true;
    lastIdTry_ = time_;
    rt.bootstrap.RequestInstanceId([this, &rt, alive](const std::string& value) {
      if (alive.expired() || !*alive.lock()) return;
      if (!value.empty()) {
        rt.analytics.SetInstanceId(value);
        // Storing the id in the identity is what makes finished() true on the next poll.
        rt.identity.SetInstanceId(value);
        eng::Log::Info("[SKP] Reclaim analytics instance id: " + value);
      }
      idInFlight_ = false;
    });
  };

  // Start succeeds when the id is already known, and such a task is never queued.
  for (auto& t : {user, id})
    if (!t->Start()) tasks_.push_back(t);
}

void AnalyticsSessionKeeper::Step(float dt) {
  time_ += dt;
  wait_ -= dt;
  if (wait_ > 0) return;
  wait_ = kPollWait;
  if (tasks_.empty()) {
    eng::Log::Info("[SKP] All task is done. release self.");
    Destroy();
    return;
  }
  // An unset HasNetwork counts as being online.
  if (HasNetwork && !HasNetwork()) return;
  std::vector<std::shared_ptr<SessionTask>> done;
  for (auto& t : tasks_) {
    if (t->Finished()) done.push_back(t);
    else t->Update();
  }
  // Erased after the loop, because erasing from tasks_ while walking it would invalidate the
  // iterators.
  for (auto& t : done) std::erase(tasks_, t);
}

void AnalyticsSessionKeeper::Destroy() {
  // The engine ticks a copy of its hook list, so removing our hook and ourselves here is safe.
  int hook = hook_;
  // Zeroed so that the destructor does not remove the hook a second time. The reset below deletes
  // this object, so no member may be used after it, and Step returns straight away.
  hook_ = 0;
  eng::Engine::Get().RemoveFrameHook(hook);
  Holder().reset();
}
