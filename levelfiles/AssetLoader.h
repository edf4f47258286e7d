#pragma once
// Rewrites a storage address into the address on the content host before it is requested:
//   AssetLoader::GetFixedUrl("https://storage/o/levels%2Fmain.json?alt=media", false)
//     -> main + "levels/main.json"   (when "https://storage/o/" is listed in `replace`)
// The host configuration is the remote "cdn_config", with the built-in "config/default_cdn_config"
// as its default; it is read once into the kept Loader and replaced once the facade's analytics
// bootstrap is ready (InitCdnConfig).
#include <memory>
#include <string>
#include <vector>

#include "levelfiles/CDNLoader.h"

class AssetLoader {
 public:
  static constexpr const char* kConfigKey = "cdn_config";
  static constexpr const char* kDefaultConfigPath = "config/default_cdn_config";

  // The address to request: the first `replace` prefix found in `url` is removed (every
  // occurrence), the rest cleaned by FixUrlParameter, and the host base (`fallback` when
  // useFallback, else `main`) put in front.
  static std::string GetFixedUrl(const std::string& url, bool useFallback);
  // "%2F" becomes "/", and of the query only the parameters named in `protectedKeys` stay.
  static std::string FixUrlParameter(const std::string& url, const std::vector<std::string>& protectedKeys);
  static std::string FixUrlParameter(const std::string& url);

  // Registers the built-in host configuration as the default of "cdn_config".
  static void InjectDefault();
  // Registers the default again and loads the configuration now in force into the kept Loader.
  static void InitCdnConfig();
  // The kept configuration holder, made on first use from the configuration in force then.
  static CDNLoader& Loader();

  // The text of "config/default_cdn_config" ("{}" when the resource is missing).
  static std::string DefaultConfigText();
  static void ResetForTests();

 private:
  static std::unique_ptr<CDNLoader>& Kept();
};
