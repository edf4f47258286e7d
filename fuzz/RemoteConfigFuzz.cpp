// Remote-configuration override files, and each of their values as the remote text of every key the
// configuration records read. Every record read answers (its default when the text does not fit).
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "FuzzTarget.h"
#include "sdk/runtime/RemoteConfigManager.h"
#include "tests/state/StateReset.h"

namespace {

// The results are dropped: a read fails the run only by crashing or letting an exception out. It
// runs once on the file's values, if the file could be read, and once more on the raw input.
void ReadEveryRecord() {
  (void)ConfigMgr::AppRater();
  (void)ConfigMgr::MapDesc();
  (void)ConfigMgr::SpecifiedMapDesc();
  (void)ConfigMgr::SpecifiedLevelConfig();
  (void)ConfigMgr::BoomConfig();
  (void)ConfigMgr::QuestionRuleConfig();
  (void)ConfigMgr::CustomAdTubeConfig();
  (void)ConfigMgr::KeepWakeConfig();
  (void)ConfigMgr::FortuneWheelConfig().Count();
  (void)ConfigMgr::InGameIconConfig();
  (void)ConfigMgr::OldGameUIConfig();
  (void)ConfigMgr::UndoConfig();
  (void)ConfigMgr::MusicConfig();
  (void)ConfigMgr::SkiplevelConfig();
  (void)ConfigMgr::SkinBarConfig();
  (void)ConfigMgr::LevelCoinsConfig();
  (void)ConfigMgr::EnoughCoinsConfig();
  (void)ConfigMgr::LuckyCoinConfig();
  (void)ConfigMgr::ThemeAdConfig();
  (void)ConfigMgr::DailyChallengeConfig();
  GData& g = GData::Instance();
  (void)g.SpecifiedLevel();
  (void)g.IsEnterSpecifiedLevel();
  (void)g.FortuneWheelFreeCount();
  (void)g.LevelCoinsNeedWinTimes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  // The name is built once per process and holds the process id, so fuzzing processes running side
  // by side do not overwrite each other's file.
  static const std::string file =
      (std::filesystem::temp_directory_path() / ("vialyn-remote-fuzz-" + std::to_string(getpid()) + ".json")).string();
  // The stream is a temporary, closed at the end of this statement, so the bytes are on file
  // before ReadOverrideFile opens it.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  zelko::RemoteConfigManager::Values values;
  std::string error;
  const bool read = zelko::RemoteConfigManager::ReadOverrideFile(file, values, error);

  state_reset::NewDevice();
  GData::Instance().InitLocalData(true);
  // The level stays within 1 to 40: a size of 0 gives level 1, 39 gives 40, and 40 wraps back to
  // 1.
  GData::Instance().SetNormalLevel(static_cast<int>(size % 40) + 1);
  GData::Instance().SpecifiedLevelCount = [] { return 10; };
  auto& remote = ZelkoSDK::Runtime().remote;
  if (read) {
    // This pass overrides just the keys the file names, so records meet a mixture of odd and
    // untouched values.
    for (const auto& [key, value] : values) remote.SetOverride(key, value);
    ReadEveryRecord();
  }
  // The whole input as the text of every key.
  for (const auto& [key, value] : ConfigMgr::Defaults()) remote.SetOverride(key, fuzz::Text(data, size));
  ReadEveryRecord();
  return 0;
}
