#include "levelfiles/MapLevelSource.h"

#include <climits>
#include <utility>

#include "core/EventEnum.h"
#include "core/EventMgr.h"
#include "engine/JsonSafe.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "levelfiles/AssetLoader.h"
#include "levelfiles/Downloader.h"
#include "levelfiles/LevelFileCheck.h"
#include "levelfiles/LevelFileStore.h"
#include "state/ConfigMgr.h"

namespace {

std::string FixedUrl(const std::string& url) { return AssetLoader::GetFixedUrl(url, false); }

// Played when neither the stored nor the built-in files hold a level: two tubes, one pour wins.
LevelData StandInLevel() { return LevelData{"standin", {{0, 1}, {0, 1}}, {{1, 0}}}; }

using levelfiles::Quoted;

}  // namespace

MapLevelSource::MapLevelSource(Settings settings)
    : _defaultPath(std::move(settings.defaultPath)),
      _saveParentKey(std::move(settings.saveParentKey)),
      _downloadKey(std::move(settings.downloadKey)),
      _announceKey(std::move(settings.announceKey)) {}

MapLevelSource::~MapLevelSource() {
  if (_listening) EventMgr::RemoveTarget(this);
}

template <class T>
bool MapLevelSource::CheckData(const std::string& text, T& out) const {
  std::string error;
  if (levelfiles::ParseRecord(text, out, error)) return true;
  // A downloaded text can be anything up to the size cap; the log gets its start only.
  Warn("CheckData Exception: " + error + ", oringal:【" + eng::ShortForLog(text) + "】");
  return false;
}
template bool MapLevelSource::CheckData<MapData>(const std::string&, MapData&) const;
template bool MapLevelSource::CheckData<StageData>(const std::string&, StageData&) const;

void MapLevelSource::Warn(const std::string& text) const { eng::Log::Warn(_downloadKey + text); }

std::string MapLevelSource::StageFilePath(const std::string& stageId) const {
  return _savePath + "/" + _saveMap.update_at + "/" + stageId;
}

bool MapLevelSource::IsUsableMap(const MapData& map) const {
  const std::string fault = levelfiles::CheckMap(map);
  if (fault.empty()) return true;
  Warn("refused map: " + fault);
  return false;
}

void MapLevelSource::Init() {
  _savePath = eng::Paths::DataDir() + "/" + _saveParentKey;

  _defaultMap = MapData{};
  if (auto text = eng::Resources::LoadText(_defaultPath)) {
    CheckData(*text, _defaultMap);
  } else {
    Warn("built-in map " + _defaultPath + " is missing");
  }

  // The stored map was written by this source, but it is read back from the disk like any outside
  // text: it must parse and its names must be plain file names.
  std::string error;
  bool haveSaved = false;
  if (auto text = levelfiles::ReadFile(_savePath + "/" + _mapKey, &error)) {
    MapData saved;
    if (!levelfiles::ParseRecord(*text, saved, error)) {
      // error filled by the parser
    } else if (!IsUsableMap(saved)) {
      error = "the stored map is not usable";
    } else {
      _saveMap = std::move(saved);
      haveSaved = true;
    }
  }
  if (!haveSaved) {
    eng::Log::Warn("ReadException:" + error);
    _saveMap = _defaultMap;
  }

  _isChangeStage = false;
  _stageId.clear();
  _pending.clear();
  DropCache();
  if (!_listening) {
    EventMgr::Add(EventEnum::DataDownloaded, this, &MapLevelSource::OnDataDownloaded);
    _listening = true;
  }
  // The downloader must be listening before the first level asks for a file.
  Downloader::Init();
  OnSaveMapChanged();
}

void MapLevelSource::DropCache() {
  _curStage.reset();
  _stageIndex = -1;
  _stageStartLevel = _stageEndLevel = _cacheFirstLevel = 0;
}

void MapLevelSource::SetCache(StageData stage, const StagePos& pos) {
  _curStage = std::move(stage);
  _stageIndex = pos.index;
  _stageStartLevel = pos.startLevel;
  _stageEndLevel = pos.endLevel;
  _cacheFirstLevel = pos.firstServed;
}

