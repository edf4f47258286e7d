// The theme catalogue's script commands and dump field (apply-theme ID and play-effect N, testing aids;
// "themes"), and the themed effect of a finished tube.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/BallAnalytics.h"
#include "app/AppHooks.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/script/ScriptDriver.h"
#include "level/LevelHooks.h"
#include "sound/AudioMgr.h"
#include "state/GData.h"
#include "themes/ResMgr.h"
#include "themes/TableMgr.h"
#include "themes/ThemeElement.h"

namespace {

std::string InUse(ThemeType kind) {
  const std::string key = ThemeElement::KindKey(kind);
  for (const auto& id : GData::Instance().CurrentThemeList())
    if (id.find(key) != std::string::npos) return id;
  return {};
}

nlohmann::json ThemesJson() {
  auto& tables = TableMgr::GetInstance();
  nlohmann::json inUse = nlohmann::json::object();
  for (ThemeType kind : {ThemeType::Conduit, ThemeType::Background, ThemeType::Color})
    inUse[BallAnalytics::ThemeKey(kind)] = InUse(kind);
  const ThemeElement* next = tables.ToBeUnlockedElement();
  return {{"in_use", inUse},
          {"owned", GData::Instance().UnlockThmeList()},
          {"next_unlock", next ? nlohmann::json(next->id) : nlohmann::json(nullptr)},
          {"previous_unlocked_level", tables.PreviousUnLockedLevel}};
}

AppStartup themeScript(10, [](const AppOptions&) {
  auto& s = eng::ScriptDriver::Get();
#if VIALYN_TEST_AIDS
  s.AddCommand("apply-theme", "ID", [](const std::vector<std::string>& args) {
    const ThemeElement* theme = TableMgr::GetInstance().FindTheme(args[0]);
    if (theme == nullptr) throw eng::ScriptError("no theme " + args[0] + " in the theme table");
    TableMgr::ApplyTheme(theme->theme_type, theme->id);
  });
  s.AddCommand("play-effect", "N", [](const std::vector<std::string>& args) {
    const long n = eng::ScriptDriver::ParseInt(args[0], "effect index");
    const auto count = static_cast<long>(ResMgr::Instance().EffectData().size());
    if (n < 0 || n >= count)
      throw eng::ScriptError("no effect " + args[0] + " (config/EffectData lists " + std::to_string(count) + ")");
    // At the middle of the view, in the world, as the board shows its effects.
    eng::Node* fx = ResMgr::Instance().GetEffect(static_cast<int>(n), &eng::Engine::Get().Root());
    if (fx) {
      const eng::Vec3 centre = eng::Engine::Get().MainCamera().GetNode()->Position();
      fx->SetPosition({centre.x, centre.y, 0.f});
    }
  });
#endif
  s.AddDumpField("themes", ThemesJson);
  // A finished tube: one of the five tube-complete effects at its foot, with its sound.
  LevelHooks::FullEffect = [](eng::Node* parent, eng::Vec3 pos) {
    AudioMgr::Get().PlaySound(SoundPath::TubeComplete);
    eng::Node* fx = ResMgr::Instance().GetRandomFullEffect(parent);
    if (fx) fx->SetLocalPosition(pos);
    return fx;
  };
});

}  // namespace
