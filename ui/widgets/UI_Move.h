#pragma once
// A configurable move: to Offset over Duration after Delay, once, looping from the start, or to and
// fro between Offset and the zero position. Set the fields after adding it; with PlayOnAwake it
// starts at its first frame, and it stops when destroyed.
#include <functional>

#include "engine/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

enum class MoveType { Move = 0, MoveX, MoveY, MoveZ, MoveLocal, MoveLocalX, MoveLocalY, MoveLocalZ };

class UI_Move : public eng::Component {
 public:
  MoveType moveType = MoveType::Move;
  eng::Vec3 Offset{};
  float Duration = 2.f;
  float Delay = 0.f;
  eng::Ease EaseType = eng::Ease::Linear;
  bool IsLoop = false;
  bool IsPingPong = false;
  bool PlayOnAwake = false;
  std::function<void()> OnStart, OnUpdate, OnComplete;

  void Play();
  void Stop() { tween_.Kill(); }
  bool IsPlaying() const { return tween_.IsActive(); }

  void Start() override {
    if (PlayOnAwake) Play();
  }
  void OnDestroy() override { Stop(); }

 private:
  eng::Tween MoveTo(eng::Vec3 target);
  void PingPong(bool toOffset);
  eng::Tween tween_;
};
