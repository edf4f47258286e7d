// The board's effects: the burst at the foot of a tube that has just been finished, the ball sound.
#include "engine/Sprite.h"
#include "engine/tween/NodeTweens.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"
#include "sound/AudioMgr.h"

namespace {

// Growing and fading share this duration, so the ring is gone just as it reaches full size.
constexpr float kBurstTime = 0.6f;
constexpr int kBurstOrder = 25;

eng::Node* BuildBurst(eng::Node* parent, eng::Vec3 pos, float width) {
  eng::Node* fx = parent->CreateChild("GameWinFX");
  fx->SetLocalPosition(pos);
  auto* ring = fx->AddComponent<eng::Sprite>();
  ring->SetShape({eng::Shape::Ring, 0.f, false, width * 0.12f});
  ring->SetSize({width * 1.4f, width * 1.4f});
  ring->SetColor(eng::Color::FromRgb(0xFFF3B0, 0.9f));
  ring->SetSortingOrder(kBurstOrder);
  fx->SetLocalScale({0.4f, 0.4f, 1.f});
  eng::Tweens::Scale(*fx, 1.6f, kBurstTime);
  eng::Tweens::Fade(*ring, 0.f, kBurstTime).OnComplete([fx] { fx->Destroy(); });
  return fx;
}

}  // namespace

void GameMgr::CreateWinFX(eng::Vec3 pos) {
  eng::Node* parent = BallParentTran != nullptr ? BallParentTran : GetNode();
  eng::Node* fx = LevelHooks::FullEffect ? LevelHooks::FullEffect(parent, pos) : BuildBurst(parent, pos, _curSkin.TubeWidth);
  _curGameWinFX = fx;
  // The token tells later whether the node still exists. Only the newest burst is tracked; an
  // earlier one from BuildBurst ends by itself.
  _winFXLife = fx != nullptr ? fx->LifeToken() : std::weak_ptr<const void>();
}

eng::Node* GameMgr::CurGameWinFX() const { return _winFXLife.expired() ? nullptr : _curGameWinFX; }

void GameMgr::PlayBallSound() {
  // Without an audio manager the pour is simply silent.
  if (AudioMgr::HasInstance()) AudioMgr::Get().Play(ESound::Ball);
}
