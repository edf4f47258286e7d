/*
 * Builds a ball from a body sprite with a cover, ring, star, mark and number as child nodes, then
 * animates and recolours them. Init makes the nodes, Enable and Disable bracket each use from the
 * pool, and the manager, colour index and position are set for each use. Moves, drops and punches
 * are tweens tagged with the ball itself, while the cover's fade is tagged with the cover sprite
 * and held in its own handle. A move that lands updates the resting height, which a cancelled
 * selection later returns to.
 */
#include "board/BallData.h"

#include "board/GameDefine.h"
#include "board/IGameManager.h"
#include "board/SkinCatalog.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"

namespace {
// World drawing order of the ball and its decorations, above the tube bodies.
constexpr int kBallOrder = 10;
// The cover reaches past the ball's edge, so that no smoothed edge pixel of the ball's colour
// shows around it at any drawn size.
constexpr float kCoverScale = 1.1f;
}  // namespace

void BallData::Init(eng::Node* parent) {
  // The base call comes first because the lines below already use object_ and sprite_.
  ObjectData::Init(parent);
  const SkinConfig& skin = SkinCatalog::DefaultSkin();
  const float d = 2.f * skin.BallRadius;
  sprite_->SetSize({d, d});
  sprite_->SetSortingOrder(kBallOrder);

  eng::Node* cover = BuildTemplate(skin.QuestionTemplate, object_, "Question");
  _questionBall = cover->GetComponent<eng::Sprite>();
  _questionBall->SetSize({d * kCoverScale, d * kCoverScale});
  _questionBall->SetSortingOrder(kBallOrder + 1);

  _boomLine = object_->CreateChild("BoomLine");
  auto* ring = _boomLine->AddComponent<eng::Sprite>();
  ring->SetShape({eng::Shape::Ring, 0.f, false, d * 0.08f});
  ring->SetSize({d * 1.08f, d * 1.08f});
  ring->SetColor(eng::Color::FromRgb(0xFF3D00));
  // The ring lies above the cover (order 12 against 11), so a covered bomb ball still shows it.
  ring->SetSortingOrder(kBallOrder + 2);

  _coinStar = object_->CreateChild("CoinStar");
  auto* star = _coinStar->AddComponent<eng::Sprite>();
  star->SetShape(eng::Shape::Circle, 0.f, true);
  star->SetSize({d * 0.3f, d * 0.3f});
  star->SetColor(eng::Color::FromRgb(0xFFFDE7));
  star->SetSortingOrder(kBallOrder + 3);
  // With diameter d, the star's centre is about 0.31d from the ball's centre and its radius is
  // 0.15d, so it reaches 0.46d and stays inside the 0.5d edge. It is drawn above the cover, so
  // SetQuestionState has to hide it explicitly.
  _coinStar->SetLocalPosition({d * 0.22f, d * 0.22f, 0.f});

  // The shape mark of a colour (colour-blind sets); drawn under the cover.
  _mark = object_->CreateChild("Mark");
  auto* mark = _mark->AddComponent<eng::Sprite>();
  mark->SetSize({d * 0.52f, d * 0.52f});
  mark->SetSortingOrder(kBallOrder);
  _mark->SetActive(false);

  // The countdown number of a bomb ball: pours left, in world units over the ball.
  _text = object_->CreateChild("Text");
  // The node is scaled to the ball, so the text's unit box covers it.
  _text->SetLocalScale({d, d, 1.f});
  auto* number = _text->AddComponent<eng::Text>("", 0.55f);
  number->SetBold(true);
  number->SetOutline(0.05f);
  number->SetSortingOrder(kBallOrder + 4);
}

void BallData::Enable() {
  ObjectData::Enable();
  // Cleared before SetQuestionState below, which ignores balls marked full.
  _isFull = false;
  if (_questionBall) _questionBall->SetEnabled(true);
  if (_boomLine) _boomLine->SetActive(false);
  if (_text) _text->SetActive(false);
  if (_coinStar) _coinStar->SetActive(false);
  SetQuestionState(false, 0.f);
  // The flag keeps a second Enable without a Disable from subscribing the ball twice.
  if (!_listening) EventMgr::Add(GEvent::GE_ChangeStep, this, &BallData::OnChangeBoomStep);
  _listening = true;
}

