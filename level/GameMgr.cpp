/*
 * Runs one level from level data to win or loss, keeping it twice: as the value _board, on which
 * pours and wins are decided, and as the pooled tubes in _tubes, which show it. Both lists share
 * one index. StartGameWith fills them, OnTubeClick changes _board at once and starts the
 * animation, and OnMoveEnd lands the pour, finishes tubes and may call EndGame. Clear returns the
 * tubes to the pool before another board is built. Each change of the board goes through
 * WatchBoard to a background solver, whose answer Update picks up.
 */
#include "level/GameMgr.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "analytics/BallAnalytics.h"
#include "board/BallData.h"
#include "board/PoolMgr.h"
#include "board/SkinCatalog.h"
#include "board/TubeData.h"
#include "core/EventEnum.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/SafeMath.h"
#include "core/HintsEvent.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/store/PrefStore.h"
#include "level/LevelHooks.h"
#include "levelfiles/DailyChallengeLevelMgr.h"
#include "levelfiles/LevelMgr.h"
#include "levelfiles/SpecifiedLevelMgr.h"
#include "rules/Board.h"
#include "rules/LevelCheck.h"
#include "rules/PlayRules.h"
#include "state/ConfigMgr.h"

// When a controller already exists it is returned as it is, and both parent and vialynOne are
// ignored.
GameMgr* GameMgr::Create(eng::Node* parent, bool vialynOne) {
  if (HasInstance()) return &Instance();
  eng::Node* node = parent->CreateChild("GameMgr");
  auto* mgr = node->AddComponent<GameMgr>();
  mgr->VialynOne = vialynOne;
  return mgr;
}

void GameMgr::Awake() {
  SingleMono<GameMgr>::Awake();
  if (!IsTheInstance()) return;  // a second controller stays switched off
  TubeParentTran = GetNode()->CreateChild("Tubes");
  BallParentTran = GetNode()->CreateChild("Balls");
  _curSkin = SkinCatalog::DefaultSkin();
  _ballColors = SkinCatalog::DefaultBallColors();
  lockClickUndo = false;
  lockClickReset = false;
  hasLevelUpdated = false;
  _watch = std::make_unique<DeadEndWatch>();
  SubscribeEvents();
  LevelMgr::Instance().Init();
  SpecifiedLevelMgr::Instance().Init();
  // The lambda holds this, so the id is kept for OnDestroy to remove the listener before the
  // controller goes.
  _resizeListener = eng::Engine::Get().AddResizeListener([this](int, int) { Relayout(); });
}

void GameMgr::OnDestroy() {
  // A second controller left Awake before it subscribed or created anything, so it has nothing to
  // undo here and must not reset the pool the real one uses.
  if (!IsTheInstance()) return;
  UnsubscribeEvents();
  eng::Engine::Get().RemoveResizeListener(_resizeListener);
  OnSelectTube.clear();
  handObj = nullptr;
  _curGameWinFX = nullptr;
  // The tubes and balls live under this node and go with it; the pool must forget them.
  _tubes.clear();
  _record.clear();
  _curTube = nullptr;
  _stepTube = nullptr;
  _watch.reset();  // stops the search thread
  PoolMgr::Reset();
}

// ShowDeadEnd runs just on the frames where Poll reports news; between them the notice stays as
// WatchBoard or the last answer left it.
void GameMgr::Update(float /*dt*/) {
  if (_watch == nullptr || !_watch->Poll()) return;
  ShowDeadEnd(_watch->Answer().deadEnd);
}

// Returns a reference, so the answer for a controller without a watch has to be a static object
// that outlives the call.
const SolverAnswer& GameMgr::SolverAnswerNow() const {
  static const SolverAnswer off;
  return _watch ? _watch->Answer() : off;
}

