#pragma once
// The level file formats: a map lists stages, a stage file lists levels, a level lists its tubes.
// JSON member names are the field names. Reading is lenient about missing members (they keep the
// values below) and strict about types: a member of the wrong kind makes the whole text unreadable.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"

// One level: tubes in board order; in each tube element 0 is the top slot and the array's length is
// the tube's capacity; a value >= 1 is a ball colour, 0 or less an empty slot. `steps` is a solution,
// one [origin, target] pair of 0-based tube indices per pour.
struct LevelData {
  std::string puzzle_id;
  std::vector<std::vector<int>> tubes;
  std::vector<std::vector<int>> steps;

  bool Empty() const { return tubes.empty(); }
  bool operator==(const LevelData&) const = default;
};

// One stage entry of a map. In a built-in map `url` is the resource path of the stage file; in a
// downloaded map it is the address to fetch it from. `stage_id` also names the stored stage file.
struct StageDesc {
  std::string stage_id;
  int level_count = 0;
  std::string url;

  bool operator==(const StageDesc&) const = default;
};

// A map: its version (compared as text) and its stages in play order.
struct MapData {
  std::string update_at;
  std::vector<StageDesc> stages;

  bool operator==(const MapData&) const = default;
};

// A stage file.
struct StageData {
  std::string stage_id;
  std::vector<LevelData> levels;

  bool operator==(const StageData&) const = default;
};

void to_json(nlohmann::json& j, const LevelData& v);
void from_json(const nlohmann::json& j, LevelData& v);
void to_json(nlohmann::json& j, const StageDesc& v);
void from_json(const nlohmann::json& j, StageDesc& v);
void to_json(nlohmann::json& j, const MapData& v);
void from_json(const nlohmann::json& j, MapData& v);
void to_json(nlohmann::json& j, const StageData& v);
void from_json(const nlohmann::json& j, StageData& v);

namespace levelfiles {

// Reads a stage file written in the plain form the game's own files use: one object of "stage_id" and
// "levels", each level an object of "puzzle_id", "tubes" and "steps", with lists of whole numbers of up
// to nine digits and texts of printable ASCII without escapes, each member once. True with `out` filled
// only when the text is entirely of that form; false leaves `out` untouched, and the text is then read
// by the general parser, whose answer on such a text is the same record.
bool ReadPlainStage(std::string_view text, StageData& out);

// Parses a whole text as T through a JSON document. Answers false with the reason in `error` when the
// text is not JSON, is not an object (a bare "null" yields no record), or holds a member of the wrong
// type. The size bound is the level files' unless told otherwise.
template <class T>
bool ParseDocument(const std::string& text, T& out, std::string& error, std::size_t maxBytes = eng::kJsonFileMaxBytes) {
  try {
    nlohmann::json j;
    if (!eng::ParseJsonBounded(text, j, error, maxBytes)) return false;
    if (!j.is_object()) {
      error = "not a JSON object";
      return false;
    }
    T record{};
    from_json(j, record);
    out = std::move(record);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// Parses a whole text as T, with ParseDocument's answers.
template <class T>
bool ParseRecord(const std::string& text, T& out, std::string& error, std::size_t maxBytes = eng::kJsonFileMaxBytes) {
  // A stage is read at every start; the plain form skips building the whole document first.
  if constexpr (std::is_same_v<T, StageData>)
    if (text.size() <= maxBytes && ReadPlainStage(text, out)) return true;
  return ParseDocument(text, out, error, maxBytes);
}

}  // namespace levelfiles
