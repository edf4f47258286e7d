// Start-up of the theme data: the theme table and catalogue once the player record is loaded, the
// default themes of a new player, and the background behind the board. Runs before the first level
// is built, so the board starts in the themes in use.
#include "app/AppHooks.h"
#include "engine/Engine.h"
#include "themes/TableMgr.h"
#include "themes/ThemeBackground.h"

namespace {

AppStartup themes(50, [](const AppOptions&) {
  auto& tables = TableMgr::GetInstance();
  tables.DoLoadTables(nullptr);
  tables.InitThemeData();
  ThemeBackground::Create(&eng::Engine::Get().Root());
});

}  // namespace
