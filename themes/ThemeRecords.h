#pragma once
// The records of the theme asset: what one tube look, background or ball colour set looks like.
// Pictures are resource paths; colours are "#RRGGBB" or "#RRGGBBAA" texts in the asset. Each record
// lists its members once (Fields); a member of the wrong kind keeps its default and the rest of the
// record still reads.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/SkinConfig.h"
#include "engine/Math.h"

struct ThemeBaseConfig {
  std::string id;
  std::string thumbnail;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v("id", s.id);
    v("thumbnail", s.thumbnail);
  }
};

struct ConduitConfig : ThemeBaseConfig {
  std::string front_sprite;  // the glass highlight picture drawn over the body (may be empty)
  std::string mask_sprite;   // the body's silhouette picture (may be empty: drawn as a shape)
  float TopBorderHeight = 0.f;     // height of the lip at the mouth, world units
  float BottomBorderHeight = 0.f;  // height of the foot under the body, world units
  float BottomBorderOffset = 0.f;  // how far the foot reaches past the body on each side
  float Height = 4.f;
  float Width = 1.f;
  std::vector<float> XCurve;       // width of the outline along the height, bottom to top (1 = full)
  float WaterPercent = 0.f;        // tint of liquid at the bottom, as a share of the height
  eng::Color BorderColor = eng::Color::White();
  // How the board draws it: body colour (glass), corner rounding, outline width, gloss.
  SkinTemplate Look() const;
  eng::Color glass = eng::Color{1.f, 1.f, 1.f, 0.15f};
  float corner = 0.45f;
  float outline_width = 0.06f;
  bool shaded = true;
  float glint = 0.f;  // opacity of the light stripe down the glass
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    ThemeBaseConfig::Fields(s, v);
    v("front_sprite", s.front_sprite);
    v("mask_sprite", s.mask_sprite);
    v("TopBorderHeight", s.TopBorderHeight);
    v("BottomBorderHeight", s.BottomBorderHeight);
    v("BottomBorderOffset", s.BottomBorderOffset);
    v("Height", s.Height);
    v("Width", s.Width);
    v("XCurve", s.XCurve);
    v("WaterPercent", s.WaterPercent);
    v("BorderColor", s.BorderColor);
    v("glass", s.glass);
    v("corner", s.corner);
    v("outline_width", s.outline_width);
    v("shaded", s.shaded);
    v("glint", s.glint);
  }
};

struct BackgroundConfig : ThemeBaseConfig {
  std::string sprite;
  std::string imgType = "Simple";  // "Simple" (stretched to the screen) or "Tiled"
  // The gradient behind the picture, top to bottom.
  eng::Color tint = eng::Color::FromRgb(0x2A3A66);
  eng::Color tint2 = eng::Color::FromRgb(0x1B2440);
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    ThemeBaseConfig::Fields(s, v);
    v("sprite", s.sprite);
    v("imgType", s.imgType);
    v("tint", s.tint);
    v("tint2", s.tint2);
  }
};

struct ColorConfig : ThemeBaseConfig {
  std::vector<std::string> colors;  // ball colour n uses entry n - 1
  std::vector<std::string> marks;   // shape mark drawn on the ball of each colour (empty: none)
  int coin_index = 1;
  // The set as the balls read it.
  SkinBallColors BallColors() const;
  template <class S, class V>
  static void Fields(S& s, V&& v) {
    ThemeBaseConfig::Fields(s, v);
    v("colors", s.colors);
    v("marks", s.marks);
    v("coin_index", s.coin_index);
  }
};

void from_json(const nlohmann::json& j, ConduitConfig& c);
void from_json(const nlohmann::json& j, BackgroundConfig& c);
void from_json(const nlohmann::json& j, ColorConfig& c);
