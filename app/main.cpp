// The game binary: parses the command line, starts the engine and the game, runs frames or a script.
#include <csignal>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/AppOptions.h"
#include "app/LoadingMgr.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/net/WebWorker.h"
#include "engine/script/ScriptDriver.h"
#include "engine/store/PrefStore.h"

int main(int argc, char** argv) {
  // A file-size limit refuses the write that would pass it instead of ending the process: the store
  // and the logs then take it as they take a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  AppOptions opts;
  std::string error;
  if (!ParseAppOptions(args, opts, error)) {
    std::cerr << "vialyn: " << error << " (see --help)\n";
    return 2;
  }
  if (opts.help) {
    std::cout << AppUsage();
    return 0;
  }
  if (opts.version) {
    std::cout << "vialyn " << VIALYN_VERSION << "\n";
    return 0;
  }
  if (!CheckAppFiles(opts, error)) {
    std::cerr << "vialyn: " << error << " (see --help)\n";
    return 2;
  }
  AppOptions::SetCurrent(opts);

  if (!eng::Paths::SetDataDir(opts.dataDir)) return 1;
  uint64_t seed = opts.seed ? *opts.seed
                            : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  eng::Random::Get().Seed(seed);

  eng::EngineOptions eo;
  eo.headless = opts.headless;
  eo.renderer = opts.renderer;
  eo.width = opts.width;
  eo.height = opts.height;
  // Scripted runs step by a fixed delta even in a window, so they replay the same.
  eo.fixedStep = opts.headless || !opts.script.empty() || opts.autoplay.has_value();
  eng::Engine& engine = eng::Engine::Get();
  if (!engine.Init(eo)) return 1;
  // Headless runs stay silent; a window without a sound card goes on silently too. The sound library
  // loads after the first frame shows; music asked for before then starts when the device opens.
  if (!opts.headless) engine.AfterFirstPresent([] { eng::Audio::Get().Open(); });

  // The start-up builds the game's scene at its place in the order. Its saves, and those of the first
  // frame, are one commit made once that frame shows: a first start writes the new player's records
  // together rather than syncing the disk for each, and not while the player waits for the screen.
  auto startup = std::make_shared<std::optional<eng::PrefStore::Batch>>(std::in_place);
  LoadingMgr::Launch(opts);
  AppHooks::RunStartup(opts);
  if (opts.headless) startup->reset();
  else engine.AfterFirstPresent([startup] { startup->reset(); });

  int code = 0;
  if (opts.autoplay) {
    if (!AppHooks::HasAutoplay()) {
      std::cerr << "vialyn: --autoplay is not available in this build\n";
      code = 2;
    } else {
      code = AppHooks::RunAutoplay(opts, *opts.autoplay);
    }
  } else if (!opts.script.empty()) {
    if (opts.frames) engine.Run(*opts.frames);
    code = eng::ScriptDriver::Get().RunFile(opts.script);
  } else if (opts.frames) {
    engine.Run(*opts.frames, /*quitsAfter=*/opts.screenshot.empty());
  } else if (opts.headless) {
    engine.Run(1);
  } else {
    engine.Run();
  }

  startup->reset();  // a run that ended on its first frame
  if (!opts.screenshot.empty() && !engine.SaveScreenshot(opts.screenshot) && code == 0) code = 1;
  engine.NotifyQuit();
  engine.ShutdownForExit();
  eng::Audio::Get().CloseForExit();
  // Downloads still under way are dropped here, while the web library is whole: after main returns,
  // exit handlers tear it down.
  eng::WebWorker::Get().Shutdown();
  return code;
}