// Hides the notice first, since it spoke of the old board. Then either a fixed status is set (the
// default one when the check is disabled or there are no tubes) or the solver is asked. Call it
// after _board has taken its new shape.
void GameMgr::WatchBoard() {
  ShowDeadEnd(false);
  if (_watch == nullptr) return;
  SolverAnswer answer;
  if (!ConfigMgr::DeadEndConfig().enable || _board.tubes.empty()) {
    _watch->Set(answer);
    return;
  }
  // Colours the player cannot see: the answer would tell what is hidden, and could seem wrong.
  if (_board.daily || rules::HasHiddenBalls(_board)) {
    answer.status = SolverState::Unknown;
    _watch->Set(answer);
    return;
  }
  // Another pour still in flight: its landing asks again.
  if (IsOnMoving()) {
    answer.status = SolverState::Running;
    _watch->Set(answer);
    return;
  }
  _watch->Ask(_board);
}

// A request to show is turned into a request to hide while the level is won, lost or still moving.
// The event and the report follow a change of state, so repeated calls with the same value do
// nothing.
void GameMgr::ShowDeadEnd(bool on) {
  // A won or lost level has its own panel.
  if (on && (_levelWon || IsBoomLost() || IsOnMoving())) on = false;
  if (on == _deadEndShown) return;
  _deadEndShown = on;
  EventMgr::Trigger(GEvent::GE_DeadEnd, on);
  if (on) BallAnalytics::OnDeadEnd(Level(), sumStep, static_cast<int>(_tubes.size()));
}

void GameMgr::SubscribeEvents() {
  EventMgr::Add(GEvent::GE_StartGame, this, &GameMgr::StartGame);
  EventMgr::Add(GEvent::GE_PauseGame, this, &GameMgr::PauseGame);
  EventMgr::Add(GEvent::GE_ResumeGame, this, &GameMgr::ResumeGame);
  EventMgr::Add(GEvent::GE_Next, this, &GameMgr::EnterNextLevel);
  EventMgr::Add(GEvent::ChangeTubeTheme, this, &GameMgr::OnChangeTubeTheme);
  EventMgr::Add(GEvent::ChangeBallSkin, this, &GameMgr::OnChangeBallTheme);
  EventMgr::Add(GEvent::OnApplicationPause, this, &GameMgr::ResetLevelTimer);
  EventMgr::Add(GEvent::GE_QuitSpecialMode, this, &GameMgr::QuitSpecialMode);
  EventMgr::Add(GEvent::GE_QuitChallengeMode, this, &GameMgr::QuitDailyChallengeMode);
  EventMgr::Add(EventEnum::PlaySomethingDay, this, &GameMgr::PlayDailyChallengeByDay);
  EventMgr::Add(GEvent::GE_ResetGame, this, &GameMgr::ResetGame);
  EventMgr::Add(GEvent::GE_Undo, this, &GameMgr::Undo);
  EventMgr::Add(GEvent::GE_AddTube, this, &GameMgr::AddTube);
  EventMgr::Add(GEvent::GE_CanMove, this, &GameMgr::CanAddTube);
  EventMgr::Add(GEvent::GE_Skip, this, &GameMgr::SkipLevel);
}

// Every handler above was added with this as its target, so one call drops them together.
void GameMgr::UnsubscribeEvents() { EventMgr::RemoveTarget(this); }

// ---------------------------------------------------------------- level data

int GameMgr::Level() const { return GData::Instance().GetLevelByMode(); }
void GameMgr::SetLevel(int value) { GData::Instance().SetLevelByMode(value); }

bool GameMgr::IsDailyChallenge() const { return GData::Mode() == E_GameMode::DailyChallenge; }

// Daily play is not special: it keeps the extra tubes, which StartGameWith refuses to specified
// and bomb levels.
bool GameMgr::IsSpecialMode() {
  const E_GameMode mode = GData::Mode();
  return mode == E_GameMode::Specified || mode == E_GameMode::Boom;
}

LevelData GameMgr::GetLevelDataByMode() {
  if (IsSpecialMode())
    return SpecifiedLevelMgr::Instance().GetLevel(GData::Instance().SpecifiedLevel());
  if (GData::Mode() == E_GameMode::DailyChallenge)
    return DailyChallengeLevelMgr::Instance().GetLevelByDate(GData::Instance().DailyChallengeDate());
  return LevelMgr::Instance().GetLevel(Level());
}

