/*
 * Runs one tube: it draws the body from layered sprites, keeps the stack of balls and plays pours
 * into another tube. Slot heights come from the capacity, so SetCapacity has to come before
 * SetPos, and SetBalls needs both plus an injected manager. A pour changes both stacks at once and
 * only the flights take time; the last ball's completion frees both tubes and reports the move to
 * the manager. Balls come from the manager and go back to PoolMgr when the tube is disabled.
 */
#include "board/TubeData.h"

#include <algorithm>
#include <string>

#include "board/BallData.h"
#include "board/BoxClick.h"
#include "board/GameDefine.h"
#include "board/IGameManager.h"
#include "board/PoolMgr.h"
#include "board/SkinCatalog.h"
#include "core/EventMgr.h"
#include "core/HintsEvent.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "rules/PlayRules.h"

namespace {
constexpr int kTubeOrder = 0;
}  // namespace

void TubeData::Init(eng::Node* parent) {
  ObjectData::Init(parent);
  // With the pivot in the middle of the bottom edge, a taller size grows upward and the node's
  // position stays the tube's floor.
  sprite_->SetPivot({0.5f, 0.f});
  sprite_->SetSortingOrder(kTubeOrder);
  // The outline, the lip at the mouth and the foot are parts of the look; a look without them hides them.
  _rim = AddPart("Rim", kTubeOrder + 1);
  _lip = AddPart("Lip", kTubeOrder + 2);
  _foot = AddPart("Foot", kTubeOrder - 1);
  _glint = AddPart("Glint", kTubeOrder + 1);
  _look = SkinCatalog::DefaultSkin().TubeTemplate;
  ApplyLook();
  BaseClick* click = object_->GetComponent<BaseClick>();
  if (click == nullptr) click = object_->AddComponent<BoxClick>();
  _click = click->Inject(this);
}

eng::Node* TubeData::AddPart(const char* name, int order) {
  eng::Node* node = object_->CreateChild(name);
  auto* sprite = node->AddComponent<eng::Sprite>();
  sprite->SetPivot({0.5f, 0.f});
  sprite->SetSortingOrder(order);
  return node;
}

// The lip and foot borrow the outline colour, so a look with a clear outline shows neither,
// whatever heights it sets. Layout comes last because it reads the same look.
void TubeData::ApplyLook() {
  const SkinTemplate& t = _look;
  sprite_->SetColor(t.color);
  _rim->SetActive(t.outline.a > 0.f && t.outlineWidth > 0.f);
  _rim->GetComponent<eng::Sprite>()->SetColor(t.outline);
  _lip->SetActive(t.lipHeight > 0.f && t.outline.a > 0.f);
  _lip->GetComponent<eng::Sprite>()->SetColor(t.outline);
  _foot->SetActive(t.footHeight > 0.f && t.outline.a > 0.f);
  _foot->GetComponent<eng::Sprite>()->SetColor(t.outline);
  _glint->SetActive(t.glint > 0.f);
  _glint->GetComponent<eng::Sprite>()->SetColor({1.f, 1.f, 1.f, t.glint});
  LayoutLook();
}

void TubeData::LayoutLook() {
  const SkinTemplate& t = _look;
  const eng::Vec2 size = _size;
  // The radius is capped at half the width: corner 0.7 on a width of 1 gives 0.5, a full
  // half-circle cap.
  const float radius = std::min(t.corner * size.x, size.x * 0.5f);
  sprite_->SetSize(size);
  sprite_->SetShape(eng::Shape::RoundedRect, radius, t.shaded);
  // The outline lies inside the tube's width and keeps its width round the caps.
  auto* rim = _rim->GetComponent<eng::Sprite>();
  rim->SetSize(size);
  rim->SetShape({eng::Shape::RoundedRect, radius, false, t.outlineWidth});
  // On a short tube the lip takes at most a quarter of the height: lipHeight 0.3 on a height of 1
  // becomes 0.25.
  const float lipH = std::min(t.lipHeight, size.y * 0.25f);
  auto* lip = _lip->GetComponent<eng::Sprite>();
  lip->SetSize({size.x + 2.f * t.outlineWidth, lipH});
  lip->SetShape(eng::Shape::RoundedRect, lipH * 0.5f, true);
  _lip->SetLocalPosition({0.f, size.y - lipH, 0.f});
  auto* foot = _foot->GetComponent<eng::Sprite>();
  foot->SetSize({size.x + 2.f * t.footOverhang, t.footHeight});
  foot->SetShape(eng::Shape::RoundedRect, t.footHeight * 0.5f, true);
  // The foot straddles the floor line: a height of 0.2 spans -0.1 to 0.1.
  _foot->SetLocalPosition({0.f, -t.footHeight * 0.5f, 0.f});
  // A light stripe down the left of the glass, clear of the caps.
  auto* glint = _glint->GetComponent<eng::Sprite>();
  const float gw = size.x * 0.11f;
  glint->SetSize({gw, size.y * 0.6f});
  glint->SetShape(eng::Shape::RoundedRect, gw * 0.5f, false);
  _glint->SetLocalPosition({-size.x * 0.27f, size.y * 0.2f, 0.f});
}

