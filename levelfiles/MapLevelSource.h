#pragma once
// A source of levels: the normal levels and the special ones are two of these (LevelMgr and
// SpecifiedLevelMgr), each given its constants. A built-in map with its stage files in the
// resources, and a newer map announced remotely, downloaded and stored under the data folder with its
// stage files fetched on demand beside it. Until a stage file has arrived, its levels come from the
// built-in map. One stage file is held in memory at a time.
//
// Stored files: <data>/<saveParentKey>/mapdata, and each stage at
// <data>/<saveParentKey>/<update_at of the stored map>/<stage_id>. Both names come from downloads,
// so a map whose update_at or any stage_id is not a plain file name is refused as a whole.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levelfiles/DownloadTask.h"
#include "levelfiles/LevelData.h"
#include "levelfiles/StageMath.h"

class MapLevelSource {
 public:
  struct Settings {
    std::string defaultPath;    // resource path of the built-in map
    std::string saveParentKey;  // folder under the data folder
    std::string downloadKey;    // tag of this source's downloads and log lines
    std::string announceKey;    // remote key announcing the newest map (update_at and url)
  };

  explicit MapLevelSource(Settings settings);
  ~MapLevelSource();
  MapLevelSource(const MapLevelSource&) = delete;
  MapLevelSource& operator=(const MapLevelSource&) = delete;

  // Loads both maps from the resources and the data folder as they are now, forgets the cached
  // stage, and listens for arriving downloads.
  void Init();

  // The level for a number >= 1 (lower numbers are read as 1). When neither the stored nor the
  // built-in files hold it, the first built-in level (or a stand-in when even that is missing),
  // logged: never an empty board.
  LevelData GetLevel(int level);

  // Requests the announced map unless its version is the stored one's.
  void CheckUpdate(const std::string& updateAt, const std::string& url);
  // The same with the announcement read now from the source's remote key.
  void CheckUpdate();

  // "data_downloaded": stores a valid map or stage file of this source's own key.
  void OnDataDownloaded(const DownloadTask& task);

  // Parses `text` as T; a failure is logged with the text and leaves `out` untouched.
  template <class T>
  bool CheckData(const std::string& text, T& out) const;

  const std::string& DownloadKey() const { return _downloadKey; }
  const std::string& SavePath() const { return _savePath; }
  const MapData& DefaultMap() const { return _defaultMap; }
  const MapData& SaveMap() const { return _saveMap; }
  bool IsChangeStage() const { return _isChangeStage; }
  bool HasCachedStage() const { return _curStage.has_value(); }
  int StageIndex() const { return _stageIndex; }
  int StageStartLevel() const { return _stageStartLevel; }
  int StageEndLevel() const { return _stageEndLevel; }
  const std::string& StageId() const { return _stageId; }
  // Sum of level_count over the stages of the stored map (the built-in one when none is stored).
  int LevelCount() const { return _levelCount; }
  // Where the stored file of a stage of the stored map lives.
  std::string StageFilePath(const std::string& stageId) const;

 private:
  // A new stored map has been adopted (at Init or on arrival): its level count is taken.
  void OnSaveMapChanged();
  bool IsUsableMap(const MapData& map) const;
  void LoadBuiltInStage(int level);
  bool LoadStoredStage(const StagePos& pos, int level);
  void SetCache(StageData stage, const StagePos& pos);
  void DropCache();
  LevelData Answer(int level);
  void Request(const StageDesc& stage);
  // The map version a stage request was made under, taken off the list of requests in flight.
  std::optional<std::string> TakePending(const DownloadTask& task);
  void RequestMap(const std::string& url);
  void Warn(const std::string& text) const;

  std::string _defaultPath;
  const std::string _mapKey = "mapdata";
  std::string _saveParentKey;
  std::string _savePath;
  std::string _downloadKey;
  std::string _announceKey;
  int _levelCount = 0;
  MapData _defaultMap;
  MapData _saveMap;
  bool _isChangeStage = false;
  std::optional<StageData> _curStage;
  int _stageIndex = -1;
  int _stageStartLevel = 0;
  int _stageEndLevel = 0;
  int _cacheFirstLevel = 0;  // lowest level the cache answers for (see StagePos::firstServed)
  std::string _stageId;
  bool _listening = false;
  struct Pending {
    std::string stageId, url, mapVersion;
  };
  static constexpr size_t kMaxPending = 32;
  std::vector<Pending> _pending;
};

// The one source of a constants class C (kDefaultPath, kSaveParentKey, kDownloadKey, kAnnounceKey),
// made on first use; main thread only.
template <class C>
struct MapSourceOf {
  static MapLevelSource& Instance() {
    auto& s = Slot();
    if (!s)
      s = std::make_unique<MapLevelSource>(
          MapLevelSource::Settings{C::kDefaultPath, C::kSaveParentKey, C::kDownloadKey, C::kAnnounceKey});
    return *s;
  }
  static void ResetForTests() { Slot().reset(); }

 private:
  static std::unique_ptr<MapLevelSource>& Slot() {
    static std::unique_ptr<MapLevelSource> source;
    return source;
  }
};
