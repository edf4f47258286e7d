// Colours of the skin files: only full "#RRGGBB" or "#RRGGBBAA" texts count; anything else paints white.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "board/SkinConfig.h"

namespace {

TEST(SkinColour, OnlyFullHexTextsWithTheirHashAreRead) {
  struct Case {
    std::string text;
    eng::Color want;
  };
  const Case cases[] = {
      {"#E53935", eng::Color::FromRgb(0xE53935)},
      {"#e53935", eng::Color::FromRgb(0xE53935)},
      {"#FF000080", eng::Color::FromRgb(0xFF0000, 128.f / 255.f)},
      {"E53935", eng::Color::White()},    // no '#'
      {"#F80", eng::Color::White()},      // short form
      {"#+12345", eng::Color::White()},   // a sign is no digit
      {"# 12345", eng::Color::White()},
      {"#12345G", eng::Color::White()},
      {"", eng::Color::White()},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseSkinColor(c.text), c.want) << "'" << c.text << "'";
}

TEST(SkinFile, NumbersPastTheirFieldMakeTheSkinUnreadable) {
  // The catalogue reports an unreadable skin and keeps its built-in geometry.
  for (const char* text : {R"({"AvgSpaceCount":1e10})", R"({"RowWrapCount":2.5})", R"({"TubeHeight":1e300})"})
    EXPECT_THROW(SkinConfig::FromJson(nlohmann::json::parse(text)), nlohmann::json::exception) << text;
  EXPECT_EQ(SkinConfig::FromJson(nlohmann::json::parse(R"({"AvgSpaceCount":3.0})")).AvgSpaceCount, 3);
}

}  // namespace
