/*
 * Builds a group of coin nodes and schedules the flight with delays counted from the call: burst,
 * staggered departures, clean-up. Both public calls lead to Run, where a start point decides
 * whether the coins are limited in number and shifted. The delayed steps share one Flight through
 * a shared pointer, so it outlives the call.
 */
#include "ui/widgets/TweenHelper.h"

#include <memory>
#include <string>
#include <vector>

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/routine/RoutineMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"

namespace {
struct Flight {
  std::vector<eng::Node*> coins;
  // Filled in the order of coins, so entry i is the outward move of coin i.
  std::vector<eng::Tween> burst;
  // Set by the first coin to arrive, so the later ones neither restart the count nor raise the
  // event again.
  bool landed = false;
};

void Run(int startCoins, int endCoins, eng::Node* parent, eng::Text* coinText, eng::Node* coinIcon,
         std::function<void()> done, int count, const eng::Vec3* from) {
  if (!parent) return;
  auto desc = eng::Resources::LoadJson(TweenHelper::kCoinGroup);
  auto built = desc ? eng::Prefab::Build(*desc) : nullptr;
  if (!built) {
    eng::Log::Error("coin flight: no coin group at " + std::string(TweenHelper::kCoinGroup));
    if (done) done();
    return;
  }
  // Last child of the parent: drawn above the panel it is played over.
  eng::Node* group = parent->AddChild(std::move(built));
  group->SetLocalPosition({});
  group->SetLocalScale({1.f, 1.f, 1.f});
  group->SetLocalRotation(0.f);
  auto f = std::make_shared<Flight>();
  eng::Vec3 origin{};
  // The group sits at the parent's origin with scale 1, so a point in the parent's space also fits
  // the coins.
  if (from) origin = {parent->InverseTransformPoint({from->x, from->y}).x, parent->InverseTransformPoint({from->x, from->y}).y, 0.f};
  for (size_t i = 0; i < group->ChildCount(); ++i) {
    eng::Node* c = group->Child(i);
    if (from && static_cast<int>(i) >= count) {
      // Left out of f->coins, so it adds nothing to the timing.
      c->SetActive(false);
      continue;
    }
    if (from) c->SetLocalPosition(c->LocalPosition() + origin);
    f->coins.push_back(c);
  }
  // Without an icon the coins fly to the parent's origin.
  eng::Vec2 target = coinIcon ? parent->InverseTransformPoint({coinIcon->Position().x, coinIcon->Position().y}) : eng::Vec2{};
  auto token = group->LifeToken();
  eng::Target owner = eng::TargetOf(*group);
  auto& routines = eng::RoutineMgr::Get();
  routines.Delay(0.1f, [f, origin] {
    for (eng::Node* c : f->coins) {
      eng::Vec3 p = c->LocalPosition();
      // A coin 40 units from the origin moves out to 60.
      eng::Vec3 out = origin + (p - origin) * 1.5f;
      f->burst.push_back(eng::Tweens::LocalMove(*c, out, 0.8f));
    }
  }, owner);
  for (size_t i = 0; i < f->coins.size(); ++i) {
    float at = 0.1f + 0.04f * static_cast<float>(i + 1);
    routines.Delay(at, [f, i, target, startCoins, endCoins, coinText] {
      // The burst may still be running when the coin leaves; ending it keeps two moves from
      // setting the same position.
      if (i < f->burst.size()) f->burst[i].Kill();
      eng::Tweens::LocalMove(*f->coins[i], {target.x, target.y, 0.f}, 0.5f).OnComplete([f, startCoins, endCoins, coinText] {
        if (f->landed) return;
        f->landed = true;
        if (coinText) {
          // The count outlasts the coins: ten of them are gone after 1 s, while the text counts
          // from 0.64 to 1.44 s. It therefore checks the text's own life, not the group's.
          auto life = coinText->LifeToken();
          eng::Tweens::Value<float>(static_cast<float>(startCoins), static_cast<float>(endCoins), 0.8f,
                                    [coinText, life](const float& v) {
                                      // Adding 0.5 before the cast rounds to the nearest coin:
                                      // 12.6 shows 13.
                                      if (!life.expired()) coinText->SetText(std::to_string(static_cast<int>(v + 0.5f)));
                                    });
        }
        EventMgr::Trigger(GEvent::ChangeCoins, endCoins - startCoins);
      });
    }, owner);
  }
  float end = 0.1f + 0.04f * static_cast<float>(f->coins.size()) + 0.5f;
  routines.Delay(end, [group, token, done] {
    // The group may have been destroyed earlier; done runs either way.
    if (!token.expired()) group->Destroy();
    if (done) done();
  });
}
}  // namespace

void TweenHelper::CollectCoinAni(EUILayer, int startCoins, int endCoins, eng::Node* parent, eng::Text* coinText,
                                 eng::Node* coinIcon, std::function<void()> done) {
  Run(startCoins, endCoins, parent, coinText, coinIcon, std::move(done), 0, nullptr);
}

void TweenHelper::CollectCoinAni(EUILayer, int startCoins, int endCoins, eng::Node* parent, eng::Text* coinText,
                                 eng::Node* coinIcon, std::function<void()> done, int count, eng::Vec3 startPosition) {
  Run(startCoins, endCoins, parent, coinText, coinIcon, std::move(done), count, &startPosition);
}
