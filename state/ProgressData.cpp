#include "state/ProgressData.h"

#include <algorithm>

#include "core/EventMgr.h"
#include "core/GEvent.h"
#include "core/SafeMath.h"
#include "engine/Log.h"
#include "state/ConfigMgr.h"
#include "state/storage/StorageTool.h"

namespace {
const char* BoolText(bool b) { return b ? "True" : "False"; }
}  // namespace

void ProgressData::SetMode(E_GameMode mode) {
  _mode = mode;
  EventMgr::Trigger(GEvent::OnChangeGameMode, mode);
}

void ProgressData::ChangeGameMode(E_GameMode mode) {
  if (mode != _mode) SetMode(mode);
}

int ProgressData::CachedLevel::Get() {
  if (cache > 0) return cache;
  cache = std::max(1, StorageTool::GetInt(key));
  return cache;
}

void ProgressData::CachedLevel::Set(int level) {
  cache = level;
  StorageTool::SetInt(key, level);
  StorageTool::Save();  // the level reached is progress: it must survive a kill
}

int ProgressData::SpecifiedLevel() {
  _specifiedConfig = ConfigMgr::SpecifiedLevelConfig();
  const auto& c = _specifiedConfig;
  if (c.offset < 1) {
    static bool told = false;
    if (!told) eng::Log::Warn("GData: special-level offset " + std::to_string(c.offset) + " is below 1; no special level");
    told = true;
    return 0;
  }
  return ClampToInt((static_cast<std::int64_t>(NormalLevel()) - c.start - 1) / c.offset + 1);
}

int ProgressData::GetLevelByMode() {
  switch (_mode) {
    case E_GameMode::Specified:
    case E_GameMode::Boom: return SpecifiedLevel();
    case E_GameMode::DailyChallenge: return _curDateTime.Day();
    default: return NormalLevel();
  }
}

void ProgressData::SetLevelByMode(int value) {
  if (_mode == E_GameMode::Normal) SetNormalLevel(value);
}

// The last level of the int range is replayed rather than wrapping back to level 1.
void ProgressData::EnterNextLevel() { SetLevelByMode(SatAdd(GetLevelByMode(), 1)); }
void ProgressData::BackLastLevel() { SetLevelByMode(SatSub(GetLevelByMode(), 1)); }

bool ProgressData::IsEnterSpecifiedLevel() {
  _specifiedConfig = ConfigMgr::SpecifiedLevelConfig();
  const auto& c = _specifiedConfig;
  if (!c.enable) return false;
  if (c.offset < 1) {
    eng::Log::Warn("GData: special-level offset " + std::to_string(c.offset) +
                   " is below 1, so no special level is offered");
    return false;
  }
  int normal = NormalLevel();
  if (c.start >= normal) return false;
  if ((static_cast<std::int64_t>(normal) - 1) % c.offset != 0) return false;
  int count = specifiedLevelCount_ ? specifiedLevelCount_() : 0;
  if (count < SpecifiedLevel()) return false;
  if (ShowSpecifiedViewLevel() >= normal) return false;
  SetShowSpecifiedViewLevel(normal);
  return true;
}

std::string ProgressData::LevelLabel() { return std::string(LevelFixOf(_mode)) + std::to_string(GetLevelByMode()); }

bool ProgressData::IsLuckyCoinCurLevel() {
  std::string text;
  switch (_mode) {
    case E_GameMode::Specified:
    case E_GameMode::Boom: text = CurSpecialPlayLevel(); break;
    case E_GameMode::Normal: text = CurNormalPlayLevel(); break;
    case E_GameMode::DailyChallenge:
      return lucky_.SearchPlayLuckyByDay ? lucky_.SearchPlayLuckyByDay(_curDateTime) : false;
    default: return false;
  }
  if (text.empty()) return false;
  auto dash = text.find('-');
  try {
    return std::stoi(text.substr(0, dash)) == GetLevelByMode();
  } catch (const std::exception&) {
    return false;  // a damaged text counts as no record
  }
}

bool ProgressData::CurLevelLucky() {
  switch (_mode) {
    case E_GameMode::Specified:
    case E_GameMode::Boom:
    case E_GameMode::Normal: {
      std::string text = _mode == E_GameMode::Normal ? CurNormalPlayLevel() : CurSpecialPlayLevel();
      auto dash = text.find('-');
      return dash != std::string::npos && text.substr(dash + 1) == "True";
    }
    case E_GameMode::DailyChallenge: {
      const auto& h = lucky_;
      bool finished = h.SearchFinishStateByDay && h.SearchFinishStateByDay(_curDateTime);
      bool played = h.SearchPlayLuckyByDay && h.SearchPlayLuckyByDay(_curDateTime);
      return !finished && played && h.SearchLuckyByDay && h.SearchLuckyByDay(_curDateTime);
    }
    default: return false;
  }
}

void ProgressData::SetLucyCoinData(bool lucky) {
  std::string text = std::to_string(GetLevelByMode()) + "-" + BoolText(lucky);
  switch (_mode) {
    case E_GameMode::Specified:
    case E_GameMode::Boom: SetCurSpecialPlayLevel(text); break;
    case E_GameMode::Normal: SetCurNormalPlayLevel(text); break;
    case E_GameMode::DailyChallenge:
      if (lucky_.UpdatePlayLuckyRecord) lucky_.UpdatePlayLuckyRecord(_curDateTime);
      if (lucky_.UpdateLuckyRecord) lucky_.UpdateLuckyRecord(_curDateTime, lucky);
      break;
    default: break;
  }
}
