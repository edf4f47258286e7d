/*
 * Turns skin and ball colour JSON into plain structs and maps a level's colour numbers onto the
 * colour set. Both FromJson functions return a default object when the input is not a JSON object.
 */
#include "board/SkinConfig.h"

#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"
#include "engine/Prefab.h"

namespace {

using eng::ReadMember;

SkinTemplate ReadTemplate(const nlohmann::json& j) {
  SkinTemplate t;
  if (!j.is_object()) return t;
  ReadMember(j, "shape", t.shape);
  // get<std::string>() throws when the value is not a string; SkinCatalog::DefaultSkin catches
  // that and keeps its default skin.
  if (j.contains("color")) t.color = ParseSkinColor(j["color"].get<std::string>());
  if (j.contains("outline")) t.outline = ParseSkinColor(j["outline"].get<std::string>());
  ReadMember(j, "corner", t.corner);
  ReadMember(j, "outline_width", t.outlineWidth);
  ReadMember(j, "shaded", t.shaded);
  return t;
}

}  // namespace

eng::Color ParseSkinColor(const std::string& text) {
  // Skin files spell every colour in full, with its '#'; the digits are read by the engine's parser.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return eng::Color::White();
  return eng::Prefab::ParseColor(text);
}

SkinConfig SkinConfig::FromJson(const nlohmann::json& j) {
  SkinConfig s;
  if (!j.is_object()) return s;
  ReadMember(j, "TubeHeight", s.TubeHeight);
  ReadMember(j, "TubeWidth", s.TubeWidth);
  ReadMember(j, "TubeBorder", s.TubeBorder);
  ReadMember(j, "BallRadius", s.BallRadius);
  ReadMember(j, "TopPosPercent", s.TopPosPercent);
  ReadMember(j, "TopPaddingPercent", s.TopPaddingPercent);
  ReadMember(j, "BallSpace", s.BallSpace);
  ReadMember(j, "TubeSpace", s.TubeSpace);
  ReadMember(j, "AvgSpaceCount", s.AvgSpaceCount);
  ReadMember(j, "RowWrapCount", s.RowWrapCount);
  if (j.contains("TubeTemplate")) s.TubeTemplate = ReadTemplate(j["TubeTemplate"]);
  if (j.contains("BallTemplate")) s.BallTemplate = ReadTemplate(j["BallTemplate"]);
  if (j.contains("QuestionTemplate")) s.QuestionTemplate = ReadTemplate(j["QuestionTemplate"]);
  return s;
}

eng::Color SkinBallColors::ColorOf(int index) const {
  if (colors.empty()) return eng::Color::White();
  int n = static_cast<int>(colors.size());
  // C++ remainders can be negative, hence the added n and second modulo. With 14 colours, index 15
  // gives 0 and index 0 gives -1, then 13.
  int i = ((index - 1) % n + n) % n;
  return colors[static_cast<size_t>(i)];
}

std::string SkinBallColors::MarkOf(int index) const {
  if (colors.empty() || marks.empty()) return {};
  int n = static_cast<int>(colors.size());
  // Wraps by the number of colours, not marks, so a mark stays with its colour. With 14 colours
  // and 3 marks, index 5 gives entry 4, which has no mark.
  size_t i = static_cast<size_t>(((index - 1) % n + n) % n);
  return i < marks.size() ? marks[i] : std::string();
}

SkinBallColors SkinBallColors::FromJson(const nlohmann::json& j) {
  SkinBallColors c;
  if (!j.is_object()) return c;
  ReadMember(j, "id", c.id);
  ReadMember(j, "coin_index", c.coin_index);
  // Text of the wrong form still adds a white entry, so the colours after it keep their numbers.
  if (auto it = j.find("colors"); it != j.end() && it->is_array())
    for (const auto& e : *it) c.colors.push_back(ParseSkinColor(e.get<std::string>()));
  if (j.contains("boom")) c.boom = ParseSkinColor(j["boom"].get<std::string>());
  if (j.contains("coin")) c.coin = ParseSkinColor(j["coin"].get<std::string>());
  return c;
}
