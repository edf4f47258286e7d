/*
 * Turns the asset lists under "config/" into textures, skins and scene nodes. Each list is read by
 * its accessor on first use and kept in a member, so later calls neither touch the file nor repeat
 * its error message. Missing or malformed data becomes empty lists or texts, and the getters then
 * fall back to a default or return null. Effects and object templates go by index through their
 * list to a name, and Instantiate turns that name into a node.
 */
#include "themes/ResMgr.h"

#include "board/SkinCatalog.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Texture.h"
#include "themes/effects/EffectLibrary.h"

namespace {

// Gives an empty object on failure, so callers can look up keys without checking and simply find
// nothing.
nlohmann::json LoadAsset(const std::string& name) {
  auto j = eng::Resources::LoadJson("config/" + name);
  if (!j || !j->is_object()) {
    eng::Log::Error("config/" + name + " missing or not an object");
    return nlohmann::json::object();
  }
  return *j;
}

// An entry that is not a string is kept as the empty text, because callers address the list by
// position: ["a", null, "b"] gives "a", "", "b", and "b" stays at index 2.
std::vector<std::string> Strings(const nlohmann::json& j, const char* key) {
  std::vector<std::string> out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return out;
  for (const auto& e : *it) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
  return out;
}

std::string String(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The range check comes first because the index is cast to an unsigned type, where -1 would become
// a huge position.
std::shared_ptr<eng::Texture> Picture(const std::vector<std::string>& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
  return eng::Resources::LoadTexture(list[static_cast<size_t>(i)]);
}

}  // namespace

const BallSpriteAsset& ResMgr::BallSprite() {
  // The result is kept even when the file was missing; the texts are then empty and the load is
  // not tried again.
  if (!ballSprite_) {
    const nlohmann::json j = LoadAsset("BallSprite");
    BallSpriteAsset a;
    a.Sprites = Strings(j, "Sprites");
    a.Boom = String(j, "Boom");
    a.CoinBall = String(j, "CoinBall");
    a.Question = String(j, "Question");
    ballSprite_ = a;
  }
  return *ballSprite_;
}

std::shared_ptr<eng::Texture> ResMgr::GetBoomSprite() { return eng::Resources::LoadTexture(BallSprite().Boom); }
std::shared_ptr<eng::Texture> ResMgr::GetCoinBallSprite() { return eng::Resources::LoadTexture(BallSprite().CoinBall); }

const std::vector<SkinConfig>& ResMgr::Skins() {
  if (!skins_) {
    skins_.emplace();
    const nlohmann::json j = LoadAsset("Skins");
    if (auto it = j.find("Data"); it != j.end() && it->is_array())
      for (const auto& e : *it) {
        // An entry with a value of the wrong kind is left out, as the default skin's reader does.
        try {
          // FromJson throws before anything is appended, so a bad entry leaves the list intact,
          // but later skins move down one index.
          skins_->push_back(SkinConfig::FromJson(e));
        } catch (const std::exception& ex) {
          eng::Log::Error(std::string("config/Skins: a skin entry is unreadable and left out: ") + ex.what());
        }
      }
    // Guarantees at least one skin, which GetDefaultSkin and Skin rely on when they call front().
    if (skins_->empty()) skins_->push_back(SkinCatalog::DefaultSkin());
  }
  return *skins_;
}

const SkinConfig* ResMgr::GetDefaultSkin() { return &Skins().front(); }

const SkinConfig* ResMgr::Skin(int i) {
  // With three skins, index 2 gives the last, 7 gives the first and -1 gives null.
  if (i < 0) return nullptr;
  const auto& list = Skins();
  return i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : &list.front();
}

eng::Node* ResMgr::GetSkinTemplate(ETemplateKind kind, eng::Node* parent) {
  const SkinConfig& skin = *GetDefaultSkin();
  switch (kind) {
    case ETemplateKind::Tube: return ObjectData::BuildTemplate(skin.TubeTemplate, parent, "Tube");
    case ETemplateKind::Ball: return ObjectData::BuildTemplate(skin.BallTemplate, parent, "Ball");
    case ETemplateKind::Question: return ObjectData::BuildTemplate(skin.QuestionTemplate, parent, "Question");
  }
  // Reached only for a value that is none of the three kinds.
  return nullptr;
}

const std::optional<nlohmann::json>& ResMgr::UIData() {
  // A separate flag is needed because an empty uiData_ can also mean that the file was read and
  // not found; testing the optional alone would load it again on every call.
  if (!uiDataRead_) {
    uiDataRead_ = true;
    uiData_ = eng::Resources::LoadJson("config/UIData");
  }
  return uiData_;
}

const std::vector<std::string>& ResMgr::EffectData() {
  if (!effects_) effects_ = Strings(LoadAsset("EffectData"), "Data");
  return *effects_;
}

eng::Node* ResMgr::GetEffect(int index, eng::Node* parent) {
  const auto& list = EffectData();
  // Checked before the index, since the fallback to entry 0 below needs a list with at least one
  // entry.
  if (list.empty()) {
    eng::Log::Error("config/EffectData lists no effect");
    return nullptr;
  }
  // With seven effects, index 9 is logged and becomes 0, which is also the win effect.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    eng::Log::Error("effect " + std::to_string(index) + " is not in config/EffectData; using the first");
    index = 0;
  }
  return Instantiate(list[static_cast<size_t>(index)], parent);
}

