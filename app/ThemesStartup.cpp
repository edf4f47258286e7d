// The theme catalogue in the start-up: the theme table, the themes a first start owns, the next
// theme of the level track, the looks in use handed to the board before the first level is built,
// and the background behind the board.
#include <vector>

#include "app/AppHooks.h"
#include "app/LoadingMgr.h"
#include "engine/Engine.h"
#include "themes/TableMgr.h"
#include "themes/ThemeBackground.h"
#include "themes/ThemeConfig.h"

namespace {

struct ThemeSteps {
  ThemeSteps() {
    auto& steps = LoadingMgr::Hooks();
    steps.LoadThemeTable = [] { TableMgr::GetInstance().DoLoadTables(nullptr); };
    steps.AllThemes = [] {
      std::vector<LoadingMgr::StartupTheme> out;
      for (const auto& e : TableMgr::GetInstance().GetAllTheme()) out.push_back({e->id, e->level, e->coins});
      return out;
    };
    // The last theme step: the owned and in-use lists are settled now.
    steps.UpdateToBeUnlockedElement = [](int normalLevel) {
      auto& tables = TableMgr::GetInstance();
      tables.UpdateToBeUnlockedElement(normalLevel);
      tables.RefreshStates();
      ThemeConfig::Instance().PushToBoard();
    };
  }
};
const ThemeSteps steps;

AppStartup background(50, [](const AppOptions&) { ThemeBackground::Create(&eng::Engine::Get().Root()); });

}  // namespace
