#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace eng {

bool SequenceCore::CanTake(const std::shared_ptr<TweenCore>& child) const {
  return !started && child && child.get() != this && !child->started && !child->nested && !child->killed &&
         !child->done;
}

void SequenceCore::Place(double start, const std::shared_ptr<TweenCore>& child) {
  child->nested = true;  // the runner lets go of it at its next pass
  // A sequence belongs to the target of its first tween unless it was given one, so stopping
  // a ball's tweens also stops the flight sequence that moves it.
  if (target.id == nullptr && child->target.id != nullptr) target = child->target;
  Item item;
  item.start = start;
  item.child = child;
  items_.push_back(std::move(item));
  lastStart_ = start;
  duration_ = std::max(duration_, start + child->Span());
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child) {
  if (!CanTake(child)) return false;
  Place(duration_, child);
  return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
  if (!CanTake(child)) return false;
  Place(lastStart_, child);
  return true;
}

bool SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& child) {
  if (!CanTake(child)) return false;
  Place(std::max(0.0, time), child);
  return true;
}

bool SequenceCore::AppendInterval(double seconds) {
  if (started || seconds < 0.0) return false;
  duration_ += seconds;
  return true;
}

bool SequenceCore::PrependInterval(double seconds) {
  if (started || seconds < 0.0) return false;
  for (Item& item : items_) item.start += seconds;
  lastStart_ += seconds;
  duration_ += seconds;
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> fn) { return InsertCallback(duration_, std::move(fn)); }

bool SequenceCore::InsertCallback(double time, std::function<void()> fn) {
  if (started || !fn) return false;
  Item item;
  item.start = std::max(0.0, time);
  item.callback = std::move(fn);
  duration_ = std::max(duration_, item.start);
  items_.push_back(std::move(item));
  return true;
}

void SequenceCore::Begin() {
  // Time order, and placing order among equal times: a callback appended after a tween fires
  // after that tween has finished and before the next one starts.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Render(double pos, bool forward) {
  // Items that have played but lie after `pos` (a restarted or backwards loop) go back to their
  // start first, latest first, so that earlier items on the same value win below.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->child && it->child->started && !it->child->killed && pos + kTimeEpsilon < it->start) {
      it->child->Seek(0.0, false);
    }
  }
  for (Item& item : items_) {
    if (pos + kTimeEpsilon < item.start) continue;
    if (!item.child) {
      if (forward && !item.fired) {
        item.fired = true;
        item.callback();
        if (killed) return;
      }
      continue;
    }
    TweenCore& child = *item.child;
    if (child.killed) continue;
    if (!child.target.Alive()) {
      child.killed = true;  // its object is gone: drop it silently
      continue;
    }
    child.Seek(std::clamp(pos - item.start, 0.0, child.Span()), forward);
    if (killed) return;
  }
}

void SequenceCore::OnLoopRestart() { RewindItems(); }

void SequenceCore::Rewind() {
  TweenCore::Rewind();
  RewindItems();
}

void SequenceCore::RewindItems() {
  for (Item& item : items_) {
    item.fired = false;
    if (item.child) item.child->Rewind();
  }
}

int SequenceCore::KillNested(const std::function<bool(const TweenCore&)>& match, bool complete) {
  int count = 0;
  for (Item& item : items_) {
    if (!item.child || item.child->killed) continue;
    if (match(*item.child)) {
      if (complete) item.child->Complete();
      item.child->killed = true;
      ++count;
    } else {
      count += item.child->KillNested(match, complete);
    }
  }
  return count;
}

bool SequenceCore::HoldsNested(const std::function<bool(const TweenCore&)>& match) const {
  for (const Item& item : items_) {
    if (!item.child || item.child->killed || item.child->done) continue;
    if (match(*item.child) || item.child->HoldsNested(match)) return true;
  }
  return false;
}

}  // namespace eng