void TubeData::Enable() {
  ObjectData::Enable();
  if (_click) _click->Enable();
}

void TubeData::Disable() {
  for (BallData* b : _balls) PoolMgr::Instance().RecycleObject(b);
  _balls.clear();
  if (_click) _click->Disable();
  _posY.clear();
  // A tube cleared with a pour in flight must not come out of the pool still busy.
  _isMoving = false;
  _isSelected = false;
  _isAutoSteping = false;
  _importIndex = 0;
  _boardIndex = -1;
  // Without a manager, SetBalls and OnClick do nothing, so a reused tube must be injected again
  // before it is filled.
  _manager = nullptr;
  ObjectData::Disable();
}

ITube* TubeData::InjectGameManager(IGameManager* manager) {
  _manager = manager;
  return this;
}

IBall* TubeData::TopBall() const { return _balls.empty() ? nullptr : _balls.back(); }

eng::Vec3 TubeData::LocalPos() const { return object_ ? object_->LocalPosition() : eng::Vec3{}; }

// Counts up from the floor by the balls already held: capacity 4 with one ball gives slot 2, the
// second from the bottom. A full tube clamps to slot 0, and a tube with no slots yet answers its
// floor.
eng::Vec3 TubeData::ImportBallPos() const {
  const int count = static_cast<int>(_balls.size());
  const int slot = std::clamp(_capacity - 1 - count, 0, std::max(0, static_cast<int>(_posY.size()) - 1));
  const float y = _posY.empty() ? _bottomPos.y : _posY[static_cast<size_t>(slot)];
  return {_topPos.x, y, _topPos.z};
}

const SkinConfig& TubeData::Skin() const { return _manager ? _manager->CurrentSkin() : SkinCatalog::DefaultSkin(); }

void TubeData::ComputePos(eng::Vec3 pos) {
  const SkinConfig& skin = Skin();
  _topPos = pos;
  _bottomPos = pos;
  if (object_) object_->SetLocalPosition(pos);
  // Heights include pos.y and are stored top first. With the default skin at y 0, the lowest
  // centre is 0.4 + 0.05 + 0.15 = 0.6 and the step 0.85, so capacity 4 gives 3.15, 2.3, 1.45, 0.6.
  // Balls already in the tube stay put until UpdateBallsPos.
  _posY.assign(static_cast<size_t>(_capacity), 0.f);
  const float first = pos.y + skin.BallRadius + skin.BallSpace + skin.TubeBorder;
  const float step = 2.f * skin.BallRadius + skin.BallSpace;
  for (int k = 0; k < _capacity; ++k) _posY[static_cast<size_t>(_capacity - 1 - k)] = first + step * static_cast<float>(k);
  UpdateTopY();
}

void TubeData::UpdateTopY() {
  const SkinConfig& skin = Skin();
  // Both SetPos and SetSize end here, so they can come in either order. With the default skin and
  // a height of 4, the point is 4.8 above the floor.
  _topPos.y = _bottomPos.y + _height + skin.BallRadius * (skin.TopPosPercent + 1.f);
}

void TubeData::SetPos(eng::Vec3 pos) { ComputePos(pos); }

void TubeData::SetSize(eng::Vec2 size) {
  _size = size;
  // Before Init there are no parts to lay out; the size is kept and Init applies it.
  if (sprite_) LayoutLook();
  _height = size.y;
  if (_click) _click->OnUpdateSize(size);
  UpdateTopY();
}