BallData::~BallData() {
  // A ball dropped with the pool while in play must not stay on the bus.
  if (_listening) EventMgr::Remove(GEvent::GE_ChangeStep, this, &BallData::OnChangeBoomStep);
}

void BallData::Disable() {
  EventMgr::Remove(GEvent::GE_ChangeStep, this, &BallData::OnChangeBoomStep);
  _listening = false;
  StopMotion();
  // StopMotion does not reach this fade, whose target is the cover and not the ball.
  _colorTween.Kill();
  if (_questionBall) _questionBall->SetEnabled(false);
  if (_text) _text->SetActive(false);
  if (_boomLine) _boomLine->SetActive(false);
  if (_coinStar) _coinStar->SetActive(false);
  // Set directly, since SetQuestionState would return early for a full ball.
  _isOpenQuestion = false;
  ShowUnderCover(true);
  // The manager must be injected again for the next use; until then the ball takes the default
  // colours and is neither bomb nor coin.
  _manager = nullptr;
  ObjectData::Disable();
}

// ChangeSkin reads the manager, so inject it before this call if the ball is to be recognised as a
// bomb or coin.
void BallData::SetInfo(int index) {
  _index = index;
  ChangeSkin();
}

eng::Vec3 BallData::LocalPos() const { return object_ ? object_->LocalPosition() : eng::Vec3{}; }
eng::Vec3 BallData::WorldPos() const { return object_ ? object_->Position() : eng::Vec3{}; }

void BallData::SetPos(eng::Vec3 pos) {
  if (object_) object_->SetLocalPosition(pos);
  _posY = pos.y;
}

// Leaves _posY alone, unlike SetPos, so the ball can be moved without losing its resting height.
void BallData::SetLocalY(float y) {
  eng::Vec3 p = object_->LocalPosition();
  p.y = y;
  object_->SetLocalPosition(p);
}

void BallData::StopMotion() { eng::TweenMgr::Get().KillTarget(this); }

// The lambdas hold a raw node pointer, so the node's life token goes into the target with it.
eng::Tween BallData::MoveLocal(eng::Vec3 to, float duration) {
  eng::Node* n = object_;
  return eng::Tweens::To([n] { return n->LocalPosition(); }, [n](const eng::Vec3& v) { n->SetLocalPosition(v); },
                         to, duration, eng::Target(this, n->LifeToken()));
}

eng::Tween BallData::PunchLocal() {
  eng::Node* n = object_;
  return eng::Tweens::Punch([n] { return n->LocalPosition(); }, [n](const eng::Vec3& v) { n->SetLocalPosition(v); },
                            eng::Vec3{0.f, BoardTiming::PunchHeight, 0.f}, BoardTiming::PunchDuration,
                            BoardTiming::PunchVibrato, BoardTiming::PunchElasticity, eng::Target(this, n->LifeToken()));
}

// Lifts the ball without touching _posY: one resting at 1 and lifted to 5 still drops back to 1.
// In the daily challenge the lift also uncovers it.
void BallData::Select(float y) {
  StopMotion();
  eng::Vec3 to = object_->LocalPosition();
  to.y = y;
  MoveLocal(to, BoardTiming::MoveUpSpeed);
  if (_manager && _manager->IsDailyChallenge()) SetQuestionState(false, 0.5f);
}

