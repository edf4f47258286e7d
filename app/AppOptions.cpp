/*
 * Reads the command line into AppOptions in two steps. ParseAppOptions goes through the arguments
 * from left to right, stops at the first bad one and explains it in `error`; CheckAppFiles then
 * tests whether the script and the remote-configuration file named there can be used. The accepted
 * options can be stored with SetCurrent for the rest of the program to read through Current.
 * AppUsage holds the help text, which must be kept in step with the parser by hand.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "sdk/runtime/RemoteConfigManager.h"
#include "ui/localization/LanguageCatalog.h"

namespace {
// A local static is built on first use, so other file-scope objects can ask for the options during
// start-up whatever their initialisation order.
AppOptions& CurrentRef() {
  static AppOptions o;
  return o;
}

// The whole text must be a number that fits the type: "12" passes, while "", "12px", " 12", "+12"
// and an overflowing value fail. Without the end-pointer test "12px" would pass as 12.
template <class T> bool Number(const std::string& s, T& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

const AppOptions& AppOptions::Current() { return CurrentRef(); }
// Copies the options, so later changes to the caller's object are not seen through Current, and
// references already obtained from Current see the new values.
void AppOptions::SetCurrent(const AppOptions& o) { CurrentRef() = o; }

std::string AppUsage() {
  std::string usage =
         "usage: vialyn [options]\n"
         "\n"
         "  --help                 show this help and exit\n"
         "  --version              print the version and exit\n"
         "  --data-dir DIR         player data folder (default $XDG_DATA_HOME/vialyn or ~/.local/share/vialyn)\n"
         "  --headless             run without a window\n"
         "  --renderer auto|gl|software  how the window draws (default auto: OpenGL, or the software renderer\n"
         "                         when the only OpenGL device is a CPU rasteriser); the log names the choice\n"
         "  --frames N             run N frames, then the script if any, then exit\n"
         "  --seed N               seed of the random generator (default: from the clock)\n"
         "  --size WxH             window or virtual screen size in pixels (default 540x960)\n"
         "  --screenshot FILE.png  write the last frame to a PNG after the run (software renderer)\n"
         "  --script FILE|-        run a command script (\"-\" reads standard input); exits when it ends\n"
         "  --remote-config FILE   JSON object of remote-configuration overrides\n"
         "  --ads ready|none|fail  outcome of rewarded advertisements\n"
         "  --variant-one          build variant with the VialynOne features\n"
         "  --autoplay N           play N levels from the current one with their stored solutions\n"
         "  --lang CODE            language of the texts instead of the system locale's: " + LanguageCatalog::CodeList() + "\n"
         "  --debug-log on|off     testing aid: store the logging switch (off: a release build logs only errors)\n"
         "\n"
         "Script commands (one per line, '#' comment lines):\n"
         "  frames N               run N frames\n"
         "  wait SECONDS           run the frames of that much game time\n"
         "  dump [KEY...]          print one JSON object with the game state (only the keys named, when given;\n"
         "                         layout: every visible button, text and picture)\n"
         "  press NODE/PATH        click the button at that node path\n"
         "  tap X Y                a finger tap at screen pixels (UI first, then the board)\n"
         "  key back|escape|...    a key press (back opens the quit prompt where there is one)\n"
         "  pause | resume         send the application to the background and back\n"
         "  resize WxH             the window or virtual screen takes that size, and every screen lays itself out again\n"
         "  quit                   stop the script\n"
         "  type TEXT              text typed on the keyboard (the rating panel's feedback field takes it)\n"
         "  wait-downloads [SECONDS] run frames until no level download is queued or under way\n"
         "  wait-solver [SECONDS]  run frames until the dead-end search has answered for the board on screen (1 s)\n";
#if VIALYN_TEST_AIDS
  // These commands are listed only in builds with the testing aids, so the help of other builds
  // does not offer them.
  usage +=
         "  set-remote KEY JSON    set a remote-configuration value (in force at once)\n"
         "  show-ad PLACEMENT      testing aid: show a rewarded ad as a screen would (dump: sdk.last_ad)\n"
         "  ad-skip                skip the rewarded ad on screen once its countdown has run out\n"
         "  set-level N            testing aid: make N the stored normal level (and play it in normal mode)\n"
         "  set-board JSON         testing aid: replace the board with these tubes (colours bottom first, e.g. [[1,2],[2,1],[]])\n"
         "  add-coins N            testing aid: add N coins to the balance (not reported as earned)\n"
         "  show-panel NAME [JSON] testing aid: display a screen (Main, Game, Setting) or open a pop-up by name, with\n"
         "                         the parameters a button would give (a JSON array)\n"
         "  open-panel NAME [JSON] testing aid: the same as show-panel\n"
         "  set-network on|off     testing aid: whether the device reaches the internet\n"
         "  set-date YYYY-MM-DD    testing aid: make that local date today (the clock runs on from it)\n"
         "  show-text KEY...       testing aid: show the texts of localization keys on a card over the screen\n"
         "  show-pictures PATH...  testing aid: show pictures by resource path in a grid (ui/art/* names a folder)\n"
         "  apply-theme ID         testing aid: put a theme to use (TUBE_n, THEME_n, BALL_n) as the theme screen would\n"
         "  play-effect N          testing aid: play effect N of config/EffectData in the middle of the board\n";
#endif
  usage += "  (the game layers add more, such as tap-tube N)\n";
  return usage;
}

// Fields are written as the arguments are read, so after a failure `o` may hold part of the
// command line and should not be used. When an option is repeated, the last value wins.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& o, std::string& error) {
  // Takes the argument after the flag. The index is passed by reference so that the main loop
  // steps over the value instead of reading it as an option.
  auto value = [&](size_t& i, const std::string& flag, std::string& out) {
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  // For options that may be absent: the optional is set only on success, which keeps an explicit 0
  // distinct from an option not given.
  auto count = [&](size_t& i, const std::string& flag, std::optional<int>& out) {
    std::string v;
    if (!value(i, flag, v)) return false;
    int n = 0;
    // The type is signed, so "-3" reads as a valid number and needs the separate test for
    // negatives.
    if (!Number(v, n) || n < 0) {
      error = flag + " needs a whole number >= 0, got '" + v + "'";
      return false;
    }
    out = n;
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    // Refers to the flag's own element, so it still names the flag in messages after the index has
    // moved to the value.
    const std::string& a = args[i];
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the line still makes the call fail.
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--renderer") {
      if (!value(i, a, v)) return false;
      if (v == "auto") o.renderer = eng::RendererChoice::Auto;
      else if (v == "gl") o.renderer = eng::RendererChoice::Gl;
      else if (v == "software") o.renderer = eng::RendererChoice::Software;
      else {
        error = "--renderer needs auto, gl or software, got '" + v + "'";
        return false;
      }
    } else if (a == "--variant-one") {
      o.variantOne = true;
    } else if (a == "--data-dir") {
      if (!value(i, a, v)) return false;
      // Empty would quietly mean the player's own folder: a test run must never land there.
      if (v.empty()) {
        error = "--data-dir needs a folder, got ''";
        return false;
      }
      o.dataDir = v;
    } else if (a == "--frames") {
      if (!count(i, a, o.frames)) return false;
    } else if (a == "--seed") {
      if (!value(i, a, v)) return false;
      uint64_t s = 0;
      // The type is unsigned and the reader accepts no minus sign for it, so a negative seed fails
      // here without a test of its own.
      if (!Number(v, s)) {
        error = "--seed needs a whole number >= 0, got '" + v + "'";
        return false;
      }
      o.seed = s;
    } else if (a == "--size") {
      if (!value(i, a, v)) return false;
      // Splits at the first x of either case: "540x960" has it at position 3, giving "540" and
      // "960". In "540x960x2" the second part is "960x2", which Number refuses.
      size_t x = v.find_first_of("xX");
      int w = 0, h = 0;
      // The missing-separator test must come first; without it "540" would be taken as both width
      // and height, because the position after "not found" wraps round to 0.
      if (x == std::string::npos || !Number(v.substr(0, x), w) || !Number(v.substr(x + 1), h) || w < 16 || h < 16 ||
          w > 8192 || h > 8192) {
        error = "--size needs WIDTHxHEIGHT in pixels (16..8192), got '" + v + "'";
        return false;
      }
      o.width = w;
      o.height = h;
    } else if (a == "--screenshot") {
      if (!value(i, a, v)) return false;
      o.screenshot = v;
    } else if (a == "--script") {
      if (!value(i, a, v)) return false;
      if (v.empty()) {
        error = "--script needs a file or '-', got ''";
        return false;
      }
      o.script = v;
    } else if (a == "--remote-config") {
      if (!value(i, a, v)) return false;
      o.remoteConfig = v;
    } else if (a == "--ads") {
      if (!value(i, a, v)) return false;
      if (v == "ready") o.ads = AdsMode::Ready;
      else if (v == "none") o.ads = AdsMode::None;
      else if (v == "fail") o.ads = AdsMode::Fail;
      else {
        error = "--ads needs ready, none or fail, got '" + v + "'";
        return false;
      }
      // Records that the mode was chosen on the command line, which the mode alone cannot show
      // when the choice equals the default.
      o.adsGiven = true;
    } else if (a == "--lang") {
      if (!value(i, a, v)) return false;
      const LanguageInfo* info = LanguageCatalog::Find(v);
      if (!info) {
        error = "--lang needs one of " + LanguageCatalog::CodeList() + ", got '" + v + "'";
        return false;
      }
      // Stores the catalogue's own code for the language found, not the text typed.
      o.lang = info->code;
    } else if (a == "--debug-log") {
      if (!value(i, a, v)) return false;
      // Checked before the comparison below, which would otherwise turn any misspelt word into
      // "off".
      if (v != "on" && v != "off") {
        error = "--debug-log needs on or off, got '" + v + "'";
        return false;
      }
      o.debugLog = v == "on";
    } else if (a == "--autoplay") {
      if (!count(i, a, o.autoplay)) return false;
    } else {
      // Stray words end up here too, as no argument is accepted without an option before it.
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  return true;
}

// Lets a run stop with a clear message before it starts, instead of failing later at the first use
// of the file. Options that were not given are skipped.
bool CheckAppFiles(const AppOptions& o, std::string& error) {
  namespace fs = std::filesystem;
  // "-" stands for standard input, so there is no file to look at.
  if (!o.script.empty() && o.script != "-") {
    std::error_code ec;
    // The error-code form does not throw. A path that is missing or cannot be examined gives false
    // here and is caught by the next test.
    if (fs::is_directory(o.script, ec)) {
      error = "--script '" + o.script + "' is a folder, not a script file";
      return false;
    }
    // Being a regular file does not mean it may be read, so it is also opened once; the temporary
    // stream closes again at once. Folders were handled above to get their own message.
    if (!fs::is_regular_file(o.script, ec) || !std::ifstream(o.script)) {
      error = "--script cannot read '" + o.script + "'";
      return false;
    }
  }
  if (!o.remoteConfig.empty()) {
    std::error_code ec;
    if (fs::is_directory(o.remoteConfig, ec)) {
      error = "--remote-config '" + o.remoteConfig + "' is a folder, not a file";
      return false;
    }
    // Read as the remote-configuration service will read it; a file it would ignore stops the run.
    zelko::RemoteConfigManager::Values values;
    std::string why;
    // Only the outcome matters here: the values read are dropped when the block ends, and on
    // failure the reader's reason is passed on.
    if (!zelko::RemoteConfigManager::ReadOverrideFile(o.remoteConfig, values, why)) {
      error = "--remote-config: " + why;
      return false;
    }
  }
  return true;
}