void TubeData::SetSprite(const SkinSprite* sprite) {
  if (sprite == nullptr || sprite_ == nullptr) return;
  // A full look replaces everything and the sprite's own colour is ignored; without one only the
  // body is tinted.
  if (sprite->look != nullptr) {
    _look = *sprite->look;
    ApplyLook();
    return;
  }
  _look.color = sprite->color;
  sprite_->SetColor(sprite->color);
}

void TubeData::SetBalls(const std::vector<int>& balls) {
  if (_manager == nullptr) return;
  const bool daily = _manager->IsDailyChallenge();
  const bool question = _manager->IsQuestionRule();
  // Walks from the bottom slot up, adding to whatever the tube holds: {0, 3, 0, 5} puts 5 on the
  // floor and 3 directly above it.
  for (int i = static_cast<int>(balls.size()) - 1; i >= 0; --i) {
    const int v = balls[static_cast<size_t>(i)];
    if (v <= 0) continue;
    if (RemianCount() <= 0) break;  // an array longer than the tube: the rest has no slot
    BallData* ball = _manager->GetBall();
    // Balls rest from the bottom up whatever gaps the array has, so none ever floats.
    ball->SetPos(ImportBallPos());
    ball->SetInfo(v);
    // The daily mode covers every ball; the question rule leaves array element 0 open.
    if (daily || (question && i > 0)) ball->SetQuestionState(true, 0.f);
    // The ball joins only after it is placed, because ImportBallPos counts the stack.
    _balls.push_back(ball);
  }
}

void TubeData::UpdateBallsPos() {
  for (size_t k = 0; k < _balls.size(); ++k) {
    // A ball beyond the capacity makes this unsigned value wrap to a huge number, which the next
    // check catches.
    const size_t slot = static_cast<size_t>(_capacity) - 1 - k;
    if (slot >= _posY.size()) break;
    _balls[k]->SetPos({_topPos.x, _posY[slot], 0.f});
  }
}

void TubeData::OnSelect() {
  if (!_balls.empty()) {
    _balls.back()->Select(_topPos.y);
    _isSelected = true;
  }
  EventMgr::Trigger(HintsEvent::OnUserClickAction, std::string("select"));
}

void TubeData::CancelSelect(bool isForce) {
  if (_balls.empty()) return;
  _balls.back()->CancelSelect(isForce);
  _isSelected = false;
}

// Runs on both ends of a pour. Under the question rule it uncovers whichever ball is now on top;
// in daily mode covers stay until ShowFinished.
void TubeData::EndImport() {
  _isMoving = false;
  if (_manager && _manager->IsQuestionRule() && !_manager->IsDailyChallenge() && !_balls.empty())
    _balls.back()->SetQuestionState(false, 0.5f);
}

rules::Tube TubeData::ToRules() const {
  rules::Tube t;
  t.capacity = _capacity;
  t.balls.reserve(_balls.size());
  for (BallData* b : _balls) {
    t.balls.push_back(b->Index());
    t.SetCovered(t.Count() - 1, b->IsOpenQuestion());
    t.SetFull(t.Count() - 1, b->IsFull());
  }
  return t;
}

rules::Board TubeData::RulesOf(std::vector<rules::Tube> tubes) const {
  rules::Board b;
  b.tubes = std::move(tubes);
  b.daily = _manager && _manager->IsDailyChallenge();
  b.question = _manager && _manager->IsQuestionRule();
  return b;
}

std::vector<int> TubeData::Colors() const {
  std::vector<int> out;
  out.reserve(_balls.size());
  for (BallData* b : _balls) out.push_back(b->Index());
  return out;
}

std::vector<bool> TubeData::Covers() const {
  std::vector<bool> out;
  for (BallData* b : _balls) out.push_back(b->IsOpenQuestion());
  return out;
}

bool TubeData::CanImport(const ITube* tube) const {
  if (tube == nullptr) return false;
  return rules::CanPour(ToRules(), rules::Tube{tube->Capacity(), tube->Colors()});
}

BallData* TubeData::PopBall() {
  if (_balls.empty()) return nullptr;
  BallData* b = _balls.back();
  _balls.pop_back();
  return b;
}

void TubeData::PushToTube(IBall* ball) {
  if (auto* b = dynamic_cast<BallData*>(ball)) _balls.push_back(b);
}

