#pragma once
// A content host's folder: what `vialyn-levels serve` publishes and `generate --host-dir` fills.
//   DIR/normal/mapdata.json              the normal map; its stage urls are relative to DIR
//   DIR/normal/<update_at>/stage_NN.json the stage files of that map version
//   DIR/specified/...                    the same for the special levels
// The game reaches it through the remote settings "cdn_config" (the host's base address) and the
// map announcements "main_levels_config" / "specified_levels_config" (update_at and the map's path).
#include <filesystem>
#include <string>

#include "tools/ContentCheck.h"
#include "tools/Generator.h"

namespace levels {

// A map version fit to name a stage folder: digits only (the shipped versions are millisecond
// time stamps).
bool IsHostVersion(const std::string& updateAt);

// "normal" or "specified".
const char* HostSetName(SetKind kind);

// Writes a set into the host folder: stage files first, then the map, each through a temporary
// file and a rename, so a server that is running never hands out a map whose stages are missing.
bool WriteHostSet(const std::filesystem::path& dir, SetKind kind, LevelSet set, std::string& error);

// The remote-configuration overrides (a JSON object for the game's --remote-config) that point
// the game at `baseUrl` for every map the folder holds; start_level 1 so the first win checks.
std::string HostRemoteConfig(const std::filesystem::path& dir, const std::string& baseUrl);

}  // namespace levels