// A forced cancel snaps to the resting height in silence; otherwise the sound plays as the drop
// starts and a punch follows. Both ways cover the ball again in the daily challenge.
void BallData::CancelSelect(bool isForce) {
  StopMotion();
  if (isForce) {
    SetLocalY(_posY);
  } else {
    if (_manager) _manager->PlayBallSound();
    eng::Vec3 to = object_->LocalPosition();
    to.y = _posY;
    auto seq = eng::Tweens::NewSequence(eng::Target(this, object_->LifeToken()));
    seq.Append(MoveLocal(to, BoardTiming::MoveUpSpeed).SetEase(eng::Ease::InExpo));
    seq.Append(PunchLocal());
  }
  if (_manager && _manager->IsDailyChallenge()) SetQuestionState(true, 0.2f);
}

// Flies through posArray at one MoveSpeed per point. With a delay of 0.12 s and three points the
// ball lands at 0.48 s; an end ball reports completion after its punch, at 0.58 s, and any other
// ball on landing.
void BallData::MoveToPos(bool isEndNode, std::vector<eng::Vec3> posArray, float delayTime,
                         std::function<void()> onCompleted) {
  StopMotion();
  // One timeline for the flight, the landing and the punch, so the pour's end falls exactly on
  // the sum of its steps.
  auto seq = eng::Tweens::NewSequence(eng::Target(this, object_->LifeToken()));
  if (delayTime > 0.f) seq.AppendInterval(delayTime);
  for (const auto& p : posArray) seq.Append(MoveLocal(p, BoardTiming::MoveSpeed));
  // Takes a copy of onCompleted, because the end-ball branch below moves the original away.
  seq.AppendCallback([this, isEndNode, done = onCompleted] {
    if (_manager && _manager->IsDailyChallenge()) SetQuestionState(true, 0.5f);
    if (_manager) _manager->PlayBallSound();
    // Read before the punch is played, which shifts the ball's height for a while.
    _posY = object_->LocalPosition().y;
    if (!isEndNode && done) done();
  });
  if (isEndNode) {
    seq.Append(PunchLocal());
    seq.AppendCallback([done = std::move(onCompleted)] {
      if (done) done();
    });
  }
}

float BallData::CoverAlpha() const { return _questionBall ? _questionBall->GetColor().a : 0.f; }

// Here isOpen means the cover is showing (alpha 1), not that the ball is revealed. A full ball
// ignores the call and keeps its present state.
void BallData::SetQuestionState(bool isOpen, float duration) {
  if (_isFull) return;
  _isOpenQuestion = isOpen;
  if (_manager && _index == _manager->LuckyCoinIndex() && _coinStar) _coinStar->SetActive(!isOpen && !_coinPictured);
  // An earlier fade would otherwise go on writing the same alpha as the new one.
  _colorTween.Kill();
  if (_questionBall == nullptr) return;
  eng::Sprite* cover = _questionBall;
  const float to = isOpen ? 1.f : 0.f;
  // A cover that has faded out is switched off, so that hidden covers cost nothing to draw.
  cover->SetEnabled(true);
  // The colour is not drawn at all while the cover is opaque; it shows again as the cover fades.
  if (!isOpen) ShowUnderCover(true);
  if (duration <= 0.f) {
    auto c = cover->GetColor();
    c.a = to;
    cover->SetColor(c);
    cover->SetEnabled(isOpen);
    if (isOpen) ShowUnderCover(false);
    return;
  }
  // Fades from the cover's present alpha, so reversing a half-finished fade does not make it jump.
  _colorTween = eng::Tweens::To([cover] { return cover->GetColor().a; },
                                [cover](const float& a) {
                                  auto c = cover->GetColor();
                                  c.a = a;
                                  cover->SetColor(c);
                                },
                                to, duration, eng::Target(cover, object_->LifeToken()));
  // The costly or visible switch waits for the end of the fade: until then a vanishing cover must
  // still be drawn, and the body must still show through a cover that is closing.
  if (!isOpen)
    _colorTween.OnComplete([cover] { cover->SetEnabled(false); });
  else
    _colorTween.OnComplete([this] { ShowUnderCover(false); });
}

// Switches the mark's sprite while ShowMark switches its node, so a mark is seen when both are on,
// and uncovering a ball without a mark brings none up.
void BallData::ShowUnderCover(bool show) {
  if (sprite_) sprite_->SetEnabled(show);
  if (_mark)
    if (auto* mark = _mark->GetComponent<eng::Sprite>()) mark->SetEnabled(show);
}