// Has a side effect: it refills ballPoolDict, which IsAllCollected reads. For {1,2,0} and
// {2,2,1,0} it returns 4 and leaves the pairs (1,2) and (2,3). An empty list returns 0 before the
// clear, so the former counts stay.
int GameMgr::FindMaxCapacity(const std::vector<std::vector<int>>& list) {
  if (list.empty()) return 0;
  ballPoolDict.clear();
  size_t longest = 0;
  for (const auto& tube : list) {
    longest = std::max(longest, tube.size());
    for (int v : tube) {
      // Zero or less is an empty slot: it adds to the tube's length but is no ball.
      if (v <= 0) continue;
      auto it = std::find_if(ballPoolDict.begin(), ballPoolDict.end(), [v](const auto& e) { return e.first == v; });
      if (it == ballPoolDict.end()) ballPoolDict.emplace_back(v, 1);
      else ++it->second;
    }
  }
  return static_cast<int>(longest);
}

// True when count equals the number of balls of that colour in the whole level; a colour the level
// does not have gives false.
bool GameMgr::IsAllCollected(int index, int count) const {
  for (const auto& [colour, n] : ballPoolDict)
    if (colour == index) return n == count;
  return false;
}

float GameMgr::ComputeTubeHeight(int capacity) const { return BoardLayout::ComputeTubeHeight(_curSkin, capacity); }

BallData* GameMgr::GetBall() {
  BallData* ball = PoolMgr::Instance().GetObject<BallData>(BallParentTran);
  ball->InjectGameManager(this);
  return ball;
}

// ---------------------------------------------------------------- start

void GameMgr::StartGame() { StartGameWith(GetLevelDataByMode()); }

// Builds the board in a fixed order: counters and rules first, then the board value, then one
// pooled tube per position. The level is copied into _levelData, which the later steps read.
void GameMgr::StartGameWith(const LevelData& level) {
  // A second start without a clear would stack a new board over the old one.
  if (!_tubes.empty()) Clear(true);
  _levelWon = false;
  DelayGameOver = false;
  // A replayed bomb level keeps its colour; the bomb set-up decides the rest.
  const rules::Colour keptBomb = _board.bombColour;
  _board = rules::Board{};
  _board.bombColour = keptBomb;
  ResetTimer();
  _levelData = level;
  GData::Instance().CurLevelData = std::make_shared<const LevelData>(_levelData);
  _luckyCoinIndex = -1;
  // Has to come before BuildBoardValue, which copies the rule into _board. In other modes the old
  // value may stay, because IsQuestionRule also checks the mode.
  if (GData::Mode() == E_GameMode::Normal) _isQuestionRule = IsQuestionMode(Level());
  _capacity = FindMaxCapacity(_levelData.tubes);
  SetupBoom();
  LuckyCoin();
  // Rewrites the tubes and the daily and question flags but no bomb field, so what _board holds
  // about the bomb at this point is kept.
  BuildBoardValue();
  EventMgr::Trigger(GEvent::GE_GameStart);

  tubeHeight = ComputeTubeHeight(_capacity);
  int count = static_cast<int>(_levelData.tubes.size());
  int extra = 0;
  // Rounds the extra slots up to whole tubes. With 5 slots and capacity 4, (5 + 3) / 4 gives 2
  // tubes, and the last one gets 5 % 4 = 1 slot. With 4 slots it is one full tube and no step
  // tube. The capacity test also prevents a division by zero.
  if (addEmptyTubeNum > 0 && !IsSpecialMode() && _capacity > 0) extra = (addEmptyTubeNum + _capacity - 1) / _capacity;
  count += extra;
  const auto positions = ComputeTubePos(count, _curSkin);
  // Pooled tubes and balls may come from a level played in another look.
  _curSkin.TubeTemplate = SkinCatalog::DefaultSkin().TubeTemplate;
  _ballColors = SkinCatalog::DefaultBallColors();
  const SkinSprite look{_curSkin.TubeTemplate.color, &_curSkin.TubeTemplate};

  const int levelTubes = static_cast<int>(_levelData.tubes.size());
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    auto* tube = PoolMgr::Instance().GetObject<TubeData>(TubeParentTran);
    tube->InjectGameManager(this);
    tube->SetAutoStep(_autoStepping);
    tube->SetBoardIndex(i);
    _tubes.push_back(tube);
    const bool levelTube = i < levelTubes;
    int cap = _capacity;
    if (levelTube) {
      cap = static_cast<int>(_levelData.tubes[static_cast<size_t>(i)].size());
    } else if (i == static_cast<int>(positions.size()) - 1) {
      // The last extra tube holds the slots left over; while short of a full tube it still grows.
      if (addEmptyTubeNum % _capacity != 0) cap = addEmptyTubeNum % _capacity;
      if (cap < _capacity) _stepTube = tube;
    }
    // BuildBoardValue has already added the level's own tubes; the extra ones are appended here,
    // so that _board.tubes[i] and _tubes[i] stay the same tube.
    if (!levelTube) _board.tubes.push_back(rules::Tube{cap, {}});
    tube->SetCapacity(cap);
    tube->SetPos(eng::Vec3{positions[static_cast<size_t>(i)], 0.f});
    tube->SetSize({_curSkin.TubeWidth, ComputeTubeHeight(cap)});
    tube->SetSprite(&look);
    if (levelTube) tube->SetBalls(_levelData.tubes[static_cast<size_t>(i)]);
  }
  if (_board.bombArmed) EventMgr::Trigger(GEvent::GE_ChangeStep, _board.bombLeft);
  BallAnalytics::OnLevelInit(Level(), _levelData.puzzle_id);
  OpenGuide(Level());
  // Comes last because the extra tubes must be in _board too; asked earlier, the solver would
  // judge a board with less room.
  WatchBoard();
}

