#pragma once
// Loads the shipped level sets and checks them: every map and stage parses, every level is
// playable, and every level's stored solution solves it under the pour rule.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/LevelFiles.h"

namespace levels {

enum class SetKind { Normal, Specified, Daily };

struct LoadedSet {
  SetKind kind = SetKind::Normal;
  std::string mapResource;
  bool mapOk = false;
  Map map;
  std::vector<Stage> stages;  // in map order; a stage that failed to load is left empty
  std::vector<bool> stageLoaded;
};

struct SetReport {
  std::string mapResource;
  int stages = 0;
  int levels = 0;
  int failed = 0;
  std::vector<std::string> faults;  // one text per fault
};

LoadedSet LoadSet(const std::filesystem::path& dataDir, SetKind kind, std::vector<std::string>& faults);

SetReport CheckSet(const std::filesystem::path& dataDir, SetKind kind, std::set<std::string>& seenIds);

const char* MapResourceOf(SetKind kind);

}  // namespace levels
