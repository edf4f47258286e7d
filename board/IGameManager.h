#pragma once
// What tubes and balls ask of the level controller.
#include "board/RecordStep.h"
#include "board/SkinConfig.h"
#include "engine/Math.h"

class ITube;
class BallData;

class IGameManager {
 public:
  virtual ~IGameManager() = default;
  virtual const SkinConfig& CurrentSkin() const = 0;
  virtual bool IsQuestionRule() const = 0;
  virtual int Capacity() const = 0;
  virtual void OnTubeClick(ITube* tube) = 0;
  // A pooled ball placed under the ball layer.
  virtual BallData* GetBall() = 0;
  // True when the level holds exactly `count` balls of colour `index`.
  virtual bool IsAllCollected(int index, int count) const = 0;
  virtual void OnMoveEnd(const RecordStep& move_step) = 0;
  virtual float ComputeTubeHeight(int capacity) const = 0;

  // The controller's state that the board's rules read. The board sits below the global game
  // data, so the mode and the special rules reach it through the controller.
  virtual bool IsDailyChallenge() const = 0;
  virtual bool HasBoom() const = 0;
  virtual int RemainBoomStep() const = 0;
  virtual int BoomColorIndex() const = 0;
  virtual int LuckyCoinIndex() const = 0;
  virtual const SkinBallColors& BallColors() const = 0;
  // A tube just became identical with `colour`; coinPos is the world position of a ball near
  // its middle. The controller disarms the bomb or gathers the lucky coin of that colour.
  virtual void OnTubeCompleted(int colour, eng::Vec3 coinPos) = 0;
  // A ball dropped back or landed: the ball sound (the sound layer sits above the board).
  virtual void PlayBallSound() {}
};