// Picks one look, with bomb before lucky coin before plain colour; if both special indices match,
// the ball is a bomb. Bombs and coins get no shape mark. The countdown's text is not written here
// but in OnChangeBoomStep.
void BallData::ChangeSkin() {
  const SkinBallColors& colors = _manager ? _manager->BallColors() : SkinCatalog::DefaultBallColors();
  const bool boom = _manager && _manager->HasBoom() && _index == _manager->BoomColorIndex();
  const bool coin = !boom && _manager && _index == _manager->LuckyCoinIndex();
  ShowMark(boom || coin ? std::string() : colors.MarkOf(_index));
  ShowCover(colors.coverPicture);
  if (boom) {
    if (_coinStar) _coinStar->SetActive(false);
    SetBody(colors.boom, colors.boomPicture);
    if (_text) _text->SetActive(true);
    if (_boomLine) _boomLine->SetActive(true);
  } else if (coin) {
    // A coin picture carries its own sparkle.
    _coinPictured = SetBody(colors.coin, colors.coinPicture);
    if (_text) _text->SetActive(false);
    if (_boomLine) _boomLine->SetActive(false);
    if (_coinStar) _coinStar->SetActive(!_isOpenQuestion && !_coinPictured);
  } else {
    if (_coinStar) _coinStar->SetActive(false);
    SetBody(colors.ColorOf(_index), std::string());
    if (_text) _text->SetActive(false);
    if (_boomLine) _boomLine->SetActive(false);
  }
}

// An empty path or a failed load falls back to the colour and clears any picture left from an
// earlier skin. The result tells ChangeSkin whether the coin still needs the separate star.
bool BallData::SetBody(eng::Color color, const std::string& picture) {
  auto tex = picture.empty() ? nullptr : eng::Resources::LoadTexture(picture);
  const bool pictured = tex != nullptr;
  // A picture carries its own colours; a plain ball is the shaded shape in the set's colour.
  sprite_->SetColor(pictured ? eng::Color::White() : color);
  sprite_->SetTexture(std::move(tex));
  return pictured;
}

void BallData::ShowCover(const std::string& picture) {
  if (_questionBall == nullptr || picture.empty()) return;
  auto tex = eng::Resources::LoadTexture(picture);
  if (!tex) return;
  eng::Color c = eng::Color::White();
  // Keeps the present alpha, so a new picture neither reveals a hidden cover nor disturbs one in
  // mid-fade.
  c.a = _questionBall->GetColor().a;
  _questionBall->SetColor(c);
  _questionBall->SetTexture(std::move(tex));
}

void BallData::ShowMark(const std::string& picture) {
  if (_mark == nullptr) return;
  auto tex = picture.empty() ? nullptr : eng::Resources::LoadTexture(picture);
  _mark->SetActive(tex != nullptr);
  _mark->GetComponent<eng::Sprite>()->SetTexture(std::move(tex));
}

// Takes the colour alone; null leaves the body as it is.
void BallData::SetSprite(const SkinSprite* sprite) {
  if (sprite == nullptr) return;
  sprite_->SetColor(sprite->color);
}

// Each subscribed ball gets the event, so those not of the bomb colour drop out here.
void BallData::OnChangeBoomStep(int step) {
  if (_manager == nullptr || !_manager->HasBoom() || _index != _manager->BoomColorIndex()) return;
  if (_text) {
    _text->SetActive(true);
    if (auto* number = _text->GetComponent<eng::Text>()) number->SetText(std::to_string(step));
  }
  if (_boomLine) _boomLine->SetActive(true);
}

std::string BallData::Number() const {
  // Tests the node's own switch, so a hidden parent does not make the number empty.
  if (_text == nullptr || !_text->ActiveSelf()) return {};
  const auto* number = _text->GetComponent<eng::Text>();
  return number ? number->GetText() : std::string();
}
