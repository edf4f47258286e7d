/*
 * Converts levels, stages and maps between JSON text and structs, and finds, reads and writes
 * their files. Parsers run inside Guard, which bounds the input size and turns exceptions into an
 * error text and an empty result; ParseLevel and ParseStage share ReadLevel for the level itself.
 * The writers put one entry on a line and use the same keys the parsers look up. Structure is
 * checked here, while playability is left to the callers.
 */
#include "tools/LevelFiles.h"

#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"

namespace levels {

using nlohmann::json;

namespace {

// Appends to out and may leave it half filled on failure, so callers pass a fresh Level and drop
// it when this returns false. A missing puzzle_id is accepted and stays empty.
bool ReadLevel(const json& j, Level& out, std::string& error) {
  if (!j.is_object()) {
    error = "a level must be a JSON object";
    return false;
  }
  if (auto it = j.find("puzzle_id"); it != j.end()) {
    if (it->is_string()) out.puzzleId = it->get<std::string>();
    else if (it->is_number_unsigned()) out.puzzleId = std::to_string(it->get<unsigned long long>());
    else if (it->is_number_integer()) out.puzzleId = std::to_string(it->get<long long>());
    else {
      error = "puzzle_id must be a text";
      return false;
    }
  }
  auto tubes = j.find("tubes");
  if (tubes == j.end() || !tubes->is_array()) {
    error = "a level needs \"tubes\": an array of tube arrays";
    return false;
  }
  for (std::size_t i = 0; i < tubes->size(); ++i) {
    const json& t = (*tubes)[i];
    if (!t.is_array()) {
      error = "tube " + std::to_string(i) + " is not an array";
      return false;
    }
    std::vector<int> slots;
    for (const json& v : t) {
      if (!v.is_number_integer()) {
        error = "tube " + std::to_string(i) + " holds a value that is not a whole number";
        return false;
      }
      long long x = 0;
      if (!eng::ReadLong(v, x)) x = std::numeric_limits<long long>::max();  // past the signed range
      // Clamped so that the cast to int can't overflow: -3 becomes 0 and 5000000 becomes 1000000.
      slots.push_back(x < 0 ? 0 : (x > 1000000 ? 1000000 : static_cast<int>(x)));
    }
    out.tubes.push_back(std::move(slots));
  }
  // Steps are optional here: missing or null leaves the list empty.
  if (auto steps = j.find("steps"); steps != j.end() && !steps->is_null()) {
    if (!steps->is_array()) {
      error = "\"steps\" must be an array of [origin, target] pairs";
      return false;
    }
    for (std::size_t i = 0; i < steps->size(); ++i) {
      const json& s = (*steps)[i];
      // The size test must come before s[0] and s[1]. Elements after the second are ignored, so
      // [1, 0, 5] reads as a pour from 1 to 0.
      if (!s.is_array() || s.size() < 2 || !s[0].is_number_integer() || !s[1].is_number_integer()) {
        error = "step " + std::to_string(i) + " is not an [origin, target] pair";
        return false;
      }
      long long a = 0, b = 0;
      if (!eng::ReadLong(s[0], a)) a = std::numeric_limits<long long>::max();
      if (!eng::ReadLong(s[1], b)) b = std::numeric_limits<long long>::max();
      // The lower bound is -1, not 0, since 0 is a real tube index: -7 becomes -1 and stays
      // recognisable as no tube.
      auto clamp = [](long long v) { return static_cast<int>(v < -1 ? -1 : (v > 1000000 ? 1000000 : v)); };
      out.steps.push_back({clamp(a), clamp(b)});
    }
  }
  return true;
}

json LevelJson(const Level& level) {
  json steps = json::array();
  for (const auto& m : level.steps) steps.push_back(json::array({m.origin, m.target}));
  return json{{"puzzle_id", level.puzzleId}, {"tubes", level.tubes}, {"steps", steps}};
}

// Parses text and hands the document to f, whose optional return type becomes Guard's own. The
// catch covers f as well, so a JSON type error thrown while reading fields ends as an error text
// too.
template <class F>
auto Guard(const std::string& text, std::string& error, F&& f) -> decltype(f(json{})) {
  try {
    json j;
    std::string why;
    if (!eng::ParseJsonBounded(text, j, why, eng::kJsonFileMaxBytes)) {
      error = "not valid JSON: " + why;
      return std::nullopt;
    }
    return f(j);
  } catch (const std::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
    return std::nullopt;
  }
}

}  // namespace

std::optional<Level> ParseLevel(const std::string& text, std::string& error) {
  return Guard(text, error, [&](const json& j) -> std::optional<Level> {
    Level l;
    if (!ReadLevel(j, l, error)) return std::nullopt;
    return l;
  });
}

std::optional<Map> ParseMap(const std::string& text, std::string& error) {
  return Guard(text, error, [&](const json& j) -> std::optional<Map> {
    if (!j.is_object() || !j.contains("stages") || !j["stages"].is_array()) {
      error = "a map needs \"stages\": an array of stage entries";
      return std::nullopt;
    }
    Map m;
    // A missing or non-text update_at is no error; updateAt keeps its default.
    if (j.contains("update_at") && j["update_at"].is_string()) m.updateAt = j["update_at"].get<std::string>();
    for (std::size_t i = 0; i < j["stages"].size(); ++i) {
      const json& s = j["stages"][i];
      int count = 0;
      // Each contains test precedes the matching [] because reading an absent key of a const
      // object is undefined. One bad entry rejects the whole map.
      if (!s.is_object() || !s.contains("stage_id") || !s["stage_id"].is_string() || !s.contains("level_count") ||
          !s["level_count"].is_number_integer() || !eng::ReadInt(s["level_count"], count) || !s.contains("url") ||
          !s["url"].is_string()) {
        error = "stage entry " + std::to_string(i) + " needs stage_id, level_count (a whole number) and url";
        return std::nullopt;
      }
      m.stages.push_back({s["stage_id"].get<std::string>(), count, s["url"].get<std::string>()});
    }
    return m;
  });
}

std::optional<Stage> ParseStage(const std::string& text, std::string& error) {
  return Guard(text, error, [&](const json& j) -> std::optional<Stage> {
    if (!j.is_object() || !j.contains("levels") || !j["levels"].is_array()) {
      error = "a stage file needs \"levels\": an array of levels";
      return std::nullopt;
    }
    Stage s;
    if (j.contains("stage_id") && j["stage_id"].is_string()) s.stageId = j["stage_id"].get<std::string>();
    for (std::size_t i = 0; i < j["levels"].size(); ++i) {
      Level l;
      // ReadLevel gets its own error text so the level's index can go in front, as in "level 3:
      // tube 0 is not an array".
      std::string e;
      if (!ReadLevel(j["levels"][i], l, e)) {
        error = "level " + std::to_string(i) + ": " + e;
        return std::nullopt;
      }
      s.levels.push_back(std::move(l));
    }
    return s;
  });
}

std::string LevelToJson(const Level& level) { return LevelJson(level).dump(); }

// The frame is written by hand to get one stage per line; dump still quotes and escapes the
// values. The last entry has no comma, as JSON forbids a trailing one.
std::string MapToText(const Map& map) {
  std::ostringstream out;
  out << "{\"update_at\":" << json(map.updateAt).dump() << ",\"stages\":[\n";
  for (std::size_t i = 0; i < map.stages.size(); ++i) {
    const auto& s = map.stages[i];
    out << json{{"stage_id", s.stageId}, {"level_count", s.levelCount}, {"url", s.url}}.dump()
        << (i + 1 < map.stages.size() ? ",\n" : "\n");
  }
  out << "]}\n";
  return out.str();
}

std::string StageToText(const Stage& stage) {
  std::ostringstream out;
  out << "{\"stage_id\":" << json(stage.stageId).dump() << ",\"levels\":[\n";
  for (std::size_t i = 0; i < stage.levels.size(); ++i)
    out << LevelJson(stage.levels[i]).dump() << (i + 1 < stage.levels.size() ? ",\n" : "\n");
  out << "]}\n";
  return out.str();
}

std::optional<std::filesystem::path> ResolveResource(const std::filesystem::path& dataDir, const std::string& resource) {
  // Resource paths are relative names inside the data folder; anything climbing out is refused.
  const std::filesystem::path rel(resource);
  // Joining an absolute path with / would discard dataDir.
  if (rel.is_absolute()) return std::nullopt;
  // Compared part by part, so "a..b" passes while "x/../y" is refused even though it stays inside.
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  // The exact name wins, then .json, then .txt: "data/stage_01" can find data/stage_01.json.
  // Folders don't count as a match.
  for (const char* ext : {"", ".json", ".txt"}) {
    std::filesystem::path p = dataDir / (resource + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

// Binary mode keeps line ends as stored. An empty file succeeds with empty text, and text is
// unchanged when the file can't be opened.
bool ReadText(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

bool WriteText(const std::filesystem::path& file, const std::string& text, std::string& error) {
  std::error_code ec;
  // The result is not tested: if the folder is really missing, opening the file fails next. A bare
  // file name has no parent to create and can still be written.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // The flush is part of the test because buffered data may fail only when it is pushed out, for
  // instance on a full disk.
  if (!out || !(out << text) || !out.flush()) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace levels
