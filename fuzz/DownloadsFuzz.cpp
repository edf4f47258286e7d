// The download flow of a level source: a map arrives, its stage files arrive, and the stored copies
// are read back at the next start. The input holds the map, the stage file and the stored stage file,
// split by 0x1F. Whatever arrives or lies on the disk, every level handed out is one the level files
// could hold: playable, every colour filling one tube, and won by its own solution.
#include <filesystem>
#include <fstream>
#include <vector>

#include "FuzzTarget.h"
#include "core/EventEnum.h"
#include "core/EventMgr.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "levelfiles/AssetLoader.h"
#include "levelfiles/LevelFileCheck.h"
#include "levelfiles/LevelFileStore.h"
#include "levelfiles/MapLevelSource.h"

namespace {

const MapLevelSource::Settings kNormal{"data/mapdata", "cache", "【LevelMgr】", "main_levels_config"};

void Played(MapLevelSource& source, int level) {
  const LevelData l = source.GetLevel(level);
  FUZZ_CHECK(levelfiles::CheckFileLevel(l).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const auto parts = fuzz::Split(fuzz::Text(data, size), 3);
  static const std::string dir = fuzz::Scratch("downloads");
  static const bool started = [] {
    eng::Resources::SetRoot(fuzz::ShippedData());
    eng::Engine::ResetForTests();
    return true;
  }();
  (void)started;
  std::filesystem::remove_all(dir + "/cache");
  eng::Paths::SetDataDir(dir);
  EventMgr::ResetForTests();
  std::vector<DownloadTask> asked;
  EventMgr::Add(EventEnum::DownloadData, nullptr, [&](const DownloadTask& t) { asked.push_back(t); });
  auto answer = [&](const std::string& body) {
    std::vector<DownloadTask> now;
    now.swap(asked);
    for (DownloadTask t : now) {
      t.Result = body;
      EventMgr::Trigger(EventEnum::DataDownloaded, t);
    }
  };

  const int far = 1 + static_cast<int>(size % 97);
  {
    MapLevelSource source(kNormal);
    source.Init();
    source.CheckUpdate("fuzz", "http://127.0.0.1/map.json");
    answer(parts[0]);
    Played(source, 1);
    answer(parts[1]);
    Played(source, 2);
    Played(source, far);
    answer(parts[1]);
    Played(source, far + 1);
    // The stored copy of the first stage is replaced by the third text, as a damaged disk would.
    if (!source.SaveMap().stages.empty() && levelfiles::IsSafeFileName(source.SaveMap().update_at)) {
      const std::string stage = source.StageFilePath(source.SaveMap().stages.front().stage_id);
      std::filesystem::create_directories(std::filesystem::path(stage).parent_path());
      std::ofstream(stage, std::ios::binary | std::ios::trunc) << parts[2];
    }
  }
  {
    MapLevelSource again(kNormal);
    again.Init();
    Played(again, 1);
    Played(again, far);
  }
  EventMgr::ResetForTests();
  return 0;
}
