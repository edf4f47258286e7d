// The guides of the first three normal levels: a pointing hand and instruction texts. The level-1
// guide forces the first move (tube 1 into tube 0) by switching taps off on the other tube.
#include "analytics/BallAnalytics.h"
#include "board/TubeData.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Sprite.h"
#include "engine/tween/NodeTweens.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"

namespace {

constexpr const char* kLevel1Guide = "Level1SelectGuide";
constexpr const char* kLevel2Guide = "Level2SelectGuide";
constexpr int kHandOrder = 30;  // over the balls

void SetDesc(std::string& shown, const std::string& key) {
  shown = key.empty() ? std::string() : LevelHooks::Text(key);
  EventMgr::Trigger(GEvent::GE_RefreshGameDesc, shown);
}

// A pointing hand drawn with the engine's shapes: a finger over a palm, tip at the node's origin.
eng::Node* BuildHand(eng::Node* parent) {
  eng::Node* hand = parent->CreateChild("HandObj");
  auto part = [hand](const char* name, eng::Vec2 size, eng::Vec3 pos, float corner) {
    eng::Node* n = hand->CreateChild(name);
    n->SetLocalPosition(pos);
    auto* s = n->AddComponent<eng::Sprite>();
    s->SetShape(eng::Shape::RoundedRect, corner, true);
    s->SetSize(size);
    s->SetPivot({0.5f, 1.f});
    s->SetColor(eng::Color::FromRgb(0xFFE0C2));
    s->SetSortingOrder(kHandOrder);
  };
  part("Finger", {0.34f, 0.85f}, {0.f, 0.f, 0.f}, 0.17f);
  part("Palm", {0.8f, 0.75f}, {0.08f, -0.6f, 0.f}, 0.25f);
  return hand;
}

}  // namespace

void GameMgr::OpenGuide(int level) {
  if (GData::Mode() != E_GameMode::Normal) return;
  step = 0;
  EventMgr::Trigger(GEvent::GE_StartGuide, level);
  switch (level) {
    case 1: Level1OpenGuide(); break;
    case 2: Level2OpenGuide(); break;
    case 3: Level3OpenGuide(); break;
    default: break;
  }
}

void GameMgr::PlaceHand(int tube) {
  TubeData* t = GetTube(tube);
  if (t == nullptr) return;
  if (handObj == nullptr && LevelHooks::GuideHand) handObj = LevelHooks::GuideHand(TubeParentTran);
  if (handObj == nullptr) handObj = BuildHand(TubeParentTran);
  eng::TweenMgr::Get().KillTarget(handObj);
  // Just under the tube, pointing up at it.
  eng::Vec3 pos = t->BottomPos();
  pos.y -= 0.1f;
  handObj->SetLocalPosition(pos);
  eng::Tweens::LocalMoveY(*handObj, pos.y + 0.35f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
}

void GameMgr::Level1OpenGuide() {
  BallAnalytics::TutorialBegin();
  AddSelectTube(kLevel1Guide, [this] { Level1SelectGuide(); });
  if (TubeData* t = GetTube(0)) t->SetEnable(false);
  PlaceHand(1);
  SetDesc(_gameDesc, "70006");
}

void GameMgr::Level1SelectGuide() {
  if (step == 0) {
    SetDesc(_gameDesc, "70073");
    if (TubeData* t = GetTube(0)) t->SetEnable(true);
    if (TubeData* t = GetTube(1)) t->SetEnable(false);
    PlaceHand(0);
  } else if (step == 1) {
    Level1EndGuide();
  }
  ++step;
}

void GameMgr::Level1EndGuide() {
  RemoveSelectTube(kLevel1Guide);
  SetDesc(_gameDesc, "");
  if (TubeData* t = GetTube(1)) t->SetEnable(true);
  DropHand();
  BallAnalytics::TutorialCompleted();
}

void GameMgr::Level2OpenGuide() {
  AddSelectTube(kLevel2Guide, [this] { Level2SelectGuide(); });
  SetDesc(_gameDesc, "70007");
}

void GameMgr::Level2EndGuide() { RemoveSelectTube(kLevel2Guide); }

void GameMgr::Level3OpenGuide() {
  SetDesc(_gameDesc, "");
  Level2EndGuide();
}

int GameMgr::GuideStep() const {
  for (const auto& [name, action] : OnSelectTube)
    if (name == kLevel1Guide || name == kLevel2Guide) return step;
  return -1;
}

void GameMgr::ClearGuide() {
  RemoveSelectTube(kLevel1Guide);
  DropHand();
}

void GameMgr::DropHand() {
  if (handObj == nullptr) return;
  handObj->SetActive(false);  // gone from this frame on; the node itself goes at the frame's end
  handObj->Destroy();
  handObj = nullptr;
}
