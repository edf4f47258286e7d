#pragma once
// The inside of one tween: a curve of time with no clock of its own. Seek(t) puts the target
// where the curve is at t (counted from the tween's creation, delay included) and fires the
// callbacks passed on the way. Only TweenMgr::Step (or an enclosing sequence) calls Seek, so a
// test that steps the game clock to 0.34 s sees exactly the value the curve has at 0.34 s.
//
// Handles (Tween, Sequence) and the factories in Tweens.h are the way to use this; the fields are
// open because the runner, the sequences and the handles all work on them.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Target.h"
#include "engine/tween/TweenId.h"

namespace eng {

enum class LoopType {
  Restart,  // every loop plays from the start again
  Yoyo,     // every second loop plays backwards
};

// Times within this distance count as reached, so float frame times that add up to a duration
// (0.12 s as twelve 0.01 s frames) end the tween in that frame and not one frame late.
inline constexpr double kTimeEpsilon = 1e-5;

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings; change them before the tween starts.
  Ease ease = kDefaultEase;
  double delay = 0.0;
  int loops = 1;  // -1: without end
  LoopType loopType = LoopType::Restart;
  TweenId id;
  Target target;
  std::function<void()> onStart;         // when the delay is over and the start values are taken
  std::function<void()> onUpdate;        // after every change of the value
  std::function<void()> onStepComplete;  // at the end of each loop
  std::function<void()> onComplete;      // once, at the end of the last loop

  // State.
  double elapsed = 0.0;  // time the runner has given this tween
  bool started = false;
  bool done = false;
  bool killed = false;
  bool paused = false;
  bool nested = false;  // owned by a sequence instead of the runner
  std::int64_t loopsDone = 0;

  // Length of one loop.
  virtual double Duration() const = 0;
  // Loops actually played: endless tweens of no length and endless tweens inside a sequence play once.
  std::int64_t PlayedLoops() const;
  bool Endless() const { return PlayedLoops() < 0; }
  // Whole length, delay included; only meaningful when not endless.
  double Span() const;
  bool Running() const { return !killed && !done; }

  // Puts the curve at time t. With events off it only draws (a sequence playing backwards).
  void Seek(double t, bool events = true);
  // Jumps to the end and fires what is still due, completion included; the caller then drops it.
  void Complete();
  // Relative targets count from the start value (only value tweens use it).
  virtual void SetRelative(bool) {}
  // Stops what this tween holds for `match` inside itself (sequences); returns how many stopped.
  virtual int KillNested(const std::function<bool(const TweenCore&)>&, bool /*complete*/) { return 0; }
  virtual bool HoldsNested(const std::function<bool(const TweenCore&)>&) const { return false; }
  // Lets an enclosing sequence play this tween again in its next loop (start values are kept).
  virtual void Rewind();

 protected:
  // Takes the start values from the target.
  virtual void Begin() {}
  // Draws the curve at position `pos` within one loop (0..Duration()), played forwards or not.
  virtual void Render(double pos, bool forward) = 0;
  // Called between loops.
  virtual void OnLoopRestart() {}

 private:
  void Apply(std::int64_t loop, double local);
};

}  // namespace eng