void GameMgr::BuildBoardValue() {
  _board.daily = IsDailyChallenge();
  _board.question = IsQuestionRule();
  _board.tubes.clear();
  for (const auto& slots : _levelData.tubes) {
    // As the tubes fill: element 0 is the top slot; under the question rule only a ball there
    // starts uncovered, in daily play none does.
    rules::Tube t;
    t.capacity = static_cast<int>(slots.size());
    // Walks from the last element, the bottom slot, to the top, because a rules tube lists its
    // balls bottom first. Slots {2,1,3,5} become balls {5,3,1,2}; under the question rule 5, 3 and
    // 1 are covered and 2 is open.
    for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
      const int v = slots[static_cast<size_t>(i)];
      if (v <= 0 || t.Free() <= 0) continue;
      t.balls.push_back(v);
      t.SetCovered(t.Count() - 1, _board.daily || (_board.question && i > 0));
    }
    _board.tubes.push_back(std::move(t));
  }
}

// Everything is checked on a copy before Clear, so a refused board leaves the running level
// untouched. If the level has two tubes of 4 and a third tube with 5 balls is passed, the largest
// capacity 4 applies and the text says that tube 2 holds 5 balls.
std::string GameMgr::SetBoard(const std::vector<std::vector<int>>& tubes) {
  if (tubes.empty()) return "a board needs at least one tube";
  LevelData level = _levelData;
  level.tubes.clear();
  const int largest = std::max(_capacity, 1);
  for (size_t i = 0; i < tubes.size(); ++i) {
    const int cap = i < _levelData.tubes.size() ? static_cast<int>(_levelData.tubes[i].size()) : largest;
    if (static_cast<int>(tubes[i].size()) > cap)
      return "tube " + std::to_string(i) + " holds " + std::to_string(tubes[i].size()) + " balls, its capacity is " +
             std::to_string(cap);
    // The caller gives the bottom ball first while level data starts at the top slot, so the tube
    // is converted before it is checked and stored.
    rules::Tube t{cap, tubes[i]};
    level.tubes.push_back(t.ToLevelArray());
  }
  if (std::string e = rules::CheckLevel(level.tubes); !e.empty()) return e;
  // The stored steps belong to the former layout and do not fit the new tubes.
  level.steps.clear();
  Clear(true);
  StartGameWith(level);
  return {};
}

