// Dump fields of the downloads: the downloader's queue and counts, and the map version each level
// source plays from; and wait-downloads, which lets a script wait for the network in real time.
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/AppHooks.h"
#include "engine/Engine.h"
#include "engine/script/ScriptDriver.h"
#include "levelfiles/Downloader.h"
#include "levelfiles/LevelMgr.h"
#include "levelfiles/SpecifiedLevelMgr.h"

namespace {

AppStartup scriptNet(10, [](const AppOptions&) {
  auto& d = eng::ScriptDriver::Get();
  d.AddDumpField("downloads", []() {
    if (!Downloader::HasInstance()) return nlohmann::json(nullptr);
    const Downloader& dl = Downloader::Instance();
    return nlohmann::json{{"queued", dl.Queued()},
                          {"in_flight", dl.IsLoading() ? 1 : 0},
                          {"done", dl.Done()},
                          {"failed", dl.Failed()},
                          {"last_error", dl.LastError()}};
  });
  // Headless frames run far faster than a network answers: this runs frames, a few milliseconds of
  // real time apart, until no download is queued or under way.
  d.AddCommand("wait-downloads", "[SECONDS]", [](const std::vector<std::string>& a) {
    const double limit = a.empty() ? 10.0 : eng::ScriptDriver::ParseFloat(a[0], "seconds");
    if (limit < 0 || limit > 600) throw eng::ScriptError("seconds must be between 0 and 600");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    auto idle = [] {
      const Downloader& dl = Downloader::Instance();
      return dl.Queued() == 0 && !dl.IsLoading();
    };
    auto& engine = eng::Engine::Get();
    while (!idle()) {
      if (std::chrono::steady_clock::now() > deadline)
        throw eng::ScriptError("downloads still under way after " + std::to_string(limit) + " s");
      if (engine.QuitRequested()) return;
      engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  d.AddDumpField("maps", []() {
    return nlohmann::json{{"normal", LevelMgr::Instance().SaveMap().update_at},
                          {"specified", SpecifiedLevelMgr::Instance().SaveMap().update_at}};
  });
});

}  // namespace
