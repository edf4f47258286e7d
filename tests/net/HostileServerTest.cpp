// The real downloader and level source against a server that is broken or hostile in every way we
// could think of. Whatever it sends, the game goes on with its built-in levels, stores nothing bad,
// writes nowhere but its cache folder, and takes the next good download.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <set>

#include "NetFixture.h"

namespace {

constexpr std::size_t kHundredMB = 100u << 20;

class HostileServerTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    MapData builtIn{"100", {}}, newer{"200", {}};
    const int counts[] = {20, 30, 50};
    for (int i = 0; i < 3; ++i) {
      const std::string b = "b" + std::to_string(i), d = "d" + std::to_string(i);
      builtIn.stages.push_back({b, counts[i], "data/" + b});
      WriteResource("data/" + b, Dump(MakeStage(b, counts[i], "B" + std::to_string(i))));
      newer.stages.push_back({d, counts[i], "good/" + d});
      goodStages_.push_back(Dump(MakeStage(d, counts[i], "D" + std::to_string(i))));
    }
    WriteResource("data/mapdata", Dump(builtIn));
    goodMap_ = Dump(newer);
    // The same map, but its first stage is fetched from the hostile address.
    newer.stages[0].url = "bad";
    mapWithBadStage_ = Dump(newer);
    // A valid map on the disk, for a redirect to file:// to find.
    Write(fs::current_path() / "local-map.json", goodMap_);
  }

  std::string goodMap_, mapWithBadStage_;
  std::vector<std::string> goodStages_;
};

// Every file under the test's folder, by path.
std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> files;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.insert(e.path().string());
  return files;
}

bool IsUnder(const fs::path& file, const fs::path& folder) {
  const auto rel = fs::relative(file, folder);
  return !rel.empty() && *rel.begin() != "..";
}