// ---------------------------------------------------------------- taps and pours

void GameMgr::OnTubeClick(ITube* tube) {
  // A won board takes no more pours: another one could end the same level twice.
  if (tube == nullptr || IsPause() || DelayGameOver || _levelWon) return;
  // The first tap selects, a tap on the same tube deselects, and a tap on another tube pours if
  // the rules allow at least one ball. Otherwise the selection moves to the tapped tube.
  if (_curTube == nullptr) {
    _curTube = tube;
    tube->OnSelect();
  } else if (_curTube == tube) {
    tube->CancelSelect(false);
    _curTube = nullptr;
  } else if (rules::PlayPourCount(_board, IndexOf(_curTube), IndexOf(tube)) > 0) {
    // Read before PlayPour, which works on _board itself; the countdown is announced after it, so
    // listeners get the value that includes this pour.
    const bool armed = _board.bombArmed && _boomStepData;
    // The board value changes now, before the balls have moved. A tap made during the animation is
    // therefore judged on the board as it will be after this pour.
    const int count = rules::PlayPour(_board, IndexOf(_curTube), IndexOf(tube));
    if (armed) RaiseBombLeft();
    GetTube(IndexOf(_curTube))->Import(tube, count);
    _curTube = nullptr;
    // The answer was for the board before this pour; the landing asks again.
    if (_watch != nullptr && _watch->Answer().status != SolverState::Off) {
      SolverAnswer running;
      running.status = SolverState::Running;
      _watch->Set(running);
    }
  } else {
    _curTube->CancelSelect(false);
    _curTube = tube;
    tube->OnSelect();
  }
  // Handlers may add or remove guide steps while they run.
  auto actions = OnSelectTube;
  for (auto& [name, a] : actions)
    if (a) a();
  EventMgr::Trigger(GEvent::GE_ResetCalculagraphWheel);
}

// Called when a pour has landed. The value already has the balls in their new tube, so what
// remains is to record the pour, finish the target tube and look for a win or a loss.
void GameMgr::OnMoveEnd(const RecordStep& move_step) {
  _record.push_back(move_step);
  // The clock and the start report wait for the first landed pour, so time spent looking at the
  // board is not counted as play.
  const bool first = sumStep == 0;
  ++sumStep;
  if (first) {
    _startTimeSpan = NowMs();
    BallAnalytics::OnLevelStart(Level(), _levelData.puzzle_id, isReplayed);
    EventMgr::Trigger(HintsEvent::OnLevelStart, _levelData.puzzle_id);
  }
  // Must come before CompleteTube, which decides on the board value and not on the tubes on
  // screen.
  rules::LandPour(_board, move_step.OriginTube, move_step.TargetTube);
  if (CompleteTube(move_step.TargetTube)) {
    CreateWinFX(GetTube(move_step.TargetTube)->BottomPos());
    GData::Instance().OpenVibration();
    // EndGame sets _levelWon before WatchBoard runs below, which keeps the dead-end notice from
    // appearing over a won board.
    if (AllFull() && !DelayGameOver) EndGame();
  }
  WatchBoard();
  // Decided once the last pour in flight has landed: that one may still gather the bomb colour.
  if (IsBoomLost() && !IsOnMoving()) {
    eng::Log::Info("GameMgr: bomb level " + std::to_string(Level()) + " lost after " + std::to_string(UseSteps()) +
                   " pours");
    if (LevelHooks::OpenFailedView) LevelHooks::OpenFailedView();
  }
}

// Removing the old entry first keeps one action per name; an action added again moves to the end
// of the order.
void GameMgr::AddSelectTube(const std::string& name, std::function<void()> action) {
  RemoveSelectTube(name);
  OnSelectTube.emplace_back(name, std::move(action));
}

