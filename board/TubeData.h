#pragma once
// One tube: its slots, its stack of balls, selection and the pour with its ball-by-ball flight.
// Taps are forwarded to the controller, which decides between selecting and pouring.
#include <vector>

#include "board/IObject.h"
#include "board/ITube.h"
#include "board/ObjectData.h"
#include "rules/Board.h"

class BallData;
class BaseClick;

class TubeData : public ObjectData, public ITube, public IPos, public ISize, public ISprite, public IOnClick {
 public:
  ETemplateKind TemplateKind() const override { return ETemplateKind::Tube; }
  void Init(eng::Node* parent) override;
  void Enable() override;
  void Disable() override;

  // ITube
  int RemianCount() const override { return _capacity - static_cast<int>(_balls.size()); }
  bool IsEmpty() const override { return _balls.empty(); }
  bool IsIdentical() override;
  bool IsMoving() const override { return _isMoving; }
  IBall* TopBall() const override;
  eng::Vec3 TopPos() const override { return _topPos; }
  eng::Vec3 BottomPos() const override { return _bottomPos; }
  eng::Vec3 LocalPos() const override;
  eng::Vec3 ImportBallPos() const override;
  void SetBalls(const std::vector<int>& balls) override;
  void SetCapacity(int count) override { _capacity = count < 0 ? 0 : count; }
  void UpdateBallsPos() override;
  void OnSelect() override;
  void CancelSelect(bool isForce) override;
  void BeginImport() override { _isMoving = true; }
  void EndImport() override;
  void Import(ITube* tube) override;
  // The pour of `count` balls the controller decided on its board value.
  void Import(ITube* tube, int count);
  bool CanImport(const ITube* tube) const override;
  ITube* InjectGameManager(IGameManager* manager) override;
  void PushToTube(IBall* ball) override;
  void Undo(ITube* tube, int Count) override;
  void SetEnable(bool value) override;
  void ChangeBallSkin() override;
  std::vector<int> Colors() const override;
  int Capacity() const override { return _capacity; }
  bool IsSelected() const override { return _isSelected; }
  std::vector<bool> Covers() const override;

  // IPos, ISize, ISprite, IOnClick
  void SetPos(eng::Vec3 pos) override;
  void SetSize(eng::Vec2 size) override;
  void SetSprite(const SkinSprite* sprite) override;
  void OnClick() override;

  // Stops every ball's motion and puts each back on its slot.
  void CancelBallsMove();
  // Demonstration playback: taps on the tube are ignored while set.
  void SetAutoStep(bool on) { _isAutoSteping = on; }
  bool IsAutoStepping() const { return _isAutoSteping; }
  float Height() const { return _height; }
  const std::vector<float>& SlotHeights() const { return _posY; }
  const std::vector<BallData*>& Balls() const { return _balls; }
  // The look the tube is drawn with (the theme's tube look once one is applied).
  const SkinTemplate& Look() const { return _look; }
  // The tube as a value: colours bottom first with their cover and finished marks.
  rules::Tube ToRules() const;
  // Its place on the board, named in the pours it reports.
  void SetBoardIndex(int index) { _boardIndex = index; }
  int BoardIndex() const { return _boardIndex; }
  // The look of a finished tube: under the question or daily rule every ball shows its colour for good.
  void ShowFinished();
  // World position of the ball near the middle, counted from the top (where the lucky coin flies from).
  eng::Vec3 MiddleBallPos() const;
  BaseClick* Click() const { return _click; }

 private:
  // The controller's skin; a tube not yet injected measures with the default one.
  const SkinConfig& Skin() const;
  eng::Node* AddPart(const char* name, int order);
  void ApplyLook();
  void LayoutLook();
  void ComputePos(eng::Vec3 pos);
  void UpdateTopY();
  void SendBall(ITube* target, int count);
  // The board's rules as the controller has them in force.
  rules::Board RulesOf(std::vector<rules::Tube> tubes) const;
  BallData* PopBall();

  IGameManager* _manager = nullptr;
  std::vector<BallData*> _balls;  // bottom first; back() is the top ball
  std::vector<float> _posY;       // [0] the highest slot, [capacity - 1] the bottom slot
  eng::Vec3 _topPos{};
  eng::Vec3 _bottomPos{};
  bool _isMoving = false;
  BaseClick* _click = nullptr;
  eng::Node* _rim = nullptr;
  eng::Node* _lip = nullptr;
  eng::Node* _foot = nullptr;
  eng::Node* _glint = nullptr;
  SkinTemplate _look;
  eng::Vec2 _size{1.f, 1.f};
  int _importIndex = 0;
  bool _isAutoSteping = false;
  bool _isSelected = false;
  float _height = 0.f;
  int _capacity = 0;
  int _boardIndex = -1;
};
