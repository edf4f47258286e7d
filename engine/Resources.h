#pragma once
// Built-in resources by path. A path such as "config/Theme" or "data/mapdata" names the first existing
// of root/P, P.json, P.txt, P.tsv, P.png, P.svg; matching falls back to case-insensitive names so that
// paths written with other capitals ("Config/Gem") still resolve. Paths never leave the root.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Texture;

class Resources {
 public:
  // Default root: $VIALYN_RESOURCES when set, else the data folder found from the binary's folder
  // (engine/DataRoot.h).
  static void SetRoot(std::string dir);
  static const std::string& Root();
  // The file a resource path names, or nothing.
  static std::optional<std::string> Resolve(std::string_view path);
  static bool Exists(std::string_view path) { return Resolve(path).has_value(); }
  static std::optional<std::string> LoadText(std::string_view path);
  // Nothing (and an error logged) when missing or not valid JSON.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  // Decoded pictures are cached by path; null when missing or unreadable.
  static std::shared_ptr<Texture> LoadTexture(std::string_view path);
  static void ClearCache();
  static void ResetForTests();
};

}  // namespace eng
