#include "levelfiles/CDNLoader.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "levelfiles/AssetLoader.h"
#include "sdk/ZelkoSDK.h"

namespace {

template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  it->get_to(field);
}

}  // namespace

bool CDNConfig::Parse(const std::string& text, CDNConfig& out, std::string& error) {
  try {
    auto j = nlohmann::json::parse(text);
    if (!j.is_object()) {
      error = "not a JSON object";
      return false;
    }
    CDNConfig c;
    Read(j, "enable", c.enable);
    Read(j, "replace", c.replace);
    Read(j, "main", c.main);
    Read(j, "fallback", c.fallback);
    Read(j, "retry", c.retry);
    Read(j, "timeout", c.timeout);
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
