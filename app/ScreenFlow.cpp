#include "app/ScreenFlow.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/LoadingMgr.h"
#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"
#include "themes/TableMgr.h"
#include "ui/BasePanel.h"
#include "ui/UIMgr.h"
#include "ui/rating/CommentManager.h"

namespace app {

namespace {

bool Press(eng::Node* node) {
  if (node == nullptr || !node->ActiveInHierarchy() || node->LocalScale().x < 0.99f) return false;
  auto* b = node->GetComponent<eng::Button>();
  if (b == nullptr || !b->IsReachable()) return false;
  return b->Click();
}

// The button a player moving on presses on each panel, else one that closes or declines.
std::vector<std::string> WayOn(EUIPanel panel) {
  switch (panel) {
    case EUIPanel::Success: return {"NextBtn"};
    case EUIPanel::LevelCoinView: return {"Box/ContinueBtn"};
    case EUIPanel::SpecifiedView: return {"SkipBtn"};
    case EUIPanel::FailedView: return {"ReplayBtn"};
    default: return {};
  }
}

bool PressCloseLike(eng::Node& node) {
  static const char* names[] = {"Close", "Skip", "Later", "Continue", "Ok", "OK"};
  std::vector<eng::Button*> buttons;
  node.GetComponentsInChildren<eng::Button>(buttons);
  for (const char* want : names) {
    for (auto* b : buttons)
      if (b->GetNode()->Name().find(want) != std::string::npos && Press(b->GetNode())) return true;
  }
  return false;
}

}  // namespace

void MoveScreensOn() {
  auto& ui = UIMgr::Get();
  if (BasePanel* top = ui.TopOpenPanel()) {
    for (const auto& path : WayOn(top->PanelType()))
      if (Press(top->GetNode()->Find(path))) return;
    PressCloseLike(*top->GetNode());
    return;  // the top-most pop-up first, even while its buttons are still coming in
  }
  if (ui.TopPanel() != nullptr && ui.TopPanel()->PanelType() == EUIPanel::Main)
    Press(ui.TopPanel()->GetNode()->Find("PlayBtn"));
}

namespace {

bool HasGameScreen() { return PanelRegistry::Has(EUIPanel::Game); }

AppStartup screenFlow(5, [](const AppOptions&) {
  CommentManager::OpenRatePanel = [] { UIMgr::Get().Open(EUIPanel::Rate, nlohmann::json::array()); };
  if (!LevelHooks::OpenFailedView)
    LevelHooks::OpenFailedView = [] { UIMgr::Get().Open(EUIPanel::FailedView, nlohmann::json::array()); };
  // What the level change asks of the theme track.
  LevelFlow& flow = GameMgr::Flow();
  flow.ThemeUnlocksAt = [](int level) {
    const ThemeElement* next = TableMgr::GetInstance().ToBeUnlockedElement();
    return next != nullptr && next->level == level;
  };
  flow.NeedHintTheme = [] { return TableMgr::GetInstance().GetNeedHintTheme() != nullptr; };
  // The game screen opens the success panel after a win; a build without one still shows it.
  if (!HasGameScreen())
    EventMgr::Add(GEvent::GE_GameEnd, &screenFlow, [](int) { UIMgr::Get().Open(EUIPanel::Success, nlohmann::json::array()); });
});

}  // namespace

}  // namespace app
