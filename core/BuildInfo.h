#pragma once
// Facts fixed when the game is built.
namespace BuildInfo {
// Version of this build's bundle, shown by the settings screen next to the application version.
inline constexpr const char* BundleVersion = "100";
}  // namespace BuildInfo