TEST_F(HostileServerTest, NothingTheServerSendsHarmsTheGameAndTheNextGoodDownloadWorks) {
  using Reply = std::function<void(httplib::Response&)>;
  const std::string validMap = goodMap_;
  std::string random(4096, '\0');
  std::mt19937 rng(7);
  for (auto& c : random) c = static_cast<char>(rng());
  MapData escaping{"200", {{"d0", 20, "good/d0"}, {"../../escape", 30, "good/d1"}}};
  MapData escapingVersion{"../x", {{"d0", 20, "good/d0"}}};
  StageData wonAlready = MakeStage("d0", 20, "D0");
  wonAlready.levels[7].tubes = {{0, 1}, {1, 1}};
  StageData shortStage = MakeStage("d0", 12, "D0");
  auto text = [](std::string body) { return [body](httplib::Response& res) { res.set_content(body, "application/json"); }; };

  struct Case {
    const char* name;
    bool stage;  // the hostile answer is to the stage file (under a good map), else to the map
    Reply reply;
  };
  const Case cases[] = {
      {"truncated body", false,
       [&](httplib::Response& res) {
         res.set_content_provider(validMap.size(), "application/json",
                                  [&](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(validMap.data(), validMap.size() / 2);
                                    return false;  // hang up half way
                                  });
       }},
      {"100 MB body, announced", false,
       [&](httplib::Response& res) {
         res.set_content_provider(kHundredMB, "application/json", [&](size_t offset, size_t, httplib::DataSink& sink) {
           static const std::string block(1 << 16, ' ');
           return offset < kHundredMB && !server.Stopping() && sink.write(block.data(), block.size());
         });
       }},
      {"100 MB body, chunked", false,
       [&](httplib::Response& res) {
         auto sent = std::make_shared<size_t>(0);
         res.set_chunked_content_provider("application/json", [&, sent](size_t, httplib::DataSink& sink) {
           static const std::string block(1 << 16, '[');
           if (*sent >= kHundredMB || server.Stopping()) return false;
           *sent += block.size();
           return sink.write(block.data(), block.size());
         });
       }},
      {"random bytes", false, text(random)},
      {"valid JSON of the wrong shape", false, text(R"({"update_at":200,"stages":{"d0":1}})")},
      {"accepts and never answers", false, [&](httplib::Response& res) {
         server.Nap(5000);
         res.set_content(validMap, "application/json");
       }},
      {"one byte a second", false,
       [&](httplib::Response& res) {
         res.set_chunked_content_provider("application/json", [&](size_t offset, httplib::DataSink& sink) {
           if (offset >= validMap.size() || !server.Nap(1000)) return false;
           return sink.write(validMap.data() + offset, 1);
         });
       }},
      {"redirect loop", false, [](httplib::Response& res) { res.set_redirect("/bad"); }},
      {"redirect to file://", false,
       [](httplib::Response& res) { res.set_redirect("file://" + (fs::current_path() / "local-map.json").string()); }},
      {"500 with a map as its body", false, [&](httplib::Response& res) {
         res.status = 500;
         res.set_content(validMap, "application/json");
       }},
      {"stage_id leaving the cache folder", false, text(Dump(escaping))},
      {"update_at leaving the cache folder", false, text(Dump(escapingVersion))},
      {"stage file: random bytes", true, text(random)},
      {"stage file: a level already won", true, text(Dump(wonAlready))},
      {"stage file: fewer levels than the map says", true, text(Dump(shortStage))},
      {"stage file: 500", true, [&](httplib::Response& res) {
         res.status = 500;
         res.set_content(goodStages_[0], "application/json");
       }},
  };

  std::atomic<const Case*> current{nullptr};
  std::atomic<bool> healed{false};
  server.Http().Get("/good/map", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(current.load()->stage ? mapWithBadStage_ : goodMap_, "application/json");
  });
  server.Http().Get(R"(/good/d(\d))", [&](const httplib::Request& req, httplib::Response& res) {
    res.set_content(goodStages_.at(std::stoul(req.matches[1].str())), "application/json");
  });
  server.Http().Get("/bad", [&](const httplib::Request&, httplib::Response& res) {
    const Case* c = current.load();
    if (healed) res.set_content(c->stage ? goodStages_[0] : goodMap_, "application/json");
    else c->reply(res);
  });
  server.Start();
  UseServerAsHost();
  Downloader::Init();
  const fs::path cache = dataDir() / "cache";

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    current = &c;
    healed = false;
    LevelMgr::ResetForTests();
    fs::remove_all(cache);
    const auto before = FilesUnder(fs::current_path());
    longestFrame = {};
    auto& mgr = LevelMgr::Instance();
    mgr.Init();

    mgr.CheckUpdate("200", c.stage ? "good/map" : "bad");
    ASSERT_TRUE(DownloadsIdle());
    if (c.stage) {
      ASSERT_EQ(mgr.SaveMap().update_at, "200");
      EXPECT_EQ(mgr.GetLevel(1).puzzle_id, "B0-0");  // asks for d0 (hostile) and d1 (good)
      ASSERT_TRUE(DownloadsIdle());
      EXPECT_FALSE(fs::exists(cache / "200" / "d0"));
      EXPECT_TRUE(fs::exists(cache / "200" / "d1"));
    } else {
      EXPECT_EQ(mgr.SaveMap().update_at, "100");
      EXPECT_FALSE(fs::exists(cache / "mapdata"));
    }
    // Still playing the built-in levels (or good downloaded ones); the main loop never waited.
    EXPECT_EQ(mgr.GetLevel(2).puzzle_id, "B0-1");
    EXPECT_EQ(mgr.GetLevel(21).puzzle_id, c.stage ? "D1-0" : "B1-0");  // the good stage is played
    EXPECT_LT(longestFrame, std::chrono::milliseconds(100));
    for (const auto& f : FilesUnder(fs::current_path())) {
      if (before.count(f)) continue;
      EXPECT_TRUE(IsUnder(f, cache)) << "written outside the cache folder: " << f;
    }

    // The server mends its ways: the same request now succeeds.
    healed = true;
    if (c.stage) {
      mgr.Init();  // as after a restart: the stage is asked for at the first level that needs it
      mgr.GetLevel(1);
      ASSERT_TRUE(DownloadsIdle());
      EXPECT_EQ(mgr.GetLevel(2).puzzle_id, "D0-1");
    } else {
      mgr.CheckUpdate("200", "bad");
      ASSERT_TRUE(DownloadsIdle());
      EXPECT_EQ(mgr.SaveMap().update_at, "200");
      EXPECT_TRUE(fs::exists(cache / "mapdata"));
    }
  }
  // A stalled handler may still be running; it reads this body's locals, so it ends before they do.
  server.Stop();
}

}  // namespace
