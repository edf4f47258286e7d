/*
 * Loads the theme asset into three record lists and joins it with the player's in-use ids to find
 * the current tube look, background and ball set. Instance creates and loads the object on first
 * use; the Current methods look the id up anew on each call, so they follow changes to GData's
 * list. PushToBoard copies the current looks into SkinCatalog and has to be called again after
 * such a change for the board's defaults to follow.
 */
#include "themes/ThemeConfig.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "board/SkinCatalog.h"
#include "engine/JsonSafe.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "state/GData.h"
#include "themes/ResMgr.h"
#include "themes/ThemeElement.h"

namespace {

std::unique_ptr<ThemeConfig>& Slot() {
  static std::unique_ptr<ThemeConfig> slot;
  return slot;
}

// The pointer aims into the list, so it holds until that vector changes or ResetForTests drops the
// config.
template <typename T>
const T* FindById(const std::vector<T>& list, const std::string& id) {
  for (const auto& r : list)
    if (r.id == id) return &r;
  return nullptr;
}

template <typename T>
int IndexOf(const std::vector<T>& list, const std::string& id) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].id == id) return static_cast<int>(i);
  return -1;
}

// The first id in use that contains the kind's key.
std::string CurrentId(ThemeType kind) {
  // The key may sit anywhere in the id, and list order decides when several ids fit; no match
  // gives an empty id.
  const std::string key = ThemeElement::KindKey(kind);
  for (const auto& id : GData::Instance().CurrentThemeList())
    if (id.find(key) != std::string::npos) return id;
  return {};
}

template <typename T>
void ReadList(const nlohmann::json& j, const char* key, std::vector<T>& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return;
  // An element that is not an object still adds a default record, so positions match the asset's
  // array.
  for (const auto& e : *it) out.push_back(e.get<T>());
}

}  // namespace

ThemeConfig& ThemeConfig::Instance() {
  auto& s = Slot();
  if (!s) {
    // The slot is filled before Load, so a failed load leaves an empty config in place and is not
    // tried again.
    s.reset(new ThemeConfig());
    s->Load();
  }
  return *s;
}

void ThemeConfig::ResetForTests() { Slot().reset(); }

void ThemeConfig::Load() {
  auto j = eng::Resources::LoadJson("config/ThemeConfig");
  if (!j || !j->is_object()) {
    eng::Log::Error("config/ThemeConfig missing or unreadable: no theme has a look");
    return;
  }
  // A whole number in the int range, or the member keeps its value.
  if (auto it = j->find("ADCoins"); it != j->end() && it->is_number_integer()) eng::ReadInt(*it, ADCoins);
  if (auto it = j->find("ADSeconds"); it != j->end() && it->is_number_integer()) eng::ReadInt(*it, ADSeconds);
  ReadList(*j, "conduits", conduits);
  ReadList(*j, "backgrounds", backgrounds);
  ReadList(*j, "colors", colors);
}

const ConduitConfig* ThemeConfig::GetConduitByID(const std::string& id) const { return FindById(conduits, id); }
const BackgroundConfig* ThemeConfig::GetBackgroundByID(const std::string& id) const { return FindById(backgrounds, id); }
const ColorConfig* ThemeConfig::GetColorByID(const std::string& id) const { return FindById(colors, id); }

const ThemeBaseConfig* ThemeConfig::GetThemeConfigByID(const std::string& id) const {
  if (const auto* c = GetConduitByID(id)) return c;
  if (const auto* b = GetBackgroundByID(id)) return b;
  return GetColorByID(id);
}

int ThemeConfig::GetThemeTypeIndex(ThemeType kind, const std::string& id) const {
  switch (kind) {
    case ThemeType::Conduit: return IndexOf(conduits, id);
    case ThemeType::Background: return IndexOf(backgrounds, id);
    case ThemeType::Color: return IndexOf(colors, id);
  }
  return -1;
}

const ConduitConfig* ThemeConfig::CurrentConduit() const { return GetConduitByID(CurrentId(ThemeType::Conduit)); }
const BackgroundConfig* ThemeConfig::CurrentBackground() const {
  return GetBackgroundByID(CurrentId(ThemeType::Background));
}
const ColorConfig* ThemeConfig::CurrentBall() const { return GetColorByID(CurrentId(ThemeType::Color)); }

std::string ThemeConfig::GetBallSkin(int i) const {
  const ColorConfig* set = CurrentBall();
  // With three colours, i may be 0 to 2; 3 gives an empty string.
  if (set == nullptr || i < 0 || i >= static_cast<int>(set->colors.size())) return {};
  return set->colors[static_cast<size_t>(i)];
}

void ThemeConfig::PushToBoard() const {
  if (const ConduitConfig* tube = CurrentConduit()) {
    // Starts from the board's present default so that only the tube template changes.
    SkinConfig skin = SkinCatalog::DefaultSkin();
    skin.TubeTemplate = tube->Look();
    SkinCatalog::SetDefaultSkin(skin);
  }
  // A missing or empty set leaves the board's ball colours as they were.
  if (const ColorConfig* set = CurrentBall(); set && !set->colors.empty()) {
    SkinBallColors balls = set->BallColors();
    const BallSpriteAsset& pictures = ResMgr::Instance().BallSprite();
    balls.boomPicture = pictures.Boom;
    balls.coinPicture = pictures.CoinBall;
    balls.coverPicture = pictures.Question;
    SkinCatalog::SetDefaultBallColors(balls);
  }
}
