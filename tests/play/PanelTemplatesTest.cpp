// Every registered screen and pop-up built from its shipped template and shown once: each child the
// class looks up by path is in the template.
#include <string>
#include <string_view>
#include <vector>

#include "ScreenFixture.h"
#include "engine/Log.h"

namespace {

using PanelTemplates = ScreenFixture;

TEST_F(PanelTemplates, EveryRegisteredPanelFindsEveryChildItAsksFor) {
  std::vector<std::string> missing;
  eng::Log::SetSink([&](eng::LogLevel level, std::string_view msg) {
    if (level == eng::LogLevel::Error && msg.find("has no child") != std::string_view::npos) missing.emplace_back(msg);
  });
  UIMgr& ui = UIMgr::Get();
  ui.Display(EUIPanel::Main);
  Start(12);  // the game screen needs the level controller
  int shown = 2;
  ShowEveryOtherPanel([&](EUIPanel type) {
    Run(0.1);
    EXPECT_NE(ui.GetPanel<BasePanel>(type), nullptr) << EUIPanelName(type) << " was not built";
    ++shown;
  });
  eng::Log::SetSink(nullptr);
  for (const std::string& m : missing) ADD_FAILURE() << m;
  EXPECT_GE(shown, 19);
}

}  // namespace