void MapLevelSource::LoadBuiltInStage(int level) {
  DropCache();
  auto pos = ComputeStage(_defaultMap, level);
  if (!pos) {
    Warn("built-in map holds no stage for level " + std::to_string(level));
    return;
  }
  const StageDesc& desc = _defaultMap.stages[pos->index];
  auto text = eng::Resources::LoadText(desc.url);
  if (!text) {
    Warn("built-in stage " + desc.url + " is missing");
    return;
  }
  StageData stage;
  if (CheckData(*text, stage)) SetCache(std::move(stage), *pos);
}

bool MapLevelSource::LoadStoredStage(const StagePos& pos, int level) {
  const std::string path = StageFilePath(_saveMap.stages[pos.index].stage_id);
  std::string error;
  auto text = levelfiles::ReadFile(path, &error);
  StageData stage;
  if (!text || !levelfiles::ParseRecord(*text, stage, error)) {
    Warn("stored stage " + path + " unreadable: " + error);
    return false;
  }
  // The disk may have changed it since it was checked on arrival: it is held to the same test.
  if (const std::string fault = levelfiles::CheckStage(stage, _saveMap.stages[pos.index]); !fault.empty()) {
    Warn("stored stage " + path + " refused: " + fault);
    return false;
  }
  const int entry = pos.Entry(level);
  if (entry < 0 || entry >= static_cast<int>(stage.levels.size())) {
    Warn("stored stage " + path + " has no entry " + std::to_string(entry));
    return false;
  }
  SetCache(std::move(stage), pos);
  return true;
}

LevelData MapLevelSource::GetLevel(int level) {
  if (level < 1) level = 1;
  // A stage file shorter than its map says does not cover the levels it lacks.
  const bool covered = _curStage && level >= _cacheFirstLevel && level <= _stageEndLevel &&
                       level - _stageStartLevel < static_cast<int>(_curStage->levels.size());
  if (covered && !_isChangeStage) return Answer(level);
  if (_curStage && !covered) DropCache();

  if (_saveMap.update_at == _defaultMap.update_at) {
    LoadBuiltInStage(level);
    return Answer(level);
  }

  auto pos = ComputeStage(_saveMap, level);
  if (!pos) {
    Warn("stored map holds no stage for level " + std::to_string(level));
    LoadBuiltInStage(level);
    return Answer(level);
  }
  const StageDesc& desc = _saveMap.stages[pos->index];
  _stageId = desc.stage_id;
  bool stored = false;
  if (levelfiles::FileExists(StageFilePath(desc.stage_id))) {
    stored = LoadStoredStage(*pos, level);
    if (stored) _isChangeStage = false;
  }
  // A missing file, or a stored one that turned out damaged, is asked for (again); a good copy
  // replaces the damaged one when it arrives.
  if (!stored) Request(desc);
  if (!stored) LoadBuiltInStage(level);

  // Fetch the next stage ahead, so that it is usually there when the player reaches it.
  const size_t next = static_cast<size_t>(pos->index) + 1;
  if (next < _saveMap.stages.size() && !levelfiles::FileExists(StageFilePath(_saveMap.stages[next].stage_id)))
    Request(_saveMap.stages[next]);

  return Answer(level);
}

LevelData MapLevelSource::Answer(int level) {
  const int entry = level - _stageStartLevel;
  if (_curStage && entry >= 0 && entry < static_cast<int>(_curStage->levels.size()))
    return _curStage->levels[entry];
  if (_curStage)
    Warn("stage " + Quoted(_curStage->stage_id) + " has no entry " + std::to_string(entry) + " for level " +
         std::to_string(level));
  // Never an empty board: the first built-in level, else a stand-in of our own.
  DropCache();
  if (level != 1) {
    LoadBuiltInStage(1);
    if (_curStage && !_curStage->levels.empty()) {
      Warn("level " + std::to_string(level) + " is missing; the first built-in level is played instead");
      LevelData first = _curStage->levels.front();
      DropCache();  // the cache would claim level 1's range, not this level's
      return first;
    }
    DropCache();
  }
  Warn("level " + std::to_string(level) + " is missing from the built-in files; a stand-in level is played");
  return StandInLevel();
}

