/*
 * Holds one process-wide skin and one ball colour set, each filled on first request unless a
 * setter supplied it earlier. A skin set before the first DefaultSkin() call therefore means the
 * config is never read.
 */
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

// The theme asset's first ball set, for a board without the catalogue.
SkinBallColors BuiltInColors() {
  SkinBallColors c;
  c.id = "BALL_1";
  for (unsigned rgb : {0xE8363Cu, 0xFF8A1Fu, 0xFFE03Au, 0x8BE04Eu, 0x1E9E48u, 0x14B8A6u, 0x5AD8FFu,
                       0x2F62E0u, 0xA54BE8u, 0xFF86C0u, 0xC2187Eu, 0x8A5A2Bu, 0xF4F4F4u, 0x828089u})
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
    // Stored after a failure too, so the file is not retried; an exception leaves the skin at its
    // defaults, because the assignment above never completes.
    s.skin = skin;
  }
  return *s.skin;
}

const SkinBallColors& SkinCatalog::DefaultBallColors() {
  auto& s = State();
  if (!s.colors) s.colors = BuiltInColors();
  return *s.colors;
}

void SkinCatalog::SetDefaultSkin(const SkinConfig& skin) { State().skin = skin; }
void SkinCatalog::SetDefaultBallColors(const SkinBallColors& colors) { State().colors = colors; }
// Empties both values, so references handed out earlier must not be used afterwards.
void SkinCatalog::ResetForTests() { State() = Loaded{}; }
