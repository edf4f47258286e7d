#pragma once
// Level-source scratch folders plus the real downloader, a loopback server, short time-outs, and
// frames stepped until the network work is over.
#include <chrono>
#include <functional>
#include <thread>

#include "LoopbackServer.h"
#include "engine/Engine.h"
#include "engine/net/WebRequest.h"
#include "levelfiles/AssetLoader.h"
#include "levelfiles/Downloader.h"
#include "levelfiles/HttpTool.h"
#include "levelfiles/LevelMgr.h"
#include "tests/levelfiles/LevelFixture.h"

class NetTest : public LevelFilesTest {
 protected:
  void SetUp() override {
    LevelFilesTest::SetUp();
    saved_ = eng::WebLimits::Defaults();
    // Short enough that a stalled server costs a fraction of a second.
    eng::WebLimits::Defaults().connectTimeoutMs = 1000;
    eng::WebLimits::Defaults().totalTimeoutMs = 400;
  }
  void TearDown() override {
    server.Stop();
    eng::WebLimits::Defaults() = saved_;
    LevelFilesTest::TearDown();
  }

  // Content-host addresses are fetched from the loopback server.
  void UseServerAsHost() { UseHost(server.Base()); }

  // Steps frames (a millisecond of real time apart) until `done` or the time is up; records the
  // longest frame, which shows whether the network ever held up the main loop.
  bool RunUntil(const std::function<bool()>& done, int ms = 3000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      const auto start = std::chrono::steady_clock::now();
      eng::Engine::Get().RunFrame(1.f / 60.f);
      longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool DownloadsIdle() {
    return RunUntil([] { return Downloader::Instance().Queued() == 0 && !Downloader::Instance().IsLoading(); });
  }

  LoopbackServer server;
  std::chrono::steady_clock::duration longestFrame{};

 private:
  eng::WebLimits saved_;
};
