/*
 * Fills a content host's folder with a level set and builds the remote settings that announce what
 * the folder holds. WriteHostSet puts the stages in a folder named by the map's version and writes
 * the map last; HostRemoteConfig later reads that map back for its version.
 */
#include "tools/HostFolder.h"

#include <nlohmann/json.hpp>

#include "tools/ContentCheck.h"

namespace levels {

namespace {

// The temporary file sits beside its target, so the rename stays within one folder and readers see
// the old or the new file, not half of one.
bool WriteWhole(const std::filesystem::path& file, const std::string& text, std::string& error) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  if (!WriteText(temp, text, error)) return false;
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) error = "cannot rename " + temp.string() + ": " + ec.message();
  return !ec;
}

}  // namespace

bool IsHostVersion(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

const char* HostSetName(SetKind kind) { return kind == SetKind::Specified ? "specified" : "normal"; }

// The set is taken by value because its stage urls are rewritten, for example to
// normal/1766448000000/stage_01.json. A failed stage write returns before the map is touched.
bool WriteHostSet(const std::filesystem::path& dir, SetKind kind, LevelSet set, std::string& error) {
  if (!IsHostVersion(set.map.updateAt)) {
    error = "--update-at must be a number (it names the stage folder): \"" + set.map.updateAt + "\"";
    return false;
  }
  const std::string name = HostSetName(kind);
  for (std::size_t i = 0; i < set.stages.size(); ++i) {
    const std::string url = name + "/" + set.map.updateAt + "/" + set.map.stages[i].stageId + ".json";
    set.map.stages[i].url = url;
    if (!WriteWhole(dir / url, StageToText(set.stages[i]), error)) return false;
  }
  return WriteWhole(dir / name / "mapdata.json", MapToText(set.map), error);
}

std::string HostRemoteConfig(const std::filesystem::path& dir, const std::string& baseUrl) {
  nlohmann::json config = nlohmann::json::object();
  config["cdn_config"] = {{"enable", true}, {"replace", nlohmann::json::array()}, {"main", baseUrl},
                          {"fallback", baseUrl},  {"retry", 0},                   {"timeout", 30}};
  for (SetKind kind : {SetKind::Normal, SetKind::Specified}) {
    const std::string name = HostSetName(kind);
    std::string text, error;
    // A map that is absent or doesn't parse is left out of the settings; its error text is dropped
    // and the call still succeeds.
    if (!ReadText(dir / name / "mapdata.json", text, error)) continue;
    auto map = ParseMap(text, error);
    if (!map) continue;
    nlohmann::json announce = {{"update_at", map->updateAt}, {"url", name + "/mapdata.json"}};
    if (kind == SetKind::Normal) {
      announce["start_level"] = 1;
      config["main_levels_config"] = announce;
    } else {
      config["specified_levels_config"] = announce;
    }
  }
  return config.dump(2) + "\n";
}

}  // namespace levels
