/*
 * Keeps one process-wide data folder path and a flag telling whether it was chosen. DataDir fills
 * an empty path with the default and tries to create it, leaving the flag alone, while SetDataDir
 * replaces the path and sets the flag from the outcome of the creation.
 */
#include "engine/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace eng {

namespace {
std::string& Dir() {
  static std::string dir;
  return dir;
}
bool& Set() {
  static bool set = false;
  return set;
}
// A variable set to an empty string counts as unset; with neither usable, the folder is relative
// to the working directory.
std::string DefaultDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vialyn";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vialyn";
  return "vialyn-data";
}
bool Make(const std::string& d) {
  std::error_code ec;
  std::filesystem::create_directories(d, ec);
  if (ec || !std::filesystem::is_directory(d)) {
    Log::Error("cannot create data folder " + d + ": " + ec.message());
    return false;
  }
  return true;
}
}  // namespace

const std::string& Paths::DataDir() {
  if (Dir().empty()) {
    Dir() = DefaultDir();
    Make(Dir());
  }
  return Dir();
}

bool Paths::SetDataDir(const std::string& dir) {
  Dir() = dir.empty() ? DefaultDir() : dir;
  Set() = Make(Dir());
  return Set();
}

bool Paths::Chosen() { return Set(); }

std::string Paths::InDataDir(const std::string& relative) { return DataDir() + "/" + relative; }

void Paths::ResetForTests() {
  Dir().clear();
  Set() = false;
}

}  // namespace eng
