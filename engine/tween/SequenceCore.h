#pragma once
// A timeline of tweens and callbacks. Items are placed at fixed times when the sequence is built;
// playing it seeks every item to the sequence's time, in time order, so one long frame still
// starts, finishes and calls back everything it passed in the right order.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng {

class SequenceCore : public TweenCore {
 public:
  // Each returns false (and changes nothing) when the sequence has already started or the tween
  // cannot be taken: already running on its own, already in a sequence, killed, or this sequence.
  bool Append(const std::shared_ptr<TweenCore>& child);
  bool Join(const std::shared_ptr<TweenCore>& child);  // starts together with the last one placed
  bool Insert(double time, const std::shared_ptr<TweenCore>& child);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  bool AppendCallback(std::function<void()> fn);
  bool InsertCallback(double time, std::function<void()> fn);

  double Duration() const override { return duration_; }
  int KillNested(const std::function<bool(const TweenCore&)>& match, bool complete) override;
  bool HoldsNested(const std::function<bool(const TweenCore&)>& match) const override;
  void Rewind() override;

 protected:
  void Begin() override;
  void Render(double pos, bool forward) override;
  void OnLoopRestart() override;

 private:
  struct Item {
    double start = 0.0;
    std::shared_ptr<TweenCore> child;  // or a callback
    std::function<void()> callback;
    bool fired = false;
  };
  bool CanTake(const std::shared_ptr<TweenCore>& child) const;
  void Place(double start, const std::shared_ptr<TweenCore>& child);
  // Lets every item play again in the next loop (this sequence's own loop count is kept).
  void RewindItems();

  std::vector<Item> items_;
  double duration_ = 0.0;
  double lastStart_ = 0.0;
};

}  // namespace eng
