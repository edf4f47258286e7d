/*
 * Turns storage addresses into content-host addresses, using one lazily made CDNLoader that holds
 * prefixes, host bases and protected parameter names. GetFixedUrl strips the prefix, has
 * FixUrlParameter clean the remainder and prepends the base. InitCdnConfig swaps in a fresh
 * loader, so later rewrites follow the newer configuration.
 */
#include "levelfiles/AssetLoader.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "sdk/ZelkoSDK.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty pattern matches at every position, so the loop below would not end.
  if (from.empty()) return;
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t pos = text.find(sep); pos != std::string::npos; pos = text.find(sep, start)) {
    parts.push_back(text.substr(start, pos - start));
    start = pos + 1;
  }
  // The piece after the last separator is added even when empty, so the result has at least one
  // element and front() is valid on it.
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::unique_ptr<CDNLoader>& AssetLoader::Kept() {
  static std::unique_ptr<CDNLoader> loader;
  return loader;
}

CDNLoader& AssetLoader::Loader() {
  auto& kept = Kept();
  if (!kept) kept = std::make_unique<CDNLoader>();
  return *kept;
}

void AssetLoader::ResetForTests() { Kept().reset(); }

std::string AssetLoader::DefaultConfigText() {
  if (auto text = eng::Resources::LoadText(kDefaultConfigPath)) return *text;
  eng::Log::Warn(std::string("AssetLoader: the built-in host configuration ") + kDefaultConfigPath + " is missing");
  return "{}";
}

void AssetLoader::InjectDefault() { ZelkoSDK::RegisterRemoteConfig(kConfigKey, DefaultConfigText()); }

void AssetLoader::InitCdnConfig() {
  InjectDefault();
  // The default must be registered before this, since the constructor reads the configuration. The
  // old loader is destroyed here: a reference taken from Loader() earlier dangles afterwards.
  Kept() = std::make_unique<CDNLoader>();
}

std::string AssetLoader::FixUrlParameter(const std::string& url) {
  return FixUrlParameter(url, Loader().protectedParamKeys);
}

// With "generation" protected, "a%2Fb?alt=media&generation=7" becomes "a/b?generation=7"; if no
// parameter survives, the "?" goes too.
std::string AssetLoader::FixUrlParameter(const std::string& url, const std::vector<std::string>& protectedKeys) {
  std::string text = url;
  ReplaceAll(text, "%2F", "/");
  const size_t q = text.find('?');
  if (q == std::string::npos) return text;
  const std::string path = text.substr(0, q);
  // The query is what follows the first "?" and runs up to the next one, if any.
  const std::string query = Split(text.substr(q + 1), '?').front();
  std::string kept;
  for (const auto& param : Split(query, '&')) {
    const size_t eq = param.find('=');
    // A parameter without "=" is dropped, even if its name is protected.
    if (eq == std::string::npos) continue;
    const std::string name = param.substr(0, eq);
    if (std::find(protectedKeys.begin(), protectedKeys.end(), name) == protectedKeys.end()) continue;
    if (!kept.empty()) kept += "&";
    kept += param;
  }
  return kept.empty() ? path : path + "?" + kept;
}

std::string AssetLoader::GetFixedUrl(const std::string& url, bool useFallback) {
  const CDNConfig& c = Loader().Config();
  const std::string& base = useFallback ? c.fallback : c.main;
  std::string rest = url;
  // List order matters, as the first prefix found ends the search. With no match, the whole
  // address is appended to the base.
  for (const auto& prefix : c.replace) {
    if (prefix.empty() || rest.find(prefix) == std::string::npos) continue;
    ReplaceAll(rest, prefix, "");
    break;
  }
  return base + FixUrlParameter(rest);
}
