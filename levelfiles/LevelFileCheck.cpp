/*
 * Judges parsed maps and stages without changing them or keeping any state. A map is judged on its
 * names and counts alone. A stage is compared with its map entry first, then its levels go one by
 * one through the rules checks, and the first fault travels up with the entry number put before
 * it.
 */
#include "levelfiles/LevelFileCheck.h"

#include <set>

#include "levelfiles/LevelFileStore.h"
#include "rules/LevelCheck.h"

namespace levelfiles {

std::string Quoted(const std::string& s) {
  // The replace handler swaps invalid UTF-8 for U+FFFD; with the default one dump would throw
  // while a fault is being reported.
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CheckMap(const MapData& map) {
  if (!IsSafeFileName(map.update_at)) return "update_at " + Quoted(map.update_at) + " is not a plain file name";
  if (map.stages.empty()) return "the map lists no stages";
  std::set<std::string> ids;
  for (const auto& s : map.stages) {
    if (!IsSafeFileName(s.stage_id)) return "stage_id " + Quoted(s.stage_id) + " is not a plain file name";
    // Two stages with one id would share one stored file.
    if (!ids.insert(s.stage_id).second) return "stage_id " + Quoted(s.stage_id) + " is listed twice";
    if (s.level_count < 1) return "stage " + Quoted(s.stage_id) + " has no levels";
  }
  return {};
}

std::string CheckFileLevel(const LevelData& level) {
  if (std::string fault = rules::CheckPlayableLevel(level.tubes); !fault.empty()) return fault;
  if (std::string fault = rules::CheckColoursFillTubes(level.tubes); !fault.empty()) return fault;
  std::vector<rules::Move> steps;
  steps.reserve(level.steps.size());
  for (size_t i = 0; i < level.steps.size(); ++i) {
    // Numbers after the second are ignored: [1, 0, 7] is read as 1 to 0.
    if (level.steps[i].size() < 2) return "step " + std::to_string(i) + " is not an [origin, target] pair";
    steps.push_back({level.steps[i][0], level.steps[i][1]});
  }
  if (std::string fault = rules::CheckSolution(level.tubes, steps); !fault.empty()) return "its solution fails: " + fault;
  return {};
}

std::string CheckStage(const StageData& stage, const StageDesc& entry) {
  if (!stage.stage_id.empty() && stage.stage_id != entry.stage_id)
    return "the file says stage_id " + Quoted(stage.stage_id) + " for stage " + Quoted(entry.stage_id);
  // Surplus levels are allowed but still checked: against a promise of 100, a file of 99 is
  // refused and one of 120 passes if all 120 do.
  if (static_cast<long long>(stage.levels.size()) < entry.level_count)
    return "the map promises " + std::to_string(entry.level_count) + " levels, the file holds " +
           std::to_string(stage.levels.size());
  for (size_t i = 0; i < stage.levels.size(); ++i) {
    if (std::string fault = CheckFileLevel(stage.levels[i]); !fault.empty())
      return "entry " + std::to_string(i) + ": " + fault;
  }
  return {};
}

}  // namespace levelfiles