void GameMgr::RemoveSelectTube(const std::string& name) {
  std::erase_if(OnSelectTube, [&name](const auto& e) { return e.first == name; });
}

// More than a test: CompleteTube gives each finished tube it reaches its look and effects. A tube
// still moving stops the walk, so with several pours in flight the win waits for the last landing.
// Empty tubes can count as complete.
bool GameMgr::AllFull() {
  for (size_t i = 0; i < _tubes.size(); ++i) {
    if (_tubes[i]->IsMoving()) return false;
    if (!CompleteTube(static_cast<int>(i))) return false;
  }
  return true;
}

bool GameMgr::CompleteTube(int i) {
  TubeData* tube = GetTube(i);
  if (tube == nullptr || i >= static_cast<int>(_board.tubes.size())) return false;
  // Remembered because FinishTube may disarm the bomb. Comparing before and after finds the one
  // call that did it, so later calls for the same tube do not report it again.
  const bool armed = _board.bombArmed;
  if (!rules::FinishTube(_board, i)) return false;
  const rules::Tube& value = _board.tubes[static_cast<size_t>(i)];
  if (value.IsEmpty()) return true;
  tube->ShowFinished();
  if (armed && !_board.bombArmed) OnBombDefused();
  if (value.Top() == _luckyCoinIndex) OnLuckyColourGathered(tube->MiddleBallPos());
  return true;
}

void GameMgr::OnTubeCompleted(int colour, eng::Vec3 coinPos) {
  // A tube that ran its own completion test: the same effects as on the board value.
  if (_board.bombArmed && colour == _board.bombColour) {
    // Cleared before the effects run, so listeners already see HasBoom as false and a repeated
    // report of this colour does nothing.
    _board.bombArmed = false;
    OnBombDefused();
  }
  if (colour == _luckyCoinIndex) OnLuckyColourGathered(coinPos);
}

void GameMgr::OnBombDefused() {
  BallAnalytics::BoomFull(UseSteps());
  // OnChangeBallTheme listens to this event too, so the balls are redrawn now that the bomb is
  // gone.
  EventMgr::Trigger(GEvent::ChangeBallSkin);
}

void GameMgr::OnLuckyColourGathered(eng::Vec3 coinPos) {
  GData::Instance().SetLucyCoinData(false);
  // Reset before the events: the redraw then finds no lucky colour, and another tube of that
  // colour cannot pay out again.
  _luckyCoinIndex = -1;
  EventMgr::Trigger(GEvent::ChangeBallSkin);
  EventMgr::Trigger(GEvent::GE_LuckyCoin, coinPos);
}

// The order matters: the replay record, play time and reports describe the level just won, so they
// come before SetLevel moves the number on. The board stays on screen until Clear; _levelWon is
// what blocks further taps.
void GameMgr::EndGame() {
  _levelWon = true;
  EventMgr::Trigger(HintsEvent::OnLevelEnd);
  isReplayed = false;
  SetLevelReplayed(GData::Instance().NormalLevel());
  const MapConfig map = ConfigMgr::MapDesc();
  // The flag limits the look for new level files to one win per controller, from the configured
  // start level on.
  if (!hasLevelUpdated && GData::Instance().NormalLevel() >= map.start_level) {
    hasLevelUpdated = true;
    LevelMgr::Instance().CheckUpdate(map.update_at, map.url);
    const MapDesc special = ConfigMgr::SpecifiedMapDesc();
    SpecifiedLevelMgr::Instance().CheckUpdate(special.update_at, special.url);
  }
  GetEndDuration();
  BallAnalytics::OnLevelEnd(Level(), _levelData.puzzle_id, "true", "success", _duration, sumStep, addEmptyTubeNum,
                            undoStepNum);
  // The win is reported while the mode is still Boom; the level number is then raised under
  // Specified.
  if (GData::Mode() == E_GameMode::Boom) {
    BallAnalytics::BoomWin(UseSteps());
    GData::ChangeGameMode(E_GameMode::Specified);
  }
  // SatAdd keeps the number from wrapping at the integer limit. The event below reads Level()
  // again and so carries the value after this change.
  SetLevel(SatAdd(Level(), 1));
  EventMgr::Trigger(GEvent::GE_GameEnd, Level());
}

