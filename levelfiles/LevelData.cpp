/*
 * Converts the level records to and from JSON. Each from_json insists on an object before reading
 * its members, and the lists of stages and levels go through the same functions element by
 * element. A fault in one element therefore throws out of the whole conversion, and ParseRecord
 * turns it into error text.
 */
#include "levelfiles/LevelData.h"

#include <stdexcept>

#include "engine/JsonSafe.h"

using nlohmann::json;

namespace {

// A member that is absent or null keeps the field's value; any other kind must fit exactly.
template <class T>
void Read(const json& j, const char* name, T& field) {
  eng::ReadMember(j, name, field);
}

// Matters for nested elements: ParseRecord checks only the outermost value, so a bare number among
// a stage's levels is caught here.
void RequireObject(const json& j, const char* what) {
  if (!j.is_object()) throw std::runtime_error(std::string(what) + " is not a JSON object");
}

}  // namespace

void to_json(json& j, const LevelData& v) {
  j = json{{"puzzle_id", v.puzzle_id}, {"tubes", v.tubes}, {"steps", v.steps}};
}
void from_json(const json& j, LevelData& v) {
  RequireObject(j, "level");
  Read(j, "puzzle_id", v.puzzle_id);
  Read(j, "tubes", v.tubes);
  Read(j, "steps", v.steps);
}

void to_json(json& j, const StageDesc& v) {
  j = json{{"stage_id", v.stage_id}, {"level_count", v.level_count}, {"url", v.url}};
}
void from_json(const json& j, StageDesc& v) {
  RequireObject(j, "stage entry");
  Read(j, "stage_id", v.stage_id);
  Read(j, "level_count", v.level_count);
  Read(j, "url", v.url);
}

void to_json(json& j, const MapData& v) { j = json{{"update_at", v.update_at}, {"stages", v.stages}}; }
void from_json(const json& j, MapData& v) {
  RequireObject(j, "map");
  Read(j, "update_at", v.update_at);
  Read(j, "stages", v.stages);
}

void to_json(json& j, const StageData& v) { j = json{{"stage_id", v.stage_id}, {"levels", v.levels}}; }
void from_json(const json& j, StageData& v) {
  RequireObject(j, "stage");
  Read(j, "stage_id", v.stage_id);
  Read(j, "levels", v.levels);
}
