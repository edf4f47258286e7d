#include "app/ScreenFlow.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/LoadingMgr.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "level/GameMgr.h"
#include "level/LevelHooks.h"
#include "themes/TableMgr.h"
#include "ui/BasePanel.h"
#include "ui/PopSceneManager.h"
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

// The panel and queue weight of each pop-up a level change can bring up.
struct DueEntry {
  EUIPanel panel;
  int32_t weight;
};
DueEntry Due(DuePopup p) {
  switch (p) {
    case DuePopup::UnlockTheme: return {EUIPanel::UnlockThemeView, 70};
    case DuePopup::Specified: return {EUIPanel::SpecifiedView, 60};
    case DuePopup::DailyChallenge: return {EUIPanel::DailyChallengeView, 50};
    case DuePopup::ThemeHint: return {EUIPanel::ThemeHintView, 0};
  }
  return {EUIPanel::ThemeHintView, 0};
}

AppStartup screenFlow(5, [](const AppOptions&) {
  CommentManager::OpenRatePanel = [] { UIMgr::Get().Open(EUIPanel::Rate, nlohmann::json::array()); };
  LevelHooks::OpenFailedView = [] { UIMgr::Get().Open(EUIPanel::FailedView, nlohmann::json::array()); };
  // What the level controller asks of the screens: the open-window count and the pop-up queue.
  LevelFlow& flow = GameMgr::Flow();
  flow.OpenWindowCount = [] { return UIMgr::HasInstance() ? UIMgr::Get().WndCount() : 0; };
  flow.Queue = [](DuePopup p, std::function<void()> onOpen) {
    DueEntry due = Due(p);
    PopSceneManager::Get().AddPop(std::make_shared<PopScene>(PopScene{due.weight, [due, onOpen] {
      // Opened first, so the panel hears what the action raises for it (the finished day).
      UIMgr::Get().Open(due.panel, nlohmann::json::array());
      if (onOpen) onOpen();
    }}));
  };
  flow.RunQueue = [] { PopSceneManager::Get().Run(); };
  // And of the theme track.
  flow.ThemeUnlocksAt = [](int level) {
    const ThemeElement* next = TableMgr::GetInstance().ToBeUnlockedElement();
    return next != nullptr && next->level == level;
  };
  flow.NeedHintTheme = [] { return TableMgr::GetInstance().GetNeedHintTheme() != nullptr; };
});

}  // namespace

}  // namespace app
