/*
 * Shared helpers for the fuzz targets: muted logs, folders to work in, and the cutting and
 * screening of input text. Quiet and ShippedData do their work on the first call only, whereas
 * Scratch wipes its folder every time, so targets keep its result in a static.
 */
#include "FuzzTarget.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Log.h"
#include "sdk/ZelkoLog.h"

namespace fuzz {

void Quiet() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  zelko::SetLogSink([](zelko::LogLevel, const std::string&) {});
}

const std::string& ShippedData() {
  static const std::string dir = VIALYN_FUZZ_DATA_DIR;
  return dir;
}

std::string Scratch(const std::string& name) {
  namespace fs = std::filesystem;
  // The process id keeps fuzzers running side by side from wiping each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("vialyn-" + name + "-fuzz-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  return dir.string();
}

bool ScriptRunsLong(const std::string& text, double most, const std::vector<std::string>& alwaysLong) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name, arg;
    words >> name >> arg;
    if (std::find(alwaysLong.begin(), alwaysLong.end(), name) != alwaysLong.end()) return true;
    // With most = 10, "wait 11" counts as long and "wait 10" does not; a missing or non-numeric
    // argument reads as 0.
    if ((name == "frames" || name == "wait") && std::strtod(arg.c_str(), nullptr) > most) return true;
  }
  return false;
}

std::vector<std::string> Split(const std::string& text, std::size_t parts) {
  std::vector<std::string> out;
  std::size_t at = 0;
  // Stops one short of parts, so the last text keeps any further separators.
  while (out.size() + 1 < parts) {
    const std::size_t sep = text.find('\x1f', at);
    if (sep == std::string::npos) break;
    out.push_back(text.substr(at, sep - at));
    at = sep + 1;
  }
  out.push_back(at <= text.size() ? text.substr(at) : std::string());
  out.resize(parts);
  return out;
}

}  // namespace fuzz
