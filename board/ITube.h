#pragma once
// What the controller asks of one tube. A tube never decides between a selection and a pour;
// it forwards taps to the controller, which calls back the operations below.
#include <vector>

#include "engine/Math.h"

class IBall;
class IGameManager;

class ITube {
 public:
  virtual ~ITube() = default;
  virtual int RemianCount() const = 0;
  virtual bool IsEmpty() const = 0;
  // The completion test; when it holds it also runs the completion side effects once.
  virtual bool IsIdentical() = 0;
  virtual bool IsMoving() const = 0;
  virtual IBall* TopBall() const = 0;
  virtual eng::Vec3 TopPos() const = 0;
  virtual eng::Vec3 BottomPos() const = 0;
  virtual eng::Vec3 LocalPos() const = 0;
  // Landing point of the next ball poured in.
  virtual eng::Vec3 ImportBallPos() const = 0;
  // One level tube array: element 0 the top slot, values <= 0 empty.
  virtual void SetBalls(const std::vector<int>& balls) = 0;
  virtual void SetCapacity(int count) = 0;
  virtual void UpdateBallsPos() = 0;
  virtual void OnSelect() = 0;
  virtual void CancelSelect(bool isForce) = 0;
  virtual void BeginImport() = 0;
  virtual void EndImport() = 0;
  virtual void Import(ITube* tube) = 0;
  virtual bool CanImport(const ITube* tube) const = 0;
  virtual ITube* InjectGameManager(IGameManager* manager) = 0;
  virtual void PushToTube(IBall* ball) = 0;
  // Moves Count balls from this tube back into tube at once (undo of a pour).
  virtual void Undo(ITube* tube, int Count) = 0;
  virtual void SetEnable(bool value) = 0;
  virtual void ChangeBallSkin() = 0;

  // The tube's content as a board value: colours bottom first (true colours, covers ignored).
  virtual std::vector<int> Colors() const = 0;
  virtual int Capacity() const = 0;
  virtual bool IsSelected() const = 0;
  // Whether each ball, bottom first, is showing its cover.
  virtual std::vector<bool> Covers() const = 0;
};