void GameMgr::ReportLeftLevel() {
  // No landed pour means OnLevelStart was never reported, so leaving is not reported either.
  if (sumStep <= 0) return;
  GetEndDuration();
  BallAnalytics::OnLevelFail(Level(), _levelData.puzzle_id, _duration, sumStep, addEmptyTubeNum, undoStepNum);
}

void GameMgr::QuitSpecialMode() { ReportLeftLevel(); }
void GameMgr::QuitDailyChallengeMode() { ReportLeftLevel(); }

void GameMgr::PlayDailyChallengeByDay(bool /*luck_coin*/) {
  // Has to come before EnterNextLevel, whose Clear sets the pour count and the other reported
  // counters to zero.
  ReportLeftLevel();
  EnterNextLevel(E_GameMode::DailyChallenge);
}

void GameMgr::SetCurrentTubeEmpty() {
  if (_curTube != nullptr) _curTube->CancelSelect(true);
  _curTube = nullptr;
}

// isResetGame means the same level again, which keeps the replay counters. The win flag and the
// clock are not touched; StartGameWith resets those.
void GameMgr::Clear(bool isResetGame) {
  if (!isResetGame) ClearReplayRecord();
  // Comes while the selected tube is still on the board; after the loop it would belong to the
  // pool.
  SetCurrentTubeEmpty();
  for (TubeData* t : _tubes) {
    // Moves are stopped before the tube is recycled, so a pour of the old board cannot land on the
    // next one.
    t->CancelBallsMove();
    PoolMgr::Instance().RecycleObject(t);
  }
  _tubes.clear();
  // Just the tubes are emptied: StartGameWith still needs bombColour to keep a replayed bomb
  // level's colour.
  _board.tubes.clear();
  _record.clear();
  ShowDeadEnd(false);
  if (_watch != nullptr) _watch->Set(SolverAnswer{});
  // The extra slots survive in one case: a reset outside the special modes, for a new user, in the
  // VialynOne variant. Any other clear takes them away.
  if (!(isResetGame && !IsSpecialMode() && GData::Instance().IsNewUser() && VialynOne)) addEmptyTubeNum = 0;
  _stepTube = nullptr;
  undoStepNum = 0;
  sumStep = 0;
  if (eng::Node* fx = CurGameWinFX()) fx->Destroy();
  _curGameWinFX = nullptr;
  ClearGuide();
}

bool GameMgr::IsOnMoving() const {
  return std::any_of(_tubes.begin(), _tubes.end(), [](const TubeData* t) { return t->IsMoving(); });
}

// Wider than IsOnMoving: a lost bomb level and a delayed game over also count, though no ball is
// moving then.
bool GameMgr::IsMoving() const { return IsOnMoving() || IsBoomLost() || DelayGameOver; }

bool GameMgr::IsBoomLost() const { return rules::IsBombSpent(_board); }

// Gives -1 for null or a tube not on this board; GetTube turns such an index into null.
int GameMgr::IndexOf(const ITube* tube) const {
  for (size_t i = 0; i < _tubes.size(); ++i)
    if (_tubes[i] == tube) return static_cast<int>(i);
  return -1;
}

TubeData* GameMgr::GetTube(int index) const {
  if (index < 0 || index >= static_cast<int>(_tubes.size())) return nullptr;
  return _tubes[static_cast<size_t>(index)];
}

int GameMgr::SelectedIndex() const { return _curTube == nullptr ? -1 : IndexOf(_curTube); }

void GameMgr::SetAutoStepping(bool on) {
  // Kept as well as passed on, because StartGameWith hands it to the tubes of later boards.
  _autoStepping = on;
  for (TubeData* t : _tubes) t->SetAutoStep(on);
}

// ---------------------------------------------------------------- play clock