eng::Node* ResMgr::GetWinEffect(eng::Node* parent) { return GetEffect(WinEffectIndex, parent); }
eng::Node* ResMgr::GetApertureEffect(eng::Node* parent) { return GetEffect(ApertureEffectIndex, parent); }
eng::Node* ResMgr::GetRandomFullEffect(eng::Node* parent) {
  // Passes 1 and 6 as bounds. The win effect at 0 and the aperture effect at 6 frame this block,
  // so the constants must move together with the order of the list.
  return GetEffect(eng::Random::Get().Range(FirstFullEffect, LastFullEffect + 1), parent);
}

const std::vector<std::string>& ResMgr::TemplateData() {
  if (!templates_) templates_ = Strings(LoadAsset("TemplateData"), "Data");
  return *templates_;
}

eng::Node* ResMgr::GetTemplate(int index, eng::Node* parent) {
  const auto& list = TemplateData();
  // Unlike GetEffect there is no substitute and no message: the caller must handle null.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return Instantiate(list[static_cast<size_t>(index)], parent);
}

eng::Node* ResMgr::GetTemplate(int index, eng::Vec3 position) {
  // Built without a parent, then placed; a failed build is passed on as null.
  eng::Node* n = GetTemplate(index, nullptr);
  if (n) n->SetPosition(position);
  return n;
}

void ResMgr::LoadGameSprite() {
  if (gameSpriteRead_) return;
  // Set before loading, so a broken file leaves both lists empty and is not read again. One read
  // fills both lists.
  gameSpriteRead_ = true;
  const nlohmann::json j = LoadAsset("GameSprite");
  boosterSprites_ = Strings(j, "BoosterSprites");
  gameSprites_ = Strings(j, "GameSprites");
}

std::shared_ptr<eng::Texture> ResMgr::GetBoosterSprite(int i) {
  LoadGameSprite();
  return Picture(boosterSprites_, i);
}

std::shared_ptr<eng::Texture> ResMgr::GetGameSprite(int i) {
  LoadGameSprite();
  return Picture(gameSprites_, i);
}

eng::Node* ResMgr::Instantiate(const std::string& name, eng::Node* parent) {
  // Strings turns unreadable list entries into empty names, which end here quietly.
  if (name.empty()) return nullptr;
  // Must come before the lookup, so that a template built in code is found before a stored
  // description of the same name is tried.
  EffectLibrary::RegisterAll();
  // The description is loaded only for a name not registered yet; later copies reuse the
  // registered template.
  if (!eng::Templates::Has(name) && !eng::Prefab::RegisterResource(name, "config/templates/" + name)) {
    eng::Log::Error("no template " + name);
    return nullptr;
  }
  eng::Node* node = eng::Templates::Instantiate(name, parent);
  // On a screen the copy is placed by its rectangle, like every node there.
  if (node && parent && eng::Canvas::Of(parent)) node->AddRect();
  return node;
}
