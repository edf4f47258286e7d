/*
 * Calls lock the weak core pointer for their own duration and work directly on its fields, so a
 * setter on an expired handle falls through and still returns itself for chaining. Delay, loops
 * and relative are refused once the core has started. The building calls forward to the sequence
 * core and drop its bool result, so a refused item goes unreported. Inherited setters return
 * Tween&, so building calls must come before them in a chain.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceCore.h"

namespace eng {

bool Tween::IsActive() const {
  auto c = core_.lock();
  // The runner flags a tween whose object is gone only when it next steps it, so the target is
  // asked here as well.
  return c && c->Running() && c->target.Alive();
}

bool Tween::IsPlaying() const {
  auto c = core_.lock();
  return c && c->Running() && !c->paused && c->target.Alive();
}

float Tween::Elapsed() const {
  auto c = core_.lock();
  // Includes the delay and earlier loops: 1.2 s into a tween with delay 0.5 and length 1, this
  // gives 1.2, not 0.7.
  return c ? static_cast<float>(c->elapsed) : 0.f;
}

float Tween::Duration() const {
  auto c = core_.lock();
  return c ? static_cast<float>(c->Duration()) : 0.f;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto c = core_.lock()) c->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Negative and NaN delays become 0. Seek() subtracts the delay from its time, so changing it
  // after the start would make the value jump.
  if (auto c = core_.lock(); c && !c->started) c->delay = seconds > 0.f ? seconds : 0.0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto c = core_.lock(); c && !c->started) {
    c->loops = count < 0 ? -1 : count;
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetId(TweenId id) {
  if (auto c = core_.lock()) c->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Target target) {
  if (auto c = core_.lock()) c->target = std::move(target);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto c = core_.lock(); c && !c->started) c->SetRelative(relative);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onStart = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onStepComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::Pause() {
  if (auto c = core_.lock()) c->paused = true;
  return *this;
}

Tween& Tween::Play() {
  if (auto c = core_.lock()) c->paused = false;
  return *this;
}

void Tween::Kill(bool complete) {
  auto c = core_.lock();
  if (!c || c->killed) return;
  // Must come before the flag is set, because Complete() and Seek() return at once on a killed
  // tween.
  if (complete && c->target.Alive()) c->Complete();
  c->killed = true;
}

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

// The unchecked cast relies on the constructor accepting only a SequenceCore; an expired handle
// gives null.
std::shared_ptr<SequenceCore> Sequence::Seq() const { return std::static_pointer_cast<SequenceCore>(core_.lock()); }

Sequence& Sequence::Append(const Tween& tween) {
  if (auto s = Seq()) s->Append(tween.Core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto s = Seq()) s->Join(tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  if (auto s = Seq()) s->Insert(time, tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = Seq()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto s = Seq()) s->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto s = Seq()) s->AppendCallback(std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
  if (auto s = Seq()) s->InsertCallback(time, std::move(fn));
  return *this;
}

}  // namespace eng
