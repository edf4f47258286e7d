#pragma once
// What a tube and the controller ask of one ball.
#include <functional>
#include <vector>

#include "engine/Math.h"

class IBall {
 public:
  virtual ~IBall() = default;
  virtual int Index() const = 0;
  virtual bool IsOpenQuestion() const = 0;
  virtual bool IsFull() const = 0;
  virtual void SetInfo(int index) = 0;
  virtual void Select(float y) = 0;
  virtual void CancelSelect(bool isForce) = 0;
  // Flies through posArray (local positions), one move step per point, after delayTime.
  virtual void MoveToPos(bool isEndNode, std::vector<eng::Vec3> posArray, float delayTime,
                         std::function<void()> onCompleted) = 0;
  virtual void SetQuestionState(bool isOpen, float duration) = 0;
  virtual void ChangeSkin() = 0;
  virtual void SetFullState() = 0;
  // Local position now, and where the ball was placed in world space (effects, coin flight).
  virtual eng::Vec3 LocalPos() const = 0;
  virtual eng::Vec3 WorldPos() const = 0;
  // Stops every motion of the ball (flight, lift, punch) without calling completions.
  virtual void StopMotion() = 0;
};
