// Cost of flushing the preference store (one transaction, full sync) and of saving the player record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/store/PrefStore.h"
#include "state/storage/StorageTool.h"
#include "state/storage/UserData.h"

namespace fs = std::filesystem;

namespace {

fs::path BenchDir() { return fs::temp_directory_path() / ("vialyn-bench-" + std::to_string(getpid())); }

std::string FreshPath(const char* name) {
  const fs::path dir = BenchDir();
  fs::create_directories(dir);
  const fs::path p = dir / name;
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(p.string() + suffix);
  return p.string();
}

// Twenty changed keys, flushed together; the store already holds 200 others.
void BM_StoreFlush20ChangedKeys(benchmark::State& state) {
  eng::PrefStore store;
  store.Open(FreshPath("flush.db"));
  for (int i = 0; i < 200; ++i) store.SetString("background_" + std::to_string(i), std::string(40, 'b'));
  store.Save();
  std::string keys[20];
  for (int k = 0; k < 20; ++k) keys[k] = "key_" + std::to_string(k);
  int v = 0;
  for (auto _ : state) {
    ++v;
    for (int k = 0; k < 20; ++k) {
      if (k % 2) store.SetInt(keys[k], v + k);
      else store.SetString(keys[k], std::to_string(v * 31 + k));
    }
    if (!store.Save()) state.SkipWithError("flush failed");
  }
  store.Close();
  fs::remove_all(BenchDir());
}
BENCHMARK(BM_StoreFlush20ChangedKeys)->Unit(benchmark::kMicrosecond);

// The whole player record as JSON under its key, then the flush.
void BM_SavePlayerRecord(benchmark::State& state) {
  eng::PrefStore::Get().ResetForTests();
  eng::PrefStore::Get().Open(FreshPath("record.db"));
  UserData u = UserData::CreateNew();
  u.UnlockTheme = {"TUBE_1", "TUBE_2", "THEME_1", "THEME_4", "BALL_1", "BALL_3"};
  u.CurrentTheme = {"TUBE_2", "THEME_4", "BALL_3"};
  for (auto _ : state) {
    ++u.Coins;
    StorageTool::SaveClassToPlayerPrefs("UserData", u);
  }
  eng::PrefStore::Get().ResetForTests();
  fs::remove_all(BenchDir());
}
BENCHMARK(BM_SavePlayerRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
