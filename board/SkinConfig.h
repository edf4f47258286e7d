#pragma once
// Board geometry of one skin, plus the look of the objects a skin builds (tube body, ball,
// hidden-ball cover). All sizes are world units.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

// What a template draws: the engine's built-in shapes stand in for pictures.
struct SkinTemplate {
  std::string shape;                  // "rounded_rect" or "shaded_circle"
  eng::Color color = eng::Color::White();
  eng::Color outline = eng::Color::Clear();
  float corner = 0.f;                 // corner radius as a fraction of the width (rounded_rect)
  float outlineWidth = 0.f;           // world units
  bool shaded = false;                // soft highlight and shadow
  // Tube looks only (world units): the lip at the mouth, the foot under the body, a picture drawn
  // over the glass.
  float lipHeight = 0.f;
  float footHeight = 0.f;
  float footOverhang = 0.f;
  float glint = 0.f;  // opacity of the light stripe down the glass (0: none)
  std::string front;
};

struct SkinConfig {
  float TubeHeight = 4.f;
  float TubeWidth = 1.f;
  float TubeBorder = 0.15f;
  float BallRadius = 0.4f;
  float TopPosPercent = 1.f;
  float TopPaddingPercent = 0.15f;
  float BallSpace = 0.05f;
  float TubeSpace = 0.5f;
  int AvgSpaceCount = 4;
  int RowWrapCount = 5;
  SkinTemplate TubeTemplate;
  SkinTemplate BallTemplate;
  SkinTemplate QuestionTemplate;

  // Reads one entry of the skin asset; missing fields keep the defaults above.
  static SkinConfig FromJson(const nlohmann::json& j);
};

// The default ball colour set: colour n of a level is entry n - 1.
struct SkinBallColors {
  std::string id;
  std::vector<eng::Color> colors;
  int coin_index = 1;
  // Picture of the shape mark on the ball of each colour (resource path; empty or missing: none).
  std::vector<std::string> marks;
  // Pictures of the special balls (resource paths; empty: drawn as tinted shapes).
  std::string boomPicture, coinPicture, coverPicture;
  eng::Color boom = eng::Color::FromRgb(0x222222);
  eng::Color coin = eng::Color::FromRgb(0xF5C518);

  // Colour of index (1-based); indices past the set wrap so that no ball is ever left unpainted.
  eng::Color ColorOf(int index) const;
  // The mark of index (1-based, wrapping like the colours); empty when there is none.
  std::string MarkOf(int index) const;
  static SkinBallColors FromJson(const nlohmann::json& j);
};

// "#RRGGBB" or "#RRGGBBAA"; anything else gives white.
eng::Color ParseSkinColor(const std::string& text);
