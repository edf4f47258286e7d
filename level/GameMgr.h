#pragma once
// The controller of the level being played: builds the board from the level data, turns taps
// into selections and pours, records every finished pour, decides the win, measures play time
// and moves on to the next level. Lives in the game scene for the whole run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/BoardLayout.h"
#include "board/IGameManager.h"
#include "board/RecordStep.h"
#include "board/SkinConfig.h"
#include "core/SingleMono.h"
#include "engine/Node.h"
#include "level/BoomStepData.h"
#include "level/DeadEndWatch.h"
#include "level/LevelFlow.h"
#include "levelfiles/LevelData.h"
#include "rules/Board.h"
#include "state/GData.h"

class TubeData;
namespace eng {
class Sprite;
}
class ITube;

class GameMgr : public SingleMono<GameMgr>, public IGameManager {
 public:
  static constexpr float ClickProtectTime = 0.5f;
  static constexpr const char* KeyLevelReplayed = "ball_level_replayed";
  static constexpr const char* KeyLevelReplayerTimes = "ball_level_replayed_times";
  static constexpr const char* KeySkipReplayed = "ball_skip_replayed";

  // The controller in the scene when there is one (null otherwise); Instance() makes one.
  static GameMgr* Current() { return HasInstance() ? &Instance() : nullptr; }
  // Adds the controller (with its tube and ball layers) under parent; vialynOne is the build
  // variant flag, fixed for the life of the controller.
  static GameMgr* Create(eng::Node* parent, bool vialynOne = false);

  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;

  // ---- IGameManager ----
  const SkinConfig& CurrentSkin() const override { return _curSkin; }
  // The question rule of the current normal level; never in specified and bomb levels.
  bool IsQuestionRule() const override { return _isQuestionRule && GData::Mode() == E_GameMode::Normal; }
  int Capacity() const override { return _capacity; }
  void OnTubeClick(ITube* tube) override;
  BallData* GetBall() override;
  bool IsAllCollected(int index, int count) const override;
  void OnMoveEnd(const RecordStep& move_step) override;
  float ComputeTubeHeight(int capacity) const override;
  bool IsDailyChallenge() const override;
  bool HasBoom() const override { return _board.bombArmed; }
  int RemainBoomStep() const override { return _board.bombLeft; }
  int BoomColorIndex() const override { return _board.bombColour > 0 ? _board.bombColour : -1; }
  int LuckyCoinIndex() const override { return _luckyCoinIndex; }
  const SkinBallColors& BallColors() const override { return _ballColors; }
  void OnTubeCompleted(int colour, eng::Vec3 coinPos) override;
  void PlayBallSound() override;

  // ---- the level ----
  const LevelData& CurrentLevelDesc() const { return _levelData; }
  // The level as it stands: what every pour, undo and win is decided on.
  const rules::Board& BoardValue() const { return _board; }
  // The solver's last answer for the board on screen, and whether the dead-end notice shows.
  const SolverAnswer& SolverAnswerNow() const;
  bool IsDeadEnd() const { return _deadEndShown; }
  // Replaces the board on screen with the given tubes (bottom ball first); the tubes keep the
  // level's capacities, extra ones the largest. Empty text, or why the tubes were refused.
  std::string SetBoard(const std::vector<std::vector<int>>& tubes);
  LevelData GetLevelDataByMode();
  // Counts the balls per colour (keys in order of first appearance); the largest array length.
  int FindMaxCapacity(const std::vector<std::vector<int>>& list);
  void StartGame();
  // StartGame on given level data instead of the source of the current mode.
  void StartGameWith(const LevelData& level);
  bool AllFull();
  void EndGame();
  void EnterNextLevel(E_GameMode gameMode);
  // The screens and the theme catalogue as the level changes see them (set by the layers above).
  static LevelFlow& Flow();
  // A panel opened as a window is still open: taps on tubes are ignored.
  bool IsPause() const;
  // The special-rules levels: specified and bomb.
  static bool IsSpecialMode();
  void Clear(bool isResetGame);
  // Leaving a special or daily level, or switching to another day's level: a level with at least
  // one pour is reported as not finished.
  void QuitSpecialMode();
  void QuitDailyChallengeMode();
  void PlayDailyChallengeByDay(bool luck_coin);
  bool IsMoving() const;
  bool IsLevelWon() const { return _levelWon; }
  bool IsOnMoving() const;
  TubeData* GetTube(int index) const;
  const std::vector<TubeData*>& Tubes() const { return _tubes; }
  ITube* CurrentTube() const { return _curTube; }
  int SelectedIndex() const;
  const std::vector<RecordStep>& Records() const { return _record; }
  int SumStep() const { return sumStep; }
  int UseSteps() const { return sumStep - undoStepNum; }
  int Level() const;
  void SetLevel(int value);
  const std::vector<std::pair<int, int>>& BallPool() const { return ballPoolDict; }

