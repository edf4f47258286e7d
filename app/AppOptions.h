#pragma once
// The game binary's command line, parsed once at start and readable by every start-up step.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/RendererChoice.h"

enum class AdsMode { Ready, None, Fail };

struct AppOptions {
  std::string dataDir;             // empty: the platform's per-user folder
  bool headless = false;
  eng::RendererChoice renderer = eng::RendererChoice::Auto;
  std::optional<int> frames;       // frames to run before the script (or before exiting)
  std::optional<uint64_t> seed;
  int width = 540;
  int height = 960;
  std::string screenshot;          // PNG written after the run
  std::string script;              // file, or "-" for standard input
  std::string remoteConfig;        // JSON file of remote-configuration overrides
  AdsMode ads = AdsMode::Ready;
  bool adsGiven = false;           // --ads was on the command line
  bool variantOne = false;
  std::optional<int> autoplay;     // levels to play from the stored solutions
  std::string lang;                // language tag of the texts; empty: from the system locale
  std::optional<bool> debugLog;    // stores the logging switch before the start-up reads it
  bool help = false;
  bool version = false;

  // The options of this run (set by main).
  static const AppOptions& Current();
  static void SetCurrent(const AppOptions& o);
};

// Parses argv (without the program name). On a bad argument returns false and sets error.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);
// The files the options name, as far as a run depends on them: the script is a readable file (or
// "-"), the remote-configuration file a readable JSON object. On a fault returns false and sets error.
bool CheckAppFiles(const AppOptions& o, std::string& error);
std::string AppUsage();
