#include "themes/ThemeRecords.h"

#include <nlohmann/json.hpp>

#include "state/storage/RecordJson.h"

namespace eng {
// A colour of the asset: "#RRGGBB" or "#RRGGBBAA". An empty text is refused, so the member keeps
// its default as one of the wrong kind does.
template <class J>
void from_json(const J& j, Color& c) {
  const auto& text = j.template get_ref<const std::string&>();
  if (text.empty()) throw nlohmann::json::type_error::create(302, "an empty colour", &j);
  c = ParseSkinColor(text);
}
}  // namespace eng

namespace {
// The asset's rows are read member by member: one of the wrong kind keeps its default.
template <class T>
void ReadRecord(const nlohmann::json& j, T& c) {
  record_json::ReadFields(j, c, [](const char*, const nlohmann::json&) {}, /*nullKeeps=*/true);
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

void from_json(const nlohmann::json& j, ConduitConfig& c) { ReadRecord(j, c); }
void from_json(const nlohmann::json& j, BackgroundConfig& c) { ReadRecord(j, c); }
void from_json(const nlohmann::json& j, ColorConfig& c) { ReadRecord(j, c); }
