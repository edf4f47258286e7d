#include "levelfiles/CDNLoader.h"

#include <nlohmann/json.hpp>

#include "engine/JsonSafe.h"
#include "engine/Log.h"
#include "levelfiles/AssetLoader.h"
#include "sdk/ZelkoSDK.h"

bool CDNConfig::Parse(const std::string& text, CDNConfig& out, std::string& error) {
  try {
    nlohmann::json j;
    if (!eng::ParseJsonBounded(text, j, error)) return false;
    if (!j.is_object()) {
      error = "not a JSON object";
      return false;
    }
    CDNConfig c;
    eng::ReadMember(j, "enable", c.enable);
    eng::ReadMember(j, "replace", c.replace);
    eng::ReadMember(j, "main", c.main);
    eng::ReadMember(j, "fallback", c.fallback);
    eng::ReadMember(j, "retry", c.retry);
    eng::ReadMember(j, "timeout", c.timeout);
    out = std::move(c);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

CDNLoader::CDNLoader() {
  const std::string builtIn = AssetLoader::DefaultConfigText();
  const std::string text = ZelkoSDK::GetRemoteString(AssetLoader::kConfigKey, builtIn);
  std::string error;
  if (CDNConfig::Parse(text, config_, error)) return;
  eng::Log::Warn(std::string("AssetLoader: \"") + AssetLoader::kConfigKey + "\" is not a host configuration (" +
                 error + "); the built-in one is used");
  if (!CDNConfig::Parse(builtIn, config_, error))
    eng::Log::Error("AssetLoader: the built-in host configuration is broken: " + error);
}
