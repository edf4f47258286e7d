// The level tool's `solve` on any text as a level, and its `check` on any text as a stage file of a
// small data folder. A solution `solve` prints wins the level; a stage `check` passes is one the game
// takes when it is downloaded.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "levelfiles/LevelData.h"
#include "levelfiles/LevelFileCheck.h"
#include "rules/LevelCheck.h"
#include "tools/Commands.h"
#include "tools/ContentCheck.h"
#include "tools/LevelFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::string text = fuzz::Text(data, size);
  {
    std::istringstream in(text);
    std::ostringstream out, err;
    const int code = levels::RunSolve({"solve", "-", "--seconds", "0.2", "--states", "20000"}, in, out, err);
    FUZZ_CHECK(code == levels::kExitOk || code == levels::kExitFailed || code == levels::kExitBadInput);
    if (code == levels::kExitOk) {
      std::string error;
      const auto level = levels::ParseLevel(text, error);
      FUZZ_CHECK(level.has_value());
      const auto answer = nlohmann::json::parse(out.str());
      std::vector<rules::Move> steps;
      for (const auto& s : answer["steps"]) steps.push_back({s[0].get<int>(), s[1].get<int>()});
      FUZZ_CHECK(rules::CheckSolution(level->tubes, steps).empty());
    }
  }

  // A map of two stages: a fixed first level (the tool's rule for level 1) and the input.
  static const std::string dir = fuzz::Scratch("level-tool");
  StageData fixed{"a", {LevelData{"fix-1", {{0, 1}, {0, 1}}, {{1, 0}}}}};
  StageData input;
  std::string error;
  const bool readable = levelfiles::ParseRecord(text, input, error);
  const StageDesc entry{"b", readable ? static_cast<int>(input.levels.size()) : 1, "data/b"};
  std::filesystem::create_directories(dir + "/data");
  std::ofstream(dir + "/data/mapdata.json", std::ios::trunc)
      << nlohmann::json(MapData{"1", {{"a", 1, "data/a"}, entry}}).dump();
  std::ofstream(dir + "/data/a.json", std::ios::trunc) << nlohmann::json(fixed).dump();
  std::ofstream(dir + "/data/b.json", std::ios::binary | std::ios::trunc) << text;
  std::set<std::string> ids;
  const levels::SetReport report = levels::CheckSet(dir, levels::SetKind::Normal, ids);
  if (report.failed == 0) {
    FUZZ_CHECK(readable);
    FUZZ_CHECK(levelfiles::CheckStage(input, entry).empty());
  }
  std::ostringstream out, err;
  (void)levels::RunCheck({"check", dir}, out, err);
  return 0;
}