  // ---- helps (GameMgrBoosters.cpp) ----
  // "undo": takes the newest pour back; answers "undo_result".
  void Undo();
  // "can_move": answers "can_move_result" with whether nothing moves.
  void CanAddTube();
  // "add_tube": one more extra slot (a new player) or one whole extra tube; answers "add_tube_result".
  void AddTube();
  // "reset_game": the level from its start, once a pour has been made.
  void ResetGame();
  void ForceResetGame();
  // "skip": the level counts as passed and the next one starts.
  void SkipLevel();
  void UndoStep(const RecordStep& record_step);
  void CancelAllSelected();
  // The most extra slots a level allows.
  int MaxAddTubeNum() const;
  int AddTubeStepNum() const { return addEmptyTubeNum; }
  int UndoStepNum() const { return undoStepNum; }
  ITube* StepTube() const { return _stepTube; }

  // ---- special rules (GameMgrSpecialRules.cpp) ----
  static bool IsQuestionMode(int level);
  // Pours left change by change_step (a pour -1, an undo +1); never above the current grant.
  void ChangeBoomStep(int change_step);
  // A continue after a lost bomb level: the countdown restarts at the next grant.
  void SetBoomStep();
  const BoomStepData* BoomSteps() const { return _boomStepData.get(); }
  bool IsBoomLost() const;
  void LuckyCoin();
  int GetLuckyCoinBall(const LuckCoinConfig& config);
  int GetLuckyCoinBallIndex();
  int BoomReplayByCoinTime = 0;

  // ---- guides of the first levels (GameMgrGuides.cpp) ----
  void OpenGuide(int level);
  void Level1OpenGuide();
  void Level1SelectGuide();
  void Level1EndGuide();
  void Level2OpenGuide();
  void Level2SelectGuide() {}
  void Level2EndGuide();
  void Level3OpenGuide();
  // The guide step while a guide follows the taps, else -1.
  int GuideStep() const;
  eng::Node* HandObj() const { return handObj; }
  const std::string& GameDesc() const { return _gameDesc; }
  eng::Node* CurGameWinFX() const;

  // ---- play clock ----
  void GetEndDuration();
  void ResetLevelTimer(bool pause);
  void ResetTimer();
  int64_t StartTimeSpan() const { return _startTimeSpan; }
  int32_t Duration() const { return _duration; }

  // ---- replay records ----
  void SetLevelReplayed(int level);
  bool IsLevelReplayed(int level) const;
  void ClearLevelReplayed();
  int ReplayTimes() const;
  int SkipReplay() const;
  void SetSkipReplay(int value);
  void ClearReplayRecord();

