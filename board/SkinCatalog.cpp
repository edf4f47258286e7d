#include "board/SkinCatalog.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

struct Loaded {
  std::optional<SkinConfig> skin;
  std::optional<SkinBallColors> colors;
};

Loaded& State() {
  static Loaded s;
  return s;
}

SkinBallColors BuiltInColors() {
  SkinBallColors c;
  c.id = "BALL_1";
  for (unsigned rgb : {0xE53935u, 0x1E88E5u, 0x43A047u, 0xFDD835u, 0x8E24AAu, 0xFB8C00u, 0x00E5FFu,
                       0xF48FB1u, 0x8D6E63u, 0xC6FF00u, 0xF5F5F5u, 0x78909Cu, 0x880E4Fu, 0x00897Bu})
    c.colors.push_back(eng::Color::FromRgb(rgb));
  return c;
}

}  // namespace

const SkinConfig& SkinCatalog::DefaultSkin() {
  auto& s = State();
  if (!s.skin) {
    SkinConfig skin;
    try {
      auto j = eng::Resources::LoadJson("config/Skins");
      if (j && j->contains("Data") && (*j)["Data"].is_array() && !(*j)["Data"].empty())
        skin = SkinConfig::FromJson((*j)["Data"][0]);
      else
        eng::Log::Error("config/Skins has no skin entry; using the built-in geometry");
    } catch (const std::exception& e) {
      eng::Log::Error(std::string("config/Skins unreadable: ") + e.what());
    }
    s.skin = skin;
  }
  return *s.skin;
}

const SkinBallColors& SkinCatalog::DefaultBallColors() {
  auto& s = State();
  if (!s.colors) {
    SkinBallColors colors;
    try {
      auto j = eng::Resources::LoadJson("config/SkinBallColors");
      if (j) colors = SkinBallColors::FromJson(*j);
    } catch (const std::exception& e) {
      eng::Log::Error(std::string("config/SkinBallColors unreadable: ") + e.what());
    }
    if (colors.colors.empty()) colors = BuiltInColors();
    s.colors = colors;
  }
  return *s.colors;
}

void SkinCatalog::SetDefaultSkin(const SkinConfig& skin) { State().skin = skin; }
void SkinCatalog::SetDefaultBallColors(const SkinBallColors& colors) { State().colors = colors; }
void SkinCatalog::ResetForTests() { State() = Loaded{}; }
