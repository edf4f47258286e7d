#pragma once
// Scratch resource roots and data folders for level-source tests, with a stand-in for the downloader
// that records the requests and answers them when the test says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/EventEnum.h"
#include "core/EventMgr.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "levelfiles/DownloadTask.h"
#include "levelfiles/LevelData.h"
#include "levelfiles/AssetLoader.h"
#include "levelfiles/LevelFileStore.h"
#include "sdk/ZelkoSDK.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

// A stage whose level i has puzzle_id "<tag>-<i>" and two tubes each holding one ball of the
// colour i % 60 + 1 (one pour wins).
inline StageData MakeStage(const std::string& id, int count, const std::string& tag) {
  StageData s;
  s.stage_id = id;
  for (int i = 0; i < count; ++i) {
    const int colour = i % 60 + 1;
    s.levels.push_back(LevelData{tag + "-" + std::to_string(i), {{0, colour}, {0, colour}}, {{1, 0}}});
  }
  return s;
}

inline std::string Dump(const auto& record) {
  nlohmann::json j = record;
  return j.dump();
}

class LevelFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    base_ = fs::current_path() / "scratch" / (std::string(info->test_suite_name()) + "." + info->name());
    test_world::Reset();
    fs::remove_all(base_);
    fs::create_directories(res());
    fs::create_directories(dataDir());
    eng::Resources::SetRoot(res().string());
    ASSERT_TRUE(eng::Paths::SetDataDir(dataDir().string()));
    eng::Log::SetEnabled(true);
    eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { logs_.emplace_back(line); });
    UseHost("http://host/");
    token_ = EventMgr::Add(EventEnum::DownloadData, nullptr,
                           [this](const DownloadTask& t) { requests_.push_back(t); });
  }
  void TearDown() override {
    eng::Log::SetSink({});
    test_world::Reset();
  }

  // Addresses under `base` are fetched as they are: the content host is `base` itself.
  static void UseHost(const std::string& base) {
    ZelkoSDK::Runtime().remote.SetOverride(AssetLoader::kConfigKey,
                                           R"({"replace":[")" + base + R"("],"main":")" + base + R"("})");
    AssetLoader::InitCdnConfig();
  }

  fs::path res() const { return base_ / "res"; }
  fs::path dataDir() const { return base_ / "userdata"; }

  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A resource under the root, by resource path ("data/mapdata" -> res/data/mapdata.json).
  void WriteResource(const std::string& path, const std::string& text) { Write(res() / (path + ".json"), text); }

  // Answers a recorded request as the downloader would, on a later frame.
  static void Deliver(DownloadTask task, const std::string& body) {
    task.Result = body;
    EventMgr::Trigger(EventEnum::DataDownloaded, task);
  }

  bool Logged(const std::string& part) const {
    for (const auto& l : logs_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<DownloadTask> requests_;
  std::vector<std::string> logs_;

 private:
  fs::path base_;
  EventMgr::Token token_;
};