int64_t GameMgr::NowMs() { return static_cast<int64_t>(eng::Clock::Get().RealtimeSinceStartup() * 1000.0); }

void GameMgr::ResetTimer() {
  // Zero marks a clock that has not started; ResetLevelTimer ignores pauses until the first pour
  // sets it.
  _startTimeSpan = 0;
  _endTimeSpan = 0;
  _duration = 0;
  _timerPaused = false;
}

// Needs a started clock, since a start of 0 would count from application start; the callers here
// run after at least one landed pour. Moving the start to now means a second call adds just the
// time since this one.
void GameMgr::GetEndDuration() {
  const int64_t now = NowMs();
  // While paused the time up to the pause is already counted.
  if (!_timerPaused) _duration = ClampToInt(_duration + (now - _startTimeSpan));
  _timerPaused = false;
  _endTimeSpan = now;
  _startTimeSpan = now;
}

// Adds up play time between pauses. Started at 1000 ms and paused at 4000, _duration is 3000;
// resumed at 9000 and ended at 11000, it becomes 5000, without the 5000 ms of pause.
void GameMgr::ResetLevelTimer(bool pause) {
  if (_startTimeSpan == 0) return;
  const int64_t now = NowMs();
  if (pause) {
    if (_timerPaused) return;  // a repeated pause signal: the time is counted once
    _duration = ClampToInt(_duration + (now - _startTimeSpan));
    _timerPaused = true;
  } else {
    _startTimeSpan = now;
    _timerPaused = false;
  }
}

// ---------------------------------------------------------------- replay records

void GameMgr::SetLevelReplayed(int level) {
  auto& store = eng::PrefStore::Get();
  store.SetInt(KeyLevelReplayed, level);
  if (GData::Mode() != E_GameMode::DailyChallenge)
    store.SetInt(KeyLevelReplayerTimes, store.GetInt(KeyLevelReplayerTimes, 0) + 1);
  // Five or more recorded pours are needed, so this has to run while _record is still filled,
  // before Clear.
  if (GData::Mode() == E_GameMode::Normal && _record.size() > 4)
    store.SetInt(KeySkipReplayed, store.GetInt(KeySkipReplayed, 0) + 1);
  store.Save();
}

bool GameMgr::IsLevelReplayed(int level) const { return eng::PrefStore::Get().GetInt(KeyLevelReplayed, 0) == level; }
// Goes through SetLevelReplayed, so the counters follow their usual rules here too while -1
// replaces the stored level.
void GameMgr::ClearLevelReplayed() { SetLevelReplayed(-1); }
int GameMgr::ReplayTimes() const { return eng::PrefStore::Get().GetInt(KeyLevelReplayerTimes, 0); }
int GameMgr::SkipReplay() const { return eng::PrefStore::Get().GetInt(KeySkipReplayed, 0); }
void GameMgr::SetSkipReplay(int value) { eng::PrefStore::Get().SetInt(KeySkipReplayed, value); }

// Resets the two counters and leaves the stored level number, so IsLevelReplayed answers as
// before.
void GameMgr::ClearReplayRecord() {
  auto& store = eng::PrefStore::Get();
  store.SetInt(KeySkipReplayed, 0);
  store.SetInt(KeyLevelReplayerTimes, 0);
}

// ---------------------------------------------------------------- theme changes

void GameMgr::OnChangeTubeTheme() {
  // The look only: the board keeps its geometry, so a pour in flight lands where it was going.
  _curSkin.TubeTemplate = SkinCatalog::DefaultSkin().TubeTemplate;
  const SkinSprite body{_curSkin.TubeTemplate.color, &_curSkin.TubeTemplate};
  for (TubeData* t : _tubes) t->SetSprite(&body);
}

void GameMgr::OnChangeBallTheme() {
  // Loaded before the tubes redraw, because BallColors() hands out this member. The bomb and lucky
  // coin effects come through here as well, even when the theme is unchanged.
  _ballColors = SkinCatalog::DefaultBallColors();
  for (TubeData* t : _tubes) t->ChangeBallSkin();
}
