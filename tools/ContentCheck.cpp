/*
 * Reads a level set's map and its stage files from a data folder, then tests the result level by
 * level and as a whole. CheckSet calls LoadSet first and walks the stages it returns, so loading
 * and content problems end up in one SetReport as text plus a count. Problems are collected
 * instead of stopping the run; only an unusable map ends a check early. The caller owns the set of
 * puzzle ids, and passing the same one to several CheckSet calls extends the duplicate test across
 * those sets.
 */
#include "tools/ContentCheck.h"

#include <algorithm>
#include <set>

#include "rules/LevelCheck.h"
#include "tools/Generator.h"

namespace levels {

const char* MapResourceOf(SetKind kind) {
  switch (kind) {
    case SetKind::Normal: return kNormalMap;
    case SetKind::Specified: return kSpecifiedMap;
    case SetKind::Daily: return kDailyMap;
  }
  // Reached only by a value outside the three enumerators.
  return "";
}

// Fails softly: a map that can't be found, read or parsed leaves mapOk false and no stages, while
// a bad stage file costs only that stage and the loop goes on.
LoadedSet LoadSet(const std::filesystem::path& dataDir, SetKind kind, std::vector<std::string>& faults) {
  LoadedSet set;
  set.kind = kind;
  set.mapResource = MapResourceOf(kind);
  std::string text, error;
  const auto mapFile = ResolveResource(dataDir, set.mapResource);
  if (!mapFile) {
    faults.push_back("map not found under " + dataDir.string());
    return set;
  }
  if (!ReadText(*mapFile, text, error)) {
    faults.push_back(error);
    return set;
  }
  auto map = ParseMap(text, error);
  if (!map) {
    faults.push_back(mapFile->string() + ": " + error);
    return set;
  }
  set.mapOk = true;
  set.map = *map;
  for (const auto& entry : set.map.stages) {
    Stage stage;
    bool loaded = false;
    const auto file = ResolveResource(dataDir, entry.url);
    if (!file) {
      faults.push_back("stage " + entry.stageId + ": no file for \"" + entry.url + "\"");
    } else if (!ReadText(*file, text, error)) {
      faults.push_back("stage " + entry.stageId + ": " + error);
    } else if (auto parsed = ParseStage(text, error)) {
      stage = std::move(*parsed);
      loaded = true;
    } else {
      faults.push_back("stage " + entry.stageId + ": " + error);
    }
    // Pushed on failure too, so stages, stageLoaded and map.stages share one index; CheckSet
    // relies on this.
    set.stages.push_back(std::move(stage));
    set.stageLoaded.push_back(loaded);
  }
  return set;
}

// Adds one to `failed` for each text put in `faults`, and a level contributes at most one. Ids of
// the levels met are added to `seenIds`.
SetReport CheckSet(const std::filesystem::path& dataDir, SetKind kind, std::set<std::string>& seenIds) {
  SetReport report;
  report.mapResource = MapResourceOf(kind);
  std::vector<std::string> loadFaults;
  const LoadedSet set = LoadSet(dataDir, kind, loadFaults);
  for (auto& f : loadFaults) report.faults.push_back(std::move(f));
  report.failed += static_cast<int>(report.faults.size());
  if (!set.mapOk) return report;
  report.stages = static_cast<int>(set.map.stages.size());
  if (set.map.stages.empty()) {
    report.faults.push_back("map lists no stages");
    ++report.failed;
  }

  std::set<std::pair<int, int>> shapes;
  int number = 0;  // level number within the set, from 1
  for (std::size_t s = 0; s < set.stages.size(); ++s) {
    const StageEntry& entry = set.map.stages[s];
    const Stage& stage = set.stages[s];
    // An empty id is let through, which also covers the blank stage left by a failed load.
    if (!stage.stageId.empty() && stage.stageId != entry.stageId) {
      report.faults.push_back("stage " + entry.stageId + ": file says stage_id \"" + stage.stageId + "\"");
      ++report.failed;
    }
    // Without the stageLoaded test, a stage already reported as unloadable would be reported again
    // for holding 0 levels.
    if (set.stageLoaded[s] && entry.levelCount != static_cast<int>(stage.levels.size())) {
      report.faults.push_back("stage " + entry.stageId + ": level_count " + std::to_string(entry.levelCount) +
                              " but the file holds " + std::to_string(stage.levels.size()) + " levels");
      ++report.failed;
    }
    for (std::size_t i = 0; i < stage.levels.size(); ++i) {
      const Level& level = stage.levels[i];
      ++number;
      ++report.levels;
      const std::string where = "stage " + entry.stageId + " entry " + std::to_string(i) + " (" + level.puzzleId + ")";
      // Each later test runs only while `fault` is empty, so the first failure is the one reported
      // and the stored solution is replayed last.
      std::string fault = rules::CheckPlayableLevel(level.tubes);
      if (fault.empty()) fault = rules::CheckColoursFillTubes(level.tubes);
      if (fault.empty() && level.puzzleId.empty()) fault = "no puzzle_id";
      if (fault.empty() && seenIds.count(level.puzzleId))
        fault = "puzzle_id used twice";
      if (fault.empty() && level.steps.empty()) fault = "no steps";
      if (fault.empty()) fault = rules::CheckSolution(level.tubes, level.steps);
      const rules::Board board = rules::Board::FromLevel(level.tubes);
      if (fault.empty() && kind == SetKind::Normal && number == 1 &&
          !(level.tubes.size() == 2 && level.steps == std::vector<rules::Move>{{1, 0}}))
        fault = "level 1 must be two tubes won by pouring tube 1 into tube 0";
      if (fault.empty() && kind == SetKind::Specified) {
        // Any special level may become a bomb level; it must be winnable within its budget.
        const int colours = board.ColourKinds(), capacity = static_cast<int>(level.tubes.front().size());
        // Recorded before the budget test, so a level over its budget still counts as covering its
        // shape, but one that failed an earlier test does not.
        shapes.insert({colours, capacity});
        // The level number takes precedence over the shape: level 8 gets 20 pours whatever its
        // colours, while level 21 with 6 colours of capacity 8 gets 40, so 40 steps pass and 41
        // fail.
        const int budget = DefaultBombBudget(number, colours, capacity);
        if (budget == 0) fault = "no bomb budget for " + std::to_string(colours) + " colours of capacity " + std::to_string(capacity);
        else if (static_cast<int>(level.steps.size()) > budget)
          fault = std::to_string(level.steps.size()) + " pours exceed the bomb budget of " + std::to_string(budget);
      }
      // Must follow the duplicate test, or every level would match its own id. Faulty levels are
      // entered as well, so a later reuse of their id is still caught.
      seenIds.insert(level.puzzleId);
      if (!fault.empty()) {
        report.faults.push_back(where + ": " + fault);
        ++report.failed;
      }
    }
  }
  if (kind == SetKind::Daily) {
    // 420 is 12 x 35. The stage count is tested first because the other two operands index stages
    // 0 and 1.
    if (set.stages.size() < 2 || set.stages[0].levels.size() < 420 || set.stages[1].levels.size() < 420) {
      report.faults.push_back("the daily map needs two stages (odd, even years) of at least 12 x 35 levels");
      ++report.failed;
    }
  }
  if (kind == SetKind::Specified) {
    // Each pair in the bomb table needs at least one level of that shape, whatever its position in
    // the set.
    for (const auto& p : BombTablePairs())
      if (!shapes.count(p)) {
        report.faults.push_back("no level of " + std::to_string(p.first) + " colours with capacity " + std::to_string(p.second));
        ++report.failed;
      }
  }
  return report;
}

}  // namespace levels
