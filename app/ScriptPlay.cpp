// The level's ties to the screens (toasts, texts, the booster and failure pop-ups, the first
// screens), and the dump fields of the special rules in play: the bomb, the lucky coin, the guide.
#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "app/LoadingMgr.h"
#include "board/BallData.h"
#include "board/TubeData.h"
#include "engine/script/ScriptDriver.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"
#include "ui/BasePanel.h"
#include "ui/LocalizedText.h"
#include "ui/UIMgr.h"

namespace {

struct PlayWiring {
  PlayWiring() {
    LevelHooks::Toast = [](const std::string& key) { UIMgr::Get().ShowToast(LocalizedText::Lookup(key)); };
    LevelHooks::Localize = [](const std::string& key) { return LocalizedText::Lookup(key); };
    LevelHooks::OpenBuyBooster = [](BoosterType type, int count) {
      UIMgr::Get().Open(EUIPanel::BuyBoosterView, nlohmann::json::array({static_cast<int>(type), count}));
    };
    LevelHooks::OpenFailedView = [] {
      if (PanelRegistry::Has(EUIPanel::FailedView)) UIMgr::Get().Open(EUIPanel::FailedView, nlohmann::json::array());
    };
    // The first screens: the main screen, and the game at once for a player still on level 1.
    // Creating the game screen starts the level.
    auto& steps = LoadingMgr::Hooks();
    if (!steps.ShowMainScreen) {
      steps.ShowMainScreen = [](bool firstLevel) {
        const bool main = PanelRegistry::Has(EUIPanel::Main);
        if (main) UIMgr::Get().Display(EUIPanel::Main);
        if (firstLevel || !main) UIMgr::Get().Display(EUIPanel::Game);
      };
    }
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
