#pragma once
// The lazily loaded art assets under "config/": ball pictures, skins, panel templates, effects,
// object templates and the booster and wheel-button pictures. Each is read on first use and kept.
// Effects and object templates are named templates (code-built or stored node descriptions).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/ObjectData.h"
#include "board/SkinConfig.h"
#include "core/Single.h"
#include "engine/Math.h"

namespace eng {
class Node;
class Texture;
}  // namespace eng

struct BallSpriteAsset {
  std::vector<std::string> Sprites;  // ball pictures
  std::string Boom;                  // bomb ball
  std::string CoinBall;              // lucky-coin ball
  std::string Question;              // hidden-ball cover
};

class ResMgr : public Single<ResMgr> {
  friend class Single<ResMgr>;

 public:
  static constexpr int WinEffectIndex = 0;
  static constexpr int FirstFullEffect = 1;
  static constexpr int LastFullEffect = 5;
  static constexpr int ApertureEffectIndex = 6;
  enum TemplateIndex { GuideHand = 0, FlyCoin = 1, CalendarDayCell = 2 };

  const BallSpriteAsset& BallSprite();
  std::shared_ptr<eng::Texture> GetBoomSprite();
  std::shared_ptr<eng::Texture> GetCoinBallSprite();

  const std::vector<SkinConfig>& Skins();
  const SkinConfig* GetDefaultSkin();
  // Null for a negative index, the default skin past the end.
  const SkinConfig* Skin(int i);
  // A copy of the default skin's tube, ball or hidden-ball template under parent.
  eng::Node* GetSkinTemplate(ETemplateKind kind, eng::Node* parent);

  // The panel template list (read by the panel manager); nothing when it is missing.
  const std::optional<nlohmann::json>& UIData();

  const std::vector<std::string>& EffectData();
  eng::Node* GetWinEffect(eng::Node* parent);
  // One of the tube-complete effects, chosen uniformly by the game's random generator.
  eng::Node* GetRandomFullEffect(eng::Node* parent);
  eng::Node* GetApertureEffect(eng::Node* parent);
  // Entry `index` of the effect list; an index outside it is logged and the first effect is used.
  eng::Node* GetEffect(int index, eng::Node* parent);

  const std::vector<std::string>& TemplateData();
  // Null for an index outside the list.
  eng::Node* GetTemplate(int index, eng::Node* parent);
  eng::Node* GetTemplate(int index, eng::Vec3 position);

  // Null past the end.
  std::shared_ptr<eng::Texture> GetBoosterSprite(int i);
  std::shared_ptr<eng::Texture> GetGameSprite(int i);

  // A named template: registered in code, or a node description at "config/templates/<name>".
  static eng::Node* Instantiate(const std::string& name, eng::Node* parent);

 private:
  ResMgr() = default;
  void LoadGameSprite();

  std::optional<BallSpriteAsset> ballSprite_;
  std::optional<std::vector<SkinConfig>> skins_;
  bool uiDataRead_ = false;
  std::optional<nlohmann::json> uiData_;
  std::optional<std::vector<std::string>> effects_;
  std::optional<std::vector<std::string>> templates_;
  bool gameSpriteRead_ = false;
  std::vector<std::string> boosterSprites_;
  std::vector<std::string> gameSprites_;
};
