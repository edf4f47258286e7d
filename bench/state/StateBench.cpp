// What a configuration read, a level-number read, a coin grant and an analytics record cost.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/store/PrefStore.h"
#include "sdk/ZelkoSDK.h"
#include "state/ConfigMgr.h"
#include "state/GData.h"

namespace {

// Every benchmark here starts with this, so none inherits state, overrides or stored values from
// the one before. Loading comes last because it has to follow the four resets.
void Fresh() {
  ZelkoSDK::ResetForTests();
  GData::ResetForTests();
  ConfigMgr::ResetForTests();
  eng::PrefStore::Get().ResetForTests();
  GData::Instance().InitLocalData(true);
}

void BM_ConfigRead_FortuneWheel(benchmark::State& state) {
  Fresh();
  for (auto _ : state) benchmark::DoNotOptimize(ConfigMgr::FortuneWheelConfig().Count());
}
BENCHMARK(BM_ConfigRead_FortuneWheel);

void BM_ConfigRead_BombRemote(benchmark::State& state) {
  Fresh();
  // The override holds the built-in default text, so the benchmark reads the usual bomb values
  // through a remote setting. It is set before the loop and stays out of the measured time.
  ZelkoSDK::Runtime().remote.SetOverride("bomb_config", ConfigMgr::Defaults().at("bomb_config"));
  for (auto _ : state) benchmark::DoNotOptimize(ConfigMgr::BoomConfig().step.size());
}
BENCHMARK(BM_ConfigRead_BombRemote);

void BM_LevelByMode(benchmark::State& state) {
  Fresh();
  // Argument 0 measures the Normal mode and 1 the Specified mode. The mode outlives the loop, so
  // Normal is put back afterwards.
  GData::ChangeGameModeWithoutEvent(state.range(0) ? E_GameMode::Specified : E_GameMode::Normal);
  for (auto _ : state) benchmark::DoNotOptimize(GData::Instance().Level());
  GData::ChangeGameModeWithoutEvent(E_GameMode::Normal);
}
BENCHMARK(BM_LevelByMode)->Arg(0)->Arg(1);

void BM_AddCoinsAndSaveRecord(benchmark::State& state) {
  Fresh();
  for (auto _ : state) GData::Instance().AddCoins(1, GetRewardType::LevelSuccess);
}
BENCHMARK(BM_AddCoinsAndSaveRecord);

// The same grant with the store on disk: each record save is one committed transaction.
void BM_AddCoinsAndSaveRecord_StoreFile(benchmark::State& state) {
  // Clears what an interrupted run may have left, so the file starts empty.
  std::filesystem::remove_all("bench_state_store");
  std::filesystem::create_directories("bench_state_store");
  Fresh();
  eng::PrefStore::Get().Open("bench_state_store/prefs.sqlite");
  // Fresh loaded the game data before the file was opened, so it is reset and loaded again with
  // the store open.
  GData::ResetForTests();
  GData::Instance().InitLocalData(true);
  for (auto _ : state) GData::Instance().AddCoins(1, GetRewardType::LevelSuccess);
  eng::PrefStore::Get().Close();
  std::filesystem::remove_all("bench_state_store");
}
BENCHMARK(BM_AddCoinsAndSaveRecord_StoreFile);

void BM_AnalyticsLineToFile(benchmark::State& state) {
  Fresh();
  std::filesystem::create_directories("bench_state_data");
  zelko::AnalyticsLayer layer;
  layer.Open("bench_state_data");
  // The property list is built anew in each iteration, so its cost is part of the result.
  for (auto _ : state) layer.Track("level_enter", {{"level", 12}, {"level_name", "main_12"}, {"puzzle_id", "p12"}});
  layer.Close();
  std::filesystem::remove_all("bench_state_data");
}
BENCHMARK(BM_AnalyticsLineToFile);

}  // namespace
