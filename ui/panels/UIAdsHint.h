#pragma once
// The pointing hand that suggests the extra-tube button: at most once per puzzle, 3 s after the
// player stops tapping, from normal level 6 on, and only when an extra tube can actually be had.
#include <string>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/tween/Tween.h"

enum class HintType { None = 0, Ads = 1, Step = 2 };

enum class CheckHintResult {
  Ok = 0,
  HasShown = 1,
  ReachLimitCount = 2,
  NotAdsLevel = 3,
  NoAds = 4,
  LevelNotStart = 5,
  AdButtonNotEnabled = 6,
  SameLevel = 7,
  OldVersionUser = 8,
  Others = 999,
};

class UIAdsHint : public eng::Component {
 public:
  static constexpr int VideoStartLevel = 6;
  static constexpr const char* ShownNumKey = "AdsHintShownNum";

  void Init(HintType type);
  void OnEnable() override;
  void OnDisable() override;

  CheckHintResult CanShowHint() const;
  bool Showing() const;
  // Where the hand starts and how far it bobs; the screen sets them with its button layout.
  void SetHandStart(eng::Vec3 start) { _handStartPos = start; }
  void SetUseOldLayout(bool old) { _oldLayout = old; }

 private:
  void StartCheck();
  void StopCheck();
  void Check();
  void Hide();
  void OnLevelStart(std::string puzzleId);
  void OnUserClick(std::string action);

  eng::Node* _root = nullptr;
  eng::Node* _hand = nullptr;
  bool _hasShowHint = false;
  int _maxHintLimit = 2;
  float _hintDelayTime = 3.f;
  bool _hasInited = false;
  HintType _type = HintType::None;
  std::string _curPuzzleId = "-1";
  std::string _lastPuzzleId = "-1";
  bool _addTubeEnabled = true;
  float _handEndY = -75.f;
  eng::Vec3 _handStartPos{};
  bool _oldLayout = false;
  bool _listening = false;
  eng::RoutineHandle _check;
  eng::Tween _bob;
};
