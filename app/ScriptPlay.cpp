// The level's ties to the screens and art (toasts, texts, the guide hand, the booster pop-up), and
// the dump fields of the special rules in play: the bomb, the lucky coin, the guide.

#include "app/AppHooks.h"
#include "board/BallData.h"
#include "board/TubeData.h"
#include "engine/script/ScriptDriver.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"
#include "themes/ResMgr.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"

namespace {

struct PlayWiring {
  PlayWiring() {
    LevelHooks::Toast = [](const std::string& key) { UIMgr::Get().ShowToast(LocalizedText::Lookup(key)); };
    LevelHooks::Localize = [](const std::string& key) { return LocalizedText::Lookup(key); };
    LevelHooks::GuideHand = [](eng::Node* parent) {
      return ResMgr::Instance().GetTemplate(ResMgr::GuideHand, parent);
    };
    LevelHooks::OpenBuyBooster = [](BoosterType type, int count) {
      UIMgr::Get().Open(EUIPanel::BuyBoosterView, nlohmann::json::array({static_cast<int>(type), count}));
    };
  }
};
const PlayWiring wiring;

AppStartup scriptPlay(10, [](const AppOptions&) {
  auto& d = eng::ScriptDriver::Get();
  d.AddDumpField("boom", []() -> nlohmann::json {
    GameMgr* m = GameMgr::Current();
    if (m == nullptr) return nullptr;
    nlohmann::json colour = nullptr;
    if (m->BoomColorIndex() > 0) colour = m->BoomColorIndex();
    // What the bomb balls show, so a check can hold it against the pours left.
    nlohmann::json shown = nullptr;
    for (const TubeData* t : m->Tubes())
      for (const BallData* b : t->Balls())
        if (!b->Number().empty()) shown = b->Number();
    return {{"armed", m->HasBoom()}, {"colour", colour}, {"pours_left", m->HasBoom() ? m->RemainBoomStep() : 0},
            {"shown", shown}, {"lost", m->IsBoomLost()}};
  });
  d.AddDumpField("lucky_coin", []() -> nlohmann::json {
    GameMgr* m = GameMgr::Current();
    if (m == nullptr || m->LuckyCoinIndex() <= 0) return nullptr;
    return m->LuckyCoinIndex();
  });
  d.AddDumpField("guide", []() -> nlohmann::json {
    GameMgr* m = GameMgr::Current();
    if (m == nullptr || m->GuideStep() < 0) return nullptr;
    return m->GuideStep();
  });
  d.AddDumpField("game_desc", []() -> nlohmann::json {
    GameMgr* m = GameMgr::Current();
    return m ? m->GameDesc() : std::string();
  });
});

}  // namespace
