// Level, map and stage files through the game's reader and the level tool's reader. A record the
// game reads writes back to a text that reads as the same record.
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "levelfiles/LevelData.h"
#include "tools/LevelFiles.h"

namespace {

template <class T>
void GameRoundTrip(const std::string& text) {
  T record{};
  std::string error;
  if (!levelfiles::ParseRecord(text, record, error)) return;
  T again{};
  FUZZ_CHECK(levelfiles::ParseRecord(nlohmann::json(record).dump(), again, error));
  FUZZ_CHECK(again == record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  GameRoundTrip<LevelData>(text);
  GameRoundTrip<MapData>(text);
  GameRoundTrip<StageData>(text);
  std::string error;
  if (auto level = levels::ParseLevel(text, error)) {
    auto again = levels::ParseLevel(levels::LevelToJson(*level), error);
    FUZZ_CHECK(again && again->tubes == level->tubes);
  }
  if (auto map = levels::ParseMap(text, error)) (void)levels::MapToText(*map);
  if (auto stage = levels::ParseStage(text, error)) (void)levels::StageToText(*stage);
  return 0;
}
