#pragma once
// One ball: its colour, its resting height in the tube, its cover and its motion.
#include <functional>
#include <string>
#include <vector>

#include "board/IBall.h"
#include "board/IObject.h"
#include "board/ObjectData.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

class IGameManager;

namespace eng {
class Sprite;
}

class BallData : public ObjectData, public IBall, public IPos, public ISprite {
 public:
  BallData() = default;
  ~BallData() override;
  BallData(const BallData&) = delete;
  BallData& operator=(const BallData&) = delete;
  ETemplateKind TemplateKind() const override { return ETemplateKind::Ball; }
  void Init(eng::Node* parent) override;
  void Enable() override;
  void Disable() override;

  // IBall
  int Index() const override { return _index; }
  bool IsOpenQuestion() const override { return _isOpenQuestion; }
  bool IsFull() const override { return _isFull; }
  void SetInfo(int index) override;
  void Select(float y) override;
  void CancelSelect(bool isForce) override;
  void MoveToPos(bool isEndNode, std::vector<eng::Vec3> posArray, float delayTime,
                 std::function<void()> onCompleted) override;
  void SetQuestionState(bool isOpen, float duration) override;
  void ChangeSkin() override;
  void SetFullState() override { _isFull = true; }
  eng::Vec3 LocalPos() const override;
  eng::Vec3 WorldPos() const override;
  void StopMotion() override;

  // IPos: places the ball and makes that height its resting height.
  void SetPos(eng::Vec3 pos) override;
  // ISprite
  void SetSprite(const SkinSprite* sprite) override;

  void InjectGameManager(IGameManager* manager) { _manager = manager; }
  float RestY() const { return _posY; }
  // Opacity of the cover now (0 hidden, 1 showing).
  float CoverAlpha() const;

  // "change_boom_step": balls of the bomb colour show the pours left.
  void OnChangeBoomStep(int step);
  // The number shown on the ball (the bomb countdown), empty when none shows.
  std::string Number() const;

 private:
  void SetLocalY(float y);
  // The shape mark of the ball's colour (a picture path; empty: none).
  void ShowMark(const std::string& picture);
  // The ball's body: a picture when one is given and readable (true), else the shape in `color`.
  bool SetBody(eng::Color color, const std::string& picture);
  // Draws or leaves out what the cover hides: the body and its mark.
  void ShowUnderCover(bool show);
  // The hidden-ball cover's picture (kept as it is when none is given).
  void ShowCover(const std::string& picture);
  eng::Tween MoveLocal(eng::Vec3 to, float duration);
  eng::Tween PunchLocal();

  IGameManager* _manager = nullptr;
  float _posY = 0.f;
  int _index = 0;
  eng::Sprite* _questionBall = nullptr;
  eng::Node* _boomLine = nullptr;
  eng::Node* _text = nullptr;
  eng::Node* _coinStar = nullptr;
  eng::Node* _mark = nullptr;
  bool _coinPictured = false;  // the lucky-coin ball shows its picture, sparkle included
  bool _isOpenQuestion = false;
  bool _isFull = false;
  eng::Tween _colorTween;
  bool _listening = false;  // subscribed to "change_boom_step" while out of the pool
};