void TubeData::Import(ITube* tube) {
  auto* target = dynamic_cast<TubeData*>(tube);
  rules::Tube to;
  // A TubeData target also passes its covers and full marks to the rules; another ITube gives only
  // capacity and colours.
  if (target != nullptr) to = target->ToRules();
  else if (tube != nullptr) to = rules::Tube{tube->Capacity(), tube->Colors()};
  Import(tube, rules::PlayPourCount(RulesOf({}), ToRules(), to));
}

void TubeData::Import(ITube* tube, int count) {
  if (tube == nullptr || count <= 0) return;
  // Both tubes are marked busy before the first ball leaves, so OnClick ignores taps on either
  // until the last ball lands.
  _isMoving = true;
  tube->BeginImport();
  _importIndex = 0;
  SendBall(tube, count);
}

void TubeData::SendBall(ITube* target, int count) {
  auto* to = dynamic_cast<TubeData*>(target);
  const int targetIndex = to ? to->BoardIndex() : -1;
  for (;;) {
    const int i = _importIndex;
    std::vector<eng::Vec3> path;
    // The first ball goes straight to the target's top point; later ones pass this tube's top
    // point first.
    if (i > 0) path.push_back(_topPos);
    path.push_back(target->TopPos());
    path.push_back(target->ImportBallPos());  // taken before the ball joins the target
    BallData* ball = PopBall();
    if (ball == nullptr) break;
    target->PushToTube(ball);

    // Tested after the pop, so a count larger than the stack ends on the last real ball: count 3
    // with two balls reports 2 moved.
    const bool next = i + 1 < count && !_balls.empty();
    std::function<void()> done;
    if (!next) {
      // Only the last ball carries this, so the move is reported once, after both tubes are free
      // again. It holds plain pointers, so both tubes must outlive the flight.
      done = [this, target, targetIndex, moved = i + 1] {
        EndImport();
        target->EndImport();
        if (_manager) _manager->OnMoveEnd(RecordStep{_boardIndex, targetIndex, moved});
      };
    }
    ball->MoveToPos(!next, std::move(path), BoardTiming::FlightDelay(i), std::move(done));
    if (!next) break;
    ++_importIndex;
  }
}

void TubeData::CancelBallsMove() {
  for (BallData* b : _balls) b->CancelSelect(true);
}

void TubeData::Undo(ITube* tube, int Count) {
  CancelBallsMove();
  for (int k = 0; k < Count; ++k) {
    BallData* ball = PopBall();
    if (ball == nullptr) break;
    // The position is read before the push so that each ball gets the next free slot.
    ball->SetPos(tube->ImportBallPos());
    tube->PushToTube(ball);
  }
}

void TubeData::SetEnable(bool value) {
  if (_click) _click->SetEnable(value);
}

void TubeData::ChangeBallSkin() {
  for (BallData* b : _balls) b->ChangeSkin();
}

// Not a plain query: each call that finds a finished tube with balls shows the finish and notifies
// the manager. An empty tube answers true with neither.
bool TubeData::IsIdentical() {
  if (_balls.empty()) return true;
  const rules::Tube t = ToRules();
  const int top = t.Top();
  const int n = t.Count();
  // True when these n balls are the level's whole stock of the top colour; otherwise the rules get
  // -1 instead of a count.
  const bool all = _manager && _manager->IsAllCollected(top, n);
  if (!rules::IsTubeFinished(t, all ? n : -1)) return false;
  ShowFinished();
  if (_manager) _manager->OnTubeCompleted(top, MiddleBallPos());
  return true;
}

void TubeData::ShowFinished() {
  if (_manager == nullptr || !(_manager->IsDailyChallenge() || _manager->IsQuestionRule())) return;
  for (BallData* b : _balls) {
    b->SetQuestionState(false, 0.2f);
    b->SetFullState();
  }
}

eng::Vec3 TubeData::MiddleBallPos() const {
  if (_balls.empty()) return _bottomPos;
  const int n = static_cast<int>(_balls.size());
  // Four balls give 1, the second from the top; a single ball gives 0 rather than -1.
  const int fromTop = std::max(0, n / 2 - 1);
  return _balls[static_cast<size_t>(n - 1 - fromTop)]->WorldPos();
}

void TubeData::OnClick() {
  if (_isMoving || _isAutoSteping || _manager == nullptr) return;
  // A bomb with no steps left blocks taps on the tube.
  if (_manager->HasBoom() && _manager->RemainBoomStep() <= 0) return;
  _manager->OnTubeClick(this);
}
