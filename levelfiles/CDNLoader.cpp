/*
 * Fills the host configuration from JSON text, trying the configuration in force first and the
 * built-in text second. The constructor may run inside AssetLoader::Loader(), so it takes only the
 * static DefaultConfigText() from there; calling Loader() here would recurse.
 */
#include "levelfiles/CDNLoader.h"

#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"
#include "engine/Log.h"
#include "levelfiles/AssetLoader.h"
#include "levelfiles/LevelData.h"
#include "sdk/ZelkoSDK.h"

// Read by ParseRecord.
static void from_json(const nlohmann::json& j, CDNConfig& c) {
  eng::ReadMember(j, "enable", c.enable);
  eng::ReadMember(j, "replace", c.replace);
  eng::ReadMember(j, "main", c.main);
  eng::ReadMember(j, "fallback", c.fallback);
  eng::ReadMember(j, "retry", c.retry);
  eng::ReadMember(j, "timeout", c.timeout);
}

bool CDNConfig::Parse(const std::string& text, CDNConfig& out, std::string& error) {
  // A configuration text, not a level file: the smaller bound of remote texts.
  return levelfiles::ParseRecord(text, out, error, eng::kJsonTextMaxBytes);
}

CDNLoader::CDNLoader() {
  // Used twice: as the default for the remote lookup and as the second text to parse.
  const std::string builtIn = AssetLoader::DefaultConfigText();
  const std::string text = ZelkoSDK::GetRemoteString(AssetLoader::kConfigKey, builtIn);
  std::string error;
  if (CDNConfig::Parse(text, config_, error)) return;
  eng::Log::Warn(std::string("AssetLoader: \"") + AssetLoader::kConfigKey + "\" is not a host configuration (" +
                 error + "); the built-in one is used");
  // If this fails as well, config_ keeps its member defaults, so both host bases are empty and
  // rewritten addresses carry no host.
  if (!CDNConfig::Parse(builtIn, config_, error))
    eng::Log::Error("AssetLoader: the built-in host configuration is broken: " + error);
}
