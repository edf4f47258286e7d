/*
 * Finds a date's level by loading the map once, then the stage for the year's parity, then
 * indexing by month and day. Only one stage is held at a time, and a failed load is tried again on
 * the next call.
 */
#include "levelfiles/DailyChallengeLevelMgr.h"

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
constexpr const char* kTag = "【DailyChallengeLevelMgr】";
void Warn(const std::string& s) { eng::Log::Warn(std::string(kTag) + s); }
}  // namespace

bool DailyChallengeLevelMgr::LoadMap() {
  if (_map) return true;
  auto text = eng::Resources::LoadText(kMapPath);
  if (!text) {
    Warn(std::string("daily map ") + kMapPath + " is missing");
    return false;
  }
  // Parsed into a local, so a broken text leaves _map unset.
  MapData map;
  std::string error;
  if (!levelfiles::ParseRecord(*text, map, error)) {
    Warn("daily map unreadable: " + error);
    return false;
  }
  _map = std::move(map);
  return true;
}

LevelData DailyChallengeLevelMgr::GetLevelByDate(const DateTime& date) {
  if (!LoadMap()) return {};
  const bool even = date.Year() % 2 == 0;
  // 2024 and 2026 share the loaded stage; moving to 2025 replaces it.
  if (!Stage || _isDoubleYear != even) {
    Stage.reset();
    const size_t stageEntry = static_cast<size_t>(StageEntry(date.Year()));
    if (stageEntry >= _map->stages.size()) {
      Warn("daily map has no stage entry " + std::to_string(stageEntry));
      return {};
    }
    const std::string& url = _map->stages[stageEntry].url;
    auto text = eng::Resources::LoadText(url);
    StageData stage;
    std::string error;
    if (!text) {
      Warn("daily stage " + url + " is missing");
      return {};
    }
    if (!levelfiles::ParseRecord(*text, stage, error)) {
      Warn("daily stage " + url + " unreadable: " + error);
      return {};
    }
    // Stage and _isDoubleYear change together, only after a successful parse, so the flag matches
    // the stage held.
    Stage = std::move(stage);
    _isDoubleYear = even;
  }
  // March 5 gives 2 * 35 + 4 = 74.
  const int entry = LevelEntry(date.Month(), date.Day());
  if (entry < 0 || entry >= static_cast<int>(Stage->levels.size())) {
    Warn("daily stage has no entry " + std::to_string(entry));
    return {};
  }
  return Stage->levels[entry];
}
