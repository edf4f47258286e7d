// The game's own script commands, with the whole game started once (headless, a scratch player
// folder): any text as a script. Scripts that would only run for long are skipped: they test time,
// not the commands. A failing script says why; a command never takes the game down.
#include <sstream>

#include "FuzzTarget.h"
#include "app/AppHooks.h"
#include "app/AppOptions.h"
#include "app/LoadingMgr.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/script/ScriptDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    fuzz::Quiet();
    setenv("VIALYN_NET_LOOPBACK_ONLY", "1", 1);
    AppOptions opts;
    opts.headless = true;
    opts.dataDir = fuzz::Scratch("game-script");
    opts.seed = 1;
    AppOptions::SetCurrent(opts);
    eng::Resources::SetRoot(fuzz::ShippedData());
    if (!eng::Paths::SetDataDir(opts.dataDir)) std::abort();
    eng::EngineOptions eo;
    eo.headless = true;
    eo.fixedStep = true;
    if (!eng::Engine::Get().Init(eo)) std::abort();
    LoadingMgr::Launch(opts);
    AppHooks::RunStartup(opts);
    eng::Engine::Get().Run(2);
    return true;
  }();
  (void)started;
  const std::string text = fuzz::Text(data, size);
  if (fuzz::ScriptRunsLong(text, 10.0, {"wait-downloads"})) return 0;
  std::istringstream in(text);
  std::ostringstream out, err;
  const int code = eng::ScriptDriver::Get().Run(in, "fuzz", out, err);
  FUZZ_CHECK(code == 0 || !err.str().empty());
  return 0;
}
