#pragma once
// Reading and writing the level files the game ships: maps, stage files and levels, in the
// game's JSON formats. Files are written one level to a line so diffs stay readable.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/PourRules.h"

namespace levels {

struct Level {
  std::string puzzleId;
  std::vector<std::vector<int>> tubes;  // element 0 of a tube array is its top slot
  std::vector<rules::Move> steps;
};

struct StageEntry {
  std::string stageId;
  int levelCount = 0;
  std::string url;  // resource path of the stage file
};

struct Map {
  std::string updateAt;
  std::vector<StageEntry> stages;
};

struct Stage {
  std::string stageId;
  std::vector<Level> levels;
};

// Parsers answer nothing and set `error` when the text is not the expected record.
std::optional<Level> ParseLevel(const std::string& text, std::string& error);
std::optional<Map> ParseMap(const std::string& text, std::string& error);
std::optional<Stage> ParseStage(const std::string& text, std::string& error);

std::string LevelToJson(const Level& level);
std::string MapToText(const Map& map);
std::string StageToText(const Stage& stage);

// The file a resource path names under a data folder: the first of P, P.json, P.txt that exists.
std::optional<std::filesystem::path> ResolveResource(const std::filesystem::path& dataDir, const std::string& resource);

bool ReadText(const std::filesystem::path& file, std::string& text, std::string& error);
bool WriteText(const std::filesystem::path& file, const std::string& text, std::string& error);

// The built-in maps.
inline constexpr const char* kNormalMap = "data/mapdata";
inline constexpr const char* kSpecifiedMap = "data/specified_level/mapdata";
inline constexpr const char* kDailyMap = "DailyChallenge/mapdata";

}  // namespace levels
