/*
 * Turns an absolute time into a loop number and a position inside that loop, then draws it. Seek()
 * first settles the loops being left, then draws the current one, then reports completion.
 * Callbacks may kill the tween, so killed is read again before going on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

std::int64_t TweenCore::PlayedLoops() const {
  if (loops == 0) return 1;
  // An endless tween of no length would divide by zero in Seek(), and a nested one would have an
  // infinite Span().
  if (loops < 0 && (nested || Duration() <= kTimeEpsilon)) return 1;
  return loops;
}

double TweenCore::Span() const {
  const std::int64_t n = PlayedLoops();
  if (n < 0) return std::numeric_limits<double>::infinity();
  return delay + Duration() * static_cast<double>(n);
}

void TweenCore::Apply(std::int64_t loop, double local) {
  // In a yo-yo of length 2, position 0.5 of loop 1 is drawn at 1.5.
  const bool forward = loopType == LoopType::Restart || loop % 2 == 0;
  Render(forward ? local : Duration() - local, forward);
}

void TweenCore::Seek(double t, bool events) {
  // A finished tween can still be drawn with events off.
  if (killed || (done && events)) return;
  if (!started) {
    if (t + kTimeEpsilon < delay) return;  // still waiting: the target is left untouched
    started = true;
    Begin();
    if (events && onStart) {
      onStart();
      if (killed) return;
    }
  }
  const double dur = Duration();
  const double play = std::max(0.0, t - delay);
  const std::int64_t count = PlayedLoops();
  bool finish = false;
  std::int64_t loop = 0;
  double local = 0.0;
  // Three loops of 0.5 s at 1.5 s give loop 2, position 0.5: the last loop's end, not a fourth
  // loop's start. Zero length always lands here, which keeps the division below valid.
  if (count >= 0 && play + kTimeEpsilon >= dur * static_cast<double>(count)) {
    finish = true;
    loop = count - 1;
    local = dur;
  } else {
    loop = static_cast<std::int64_t>(std::floor((play + kTimeEpsilon) / dur));
    local = std::clamp(play - static_cast<double>(loop) * dur, 0.0, dur);
  }

  if (events) {
    // A frame longer than several loops reports only the last loop it left.
    if (loop - loopsDone > 2) loopsDone = loop - 1;
    while (loopsDone < loop) {
      Apply(loopsDone, dur);  // finish the loop being left, so a sequence fires what it still owes
      ++loopsDone;
      if (onStepComplete) {
        onStepComplete();
        if (killed) return;
      }
      OnLoopRestart();
    }
  }
  Apply(loop, local);
  if (!events) return;
  if (onUpdate) {
    onUpdate();
    if (killed) return;
  }
  if (finish && !done) {
    // Set before the callbacks, so a Complete() from inside them returns at once and onComplete is
    // not repeated.
    done = true;
    if (onStepComplete) onStepComplete();
    if (!killed && onComplete) onComplete();
  }
}

void TweenCore::Complete() {
  if (killed || done) return;
  if (!Endless()) {
    elapsed = std::max(elapsed, Span());
    Seek(Span(), true);
    return;
  }
  if (!started) {
    started = true;
    Begin();
    if (onStart) onStart();
    if (killed) return;
  }
  // With no last loop, the current one is finished; an odd yo-yo loop therefore ends on the start
  // value.
  Apply(loopsDone, Duration());
  done = true;
  if (onComplete) onComplete();
}

void TweenCore::Rewind() {
  // started stays set, so a replay skips Begin() and onStart.
  loopsDone = 0;
  done = false;
}

}  // namespace eng
