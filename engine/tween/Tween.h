#pragma once
// Handles to running tweens. A handle does not keep its tween alive: once the tween has finished
// or was stopped, the handle goes quiet (every call does nothing, IsActive() is false), so a
// handle may be kept in a field and used later without checks.
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace eng {

class SequenceCore;

class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

  // Still going (possibly waiting for its delay or paused).
  bool IsActive() const;
  bool IsPlaying() const;
  float Elapsed() const;
  // Length of one loop.
  float Duration() const;

  // Delay, loops and relative targets are taken only before the tween starts; a sequence plays its
  // tweens with their own curves and ignores its own ease.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // count -1: without end. Count 0 counts as 1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetId(TweenId id);
  Tween& SetTarget(Target target);
  // The target value counts from the value at the start (value tweens only).
  Tween& SetRelative(bool relative = true);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& Pause();
  Tween& Play();

  // Stops the tween where it is; with complete, jumps to the end first and calls its completion.
  void Kill(bool complete = false);

  std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

 protected:
  std::weak_ptr<TweenCore> core_;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceCore>& core);

  // Building calls are ignored once the sequence has started, and for a tween that is already
  // playing on its own or sits in another sequence. A tween's length (delay and loops included)
  // is taken when it is placed, so give it its settings first; endless loops play once inside.
  // When the sequence plays backwards (yo-yo) it only draws: callbacks fire when played forwards.
  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float time, std::function<void()> fn);

 private:
  std::shared_ptr<SequenceCore> Seq() const;
};

}  // namespace eng