void MapLevelSource::Request(const StageDesc& stage) {
  DownloadTask task(_downloadKey, FixedUrl(stage.url), stage.stage_id, DataType::StageData);
  // Requests that never get an answer must not pile up: only the latest few are remembered.
  if (_pending.size() >= kMaxPending) _pending.erase(_pending.begin());
  _pending.push_back({stage.stage_id, task.URL, _saveMap.update_at});
  EventMgr::Trigger(EventEnum::DownloadData, task);
}

std::optional<std::string> MapLevelSource::TakePending(const DownloadTask& task) {
  for (auto it = _pending.begin(); it != _pending.end(); ++it) {
    if (it->stageId != task.CarryData || it->url != task.URL) continue;
    std::string version = it->mapVersion;
    _pending.erase(it);
    return version;
  }
  return std::nullopt;
}

void MapLevelSource::RequestMap(const std::string& url) {
  DownloadTask task(_downloadKey, FixedUrl(url), DataType::MapData);
  EventMgr::Trigger(EventEnum::DownloadData, task);
}

void MapLevelSource::CheckUpdate(const std::string& updateAt, const std::string& url) {
  if (updateAt == _saveMap.update_at) return;
  RequestMap(url);
}

void MapLevelSource::CheckUpdate() {
  const auto desc = ConfigMgr::GetRemtoConfig<::MapDesc>(_announceKey).value_or(::MapDesc{});
  CheckUpdate(desc.update_at, desc.url);
}

void MapLevelSource::OnSaveMapChanged() {
  long long sum = 0;
  for (const auto& s : _saveMap.stages) sum += s.level_count;
  _levelCount = sum > INT_MAX ? INT_MAX : sum < 0 ? 0 : static_cast<int>(sum);
}

void MapLevelSource::OnDataDownloaded(const DownloadTask& task) {
  if (task.Key != _downloadKey) return;
  std::string error;
  if (task.Type == DataType::MapData) {
    MapData map;
    if (!CheckData(task.Result, map) || !IsUsableMap(map)) return;
    if (!levelfiles::SaveFile(_savePath, _mapKey, task.Result, &error)) Warn("cannot store the map: " + error);
    _saveMap = std::move(map);
    _isChangeStage = true;
    OnSaveMapChanged();
    return;
  }
  // The carried id came from a map this source accepted, but it is checked again where it becomes
  // a file name.
  if (!levelfiles::IsSafeFileName(task.CarryData) || !levelfiles::IsSafeFileName(_saveMap.update_at)) {
    Warn("refused stage file: " + Quoted(task.CarryData) + " under " + Quoted(_saveMap.update_at) +
         " is not a plain file name");
    return;
  }
  // A file asked for under an older map belongs to that map, not to the one stored since.
  const auto askedUnder = TakePending(task);
  if (!askedUnder || *askedUnder != _saveMap.update_at) {
    Warn("dropped stage file " + Quoted(task.CarryData) + ": not asked for under the stored map " +
         Quoted(_saveMap.update_at));
    return;
  }
  if (task.Result.empty()) return;  // the request failed; the stage is asked for again when needed
  StageData stage;
  if (!CheckData(task.Result, stage)) return;
  const StageDesc* entry = nullptr;
  for (const auto& s : _saveMap.stages)
    if (s.stage_id == task.CarryData) entry = &s;
  if (!entry) {
    Warn("dropped stage file " + Quoted(task.CarryData) + ": the stored map has no such stage");
    return;
  }
  if (const std::string fault = levelfiles::CheckStage(stage, *entry); !fault.empty()) {
    Warn("refused stage file " + Quoted(task.CarryData) + ": " + fault);
    return;
  }
  if (!levelfiles::SaveFile(_savePath + "/" + _saveMap.update_at, task.CarryData, task.Result, &error)) {
    Warn("cannot store stage " + task.CarryData + ": " + error);
    return;
  }
  if (!_stageId.empty() && task.CarryData == _stageId) _isChangeStage = true;
}
