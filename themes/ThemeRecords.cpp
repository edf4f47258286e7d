/*
 * Reads theme records from JSON and turns them into the structures the board draws from. The
 * from_json overloads are found by nlohmann's get<T>() and go field by field through Read, which
 * leaves a default in place when a key is missing, null or of the wrong type. Look and BallColors
 * then map a record to a SkinTemplate or SkinBallColors.
 */
#include "themes/ThemeRecords.h"

#include <nlohmann/json.hpp>

namespace {

template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  try {
    // get builds the whole value before the assignment, so an array with one bad element leaves
    // out untouched rather than half filled.
    out = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    // A field of the wrong type keeps its default; the rest of the record still reads.
  }
}

void ReadColor(const nlohmann::json& j, const char* key, eng::Color& out) {
  std::string text;
  Read(j, key, text);
  // Colours pass through text first; an absent or empty one keeps the default without reaching
  // ParseSkinColor.
  if (!text.empty()) out = ParseSkinColor(text);
}

void ReadBase(const nlohmann::json& j, ThemeBaseConfig& c) {
  Read(j, "id", c.id);
  Read(j, "thumbnail", c.thumbnail);
}

}  // namespace

SkinTemplate ConduitConfig::Look() const {
  SkinTemplate t;
  t.shape = "rounded_rect";
  t.color = glass;
  t.outline = BorderColor;
  t.corner = corner;
  t.outlineWidth = outline_width;
  t.shaded = shaded;
  t.lipHeight = TopBorderHeight;
  t.footHeight = BottomBorderHeight;
  t.footOverhang = BottomBorderOffset;
  t.glint = glint;
  t.front = front_sprite;
  return t;
}

SkinBallColors ColorConfig::BallColors() const {
  SkinBallColors s;
  s.id = id;
  s.coin_index = coin_index;
  // One parsed colour per text, in the same order, so entry positions carry over.
  for (const auto& c : colors) s.colors.push_back(ParseSkinColor(c));
  s.marks = marks;
  return s;
}

void from_json(const nlohmann::json& j, ConduitConfig& c) {
  // Anything but an object leaves the record at its defaults.
  if (!j.is_object()) return;
  ReadBase(j, c);
  Read(j, "front_sprite", c.front_sprite);
  Read(j, "mask_sprite", c.mask_sprite);
  Read(j, "TopBorderHeight", c.TopBorderHeight);
  Read(j, "BottomBorderHeight", c.BottomBorderHeight);
  Read(j, "BottomBorderOffset", c.BottomBorderOffset);
  Read(j, "Height", c.Height);
  Read(j, "Width", c.Width);
  Read(j, "XCurve", c.XCurve);
  Read(j, "WaterPercent", c.WaterPercent);
  ReadColor(j, "BorderColor", c.BorderColor);
  ReadColor(j, "glass", c.glass);
  Read(j, "corner", c.corner);
  Read(j, "outline_width", c.outline_width);
  Read(j, "shaded", c.shaded);
  Read(j, "glint", c.glint);
}

void from_json(const nlohmann::json& j, BackgroundConfig& c) {
  if (!j.is_object()) return;
  ReadBase(j, c);
  Read(j, "sprite", c.sprite);
  Read(j, "imgType", c.imgType);
  ReadColor(j, "tint", c.tint);
  ReadColor(j, "tint2", c.tint2);
}

void from_json(const nlohmann::json& j, ColorConfig& c) {
  if (!j.is_object()) return;
  ReadBase(j, c);
  Read(j, "colors", c.colors);
  Read(j, "marks", c.marks);
  Read(j, "coin_index", c.coin_index);
}