  // ---- layout ----
  std::vector<eng::Vec2> ComputeTubePos(int tube_count, const SkinConfig& skin);
  std::vector<eng::Vec2> TubeLayout(int count, float y, const SkinConfig& skin) const;
  void UpdateScreenInfo(const SkinConfig& skin, int count, int rowCount);
  // Fits the camera to the current board after the window changed its size.
  void Relayout();
  float CameraSize() const { return cameraSize; }
  float TubeHeight() const { return tubeHeight; }
  void DoTubeFadeAni(bool show);
  void GameContentMove(eng::Vec3 pos);
  void PauseGame(bool isMoving);
  void ResumeGame(bool isMoving);

  // ---- theme changes ----
  void OnChangeTubeTheme();
  void OnChangeBallTheme();

  // Runs callback after `time` seconds of game time (one frame when time <= 0).
  void Delay(float time, std::function<void()> callback);

  // Demonstration playback: while on, taps of the player on tubes are ignored.
  void SetAutoStepping(bool on);
  bool IsAutoStepping() const { return _autoStepping; }

  eng::Node* TubeParentTran = nullptr;
  eng::Node* BallParentTran = nullptr;
  bool VialynOne = false;
  bool DelayGameOver = false;
  bool isReplayed = false;
  // Run after every handled tap, in order; named so a guide can take its own step out again.
  std::vector<std::pair<std::string, std::function<void()>>> OnSelectTube;
  void AddSelectTube(const std::string& name, std::function<void()> action);
  void RemoveSelectTube(const std::string& name);

 private:
  void SubscribeEvents();
  void UnsubscribeEvents();
  void SetCurrentTubeEmpty();
  int IndexOf(const ITube* tube) const;
  // The completion of tube i decided on the board value, with its look and its effects (bomb
  // defused, lucky coin gathered); repeated calls change nothing further.
  bool CompleteTube(int i);
  void OnBombDefused();
  void OnLuckyColourGathered(eng::Vec3 coinPos);
  void RaiseBombLeft();
  void BuildBoardValue();
  // The board changed: the notice goes, and the solver is asked about the new board.
  void WatchBoard();
  void ShowDeadEnd(bool on);
  void ReportLeftLevel();
  void SetupBoom();
  void CreateWinFX(eng::Vec3 pos);
  void ClearGuide();
  void PlaceHand(int tube);
  void DropHand();
  void ApplyView(const BoardView& view);
  float ScreenAspect() const;
  static int64_t NowMs();

  SkinConfig _curSkin;
  SkinBallColors _ballColors;
  LevelData _levelData;
  std::vector<TubeData*> _tubes;
  std::vector<RecordStep> _record;
  int64_t _startTimeSpan = 0;
  int64_t _endTimeSpan = 0;
  int32_t _duration = 0;
  bool _timerPaused = false;  // the play time up to the pause is in _duration
  int addEmptyTubeNum = 0;
  int undoStepNum = 0;
  int sumStep = 0;
  float cameraSize = 0.f;
  bool lockClickUndo = false;
  bool lockClickReset = false;
  bool hasLevelUpdated = false;
  float tubeHeight = 0.f;
  rules::Board _board;
  std::unique_ptr<DeadEndWatch> _watch;
  bool _deadEndShown = false;
  int _luckyCoinIndex = -1;
  bool _isQuestionRule = false;
  ITube* _stepTube = nullptr;
  int _themeHintLevel = 0;
  std::vector<std::pair<int, int>> ballPoolDict;  // colour -> balls, in order of first appearance
  int _capacity = 0;
  ITube* _curTube = nullptr;
  bool _autoStepping = false;
  bool _levelWon = false;  // EndGame ran; cleared when the next level starts
  int _resizeListener = 0;
  std::unordered_map<eng::Sprite*, float> _fadeRest;  // resting opacity of faded-out sprites
  std::unique_ptr<BoomStepData> _boomStepData;
  int step = 0;                    // guide step
  eng::Node* handObj = nullptr;    // guide hand
  std::string _gameDesc;           // the instruction text last raised
  std::weak_ptr<const void> _winFXLife;
  eng::Node* _curGameWinFX = nullptr;
};
