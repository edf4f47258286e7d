// The stored records with the player state's start-up on them: the input holds the texts of the
// player record, the settings record and the services' model, split by 0x1F. Whatever they hold, the
// start-up finishes and the usual play steps run.
#include <vector>

#include "FuzzTarget.h"
#include "sdk/ZelkoSDKModel.h"
#include "state/storage/StorageTool.h"
#include "tests/state/StateReset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0x1F && parts.size() < 3) parts.emplace_back();
    else parts.back() += static_cast<char>(data[i]);
  }
  state_reset::NewDevice();
  const char* keys[] = {"UserData_RELEASE", "LocalSetting_RELEASE", ZelkoSDKModel::StoreKey};
  for (std::size_t i = 0; i < parts.size(); ++i) StorageTool::SetString(keys[i], parts[i]);

  GData& g = GData::Instance();
  g.InitLocalData(size % 2 == 0);
  (void)g.Sound();
  (void)ZelkoSDK::TotalPlayedCount();
  (void)ZelkoSDK::SuccessLevelCount();
  g.AddCoins(7, GetRewardType::LevelSuccess);
  (void)g.UseCoins(3);
  (void)g.AddCoinProgress();
  (void)g.LevelCoinsNeedWinTimes();
  (void)g.FortuneWheelFreeCount();
  (void)g.ReduceFortuneWheel();
  (void)g.GetLastPopGapPassDays();
  (void)g.IsLuckyCoinCurLevel();
  (void)g.CurLevelLucky();
  g.EnterNextLevel();
  FUZZ_CHECK(g.NormalLevel() >= 1);
  return 0;
}
