// The real downloader and level source against a server that is broken or hostile in every way we
// could think of. Whatever it sends, the game goes on with its built-in levels, stores nothing bad,
// writes nowhere but its cache folder, and takes the next good download.
#include <gtest/gtest.h>
#include <zlib.h>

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

// `size` spaces, gzip-compressed (a few kilobytes that inflate past any body cap).
std::string GzipOfSpaces(std::size_t size) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);  // 31: gzip wrapper
  const std::string block(1 << 20, ' ');
  std::string out;
  char buf[1 << 16];
  for (std::size_t done = 0; done < size; done += block.size()) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
    z.avail_in = static_cast<uInt>(block.size());
    const int flush = done + block.size() >= size ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = reinterpret_cast<Bytef*>(buf);
      z.avail_out = sizeof buf;
      deflate(&z, flush);
      out.append(buf, sizeof buf - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return out;
}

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
  wonAlready.levels[7].tubes = {{1, 1}, {0, 0}};
  StageData shortStage = MakeStage("d0", 12, "D0");
  // Levels that pass the playable check yet can never be won, or whose own solution does not win.
  StageData colourShort = MakeStage("d0", 20, "D0");
  colourShort.levels[3].tubes = {{1, 1, 1, 2}, {2, 2, 2, 9}};
  StageData wrongSolution = MakeStage("d0", 20, "D0");
  wrongSolution.levels[4].steps = {{0, 0}};
  StageData noSolution = MakeStage("d0", 20, "D0");
  noSolution.levels[5].steps.clear();
  const std::string bomb = GzipOfSpaces(64u << 20);
  auto text = [](std::string body) { return [body](httplib::Response& res) { res.set_content(body, "application/json"); }; };

  struct Case {
    const char* name;
    bool stage;       // the hostile answer is to the stage file (under a good map), else to the map
    const char* why;  // logged when the answer is turned away
    Reply reply;
  };
  const Case cases[] = {
      {"truncated body", false, "transfer closed",
       [&](httplib::Response& res) {
         res.set_content_provider(validMap.size(), "application/json",
                                  [&](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(validMap.data(), validMap.size() / 2);
                                    return false;  // hang up half way
                                  });
       }},
      {"100 MB body, announced", false, "larger than",
       [&](httplib::Response& res) {
         res.set_content_provider(kHundredMB, "application/json", [&](size_t offset, size_t, httplib::DataSink& sink) {
           static const std::string block(1 << 16, ' ');
           return offset < kHundredMB && !server.Stopping() && sink.write(block.data(), block.size());
         });
       }},
      {"100 MB body, chunked", false, "larger than",
       [&](httplib::Response& res) {
         auto sent = std::make_shared<size_t>(0);
         // A type the server does not compress, so the bytes arrive as fast as they are made.
         res.set_chunked_content_provider("application/octet-stream", [&, sent](size_t, httplib::DataSink& sink) {
           static const std::string block(1 << 16, '[');
           if (*sent >= kHundredMB || server.Stopping()) return false;
           *sent += block.size();
           return sink.write(block.data(), block.size());
         });
       }},
      {"gzip body inflating to 64 MB", false, "larger than",
       [&](httplib::Response& res) {
         res.set_header("Content-Encoding", "gzip");
         res.set_content(bomb, "application/json");
       }},
      {"random bytes", false, "CheckData Exception", text(random)},
      {"valid JSON of the wrong shape", false, "CheckData Exception", text(R"({"update_at":200,"stages":{"d0":1}})")},
      {"accepts and never answers", false, "timed out", [&](httplib::Response& res) {
         server.Nap(5000);
         res.set_content(validMap, "application/json");
       }},
      {"one byte a second", false, "timed out",
       [&](httplib::Response& res) {
         res.set_chunked_content_provider("application/json", [&](size_t offset, httplib::DataSink& sink) {
           if (offset >= validMap.size() || !server.Nap(1000)) return false;
           return sink.write(validMap.data() + offset, 1);
         });
       }},
      {"redirect loop", false, "redirects", [](httplib::Response& res) { res.set_redirect("/bad"); }},
      {"redirect to file://", false, "Protocol \"file\"",
       [](httplib::Response& res) { res.set_redirect("file://" + (fs::current_path() / "local-map.json").string()); }},
      {"500 with a map as its body", false, "HTTP status 500", [&](httplib::Response& res) {
         res.status = 500;
         res.set_content(validMap, "application/json");
       }},
      {"stage_id leaving the cache folder", false, "refused map: stage_id", text(Dump(escaping))},
      {"update_at leaving the cache folder", false, "refused map: update_at", text(Dump(escapingVersion))},
      {"stage file: random bytes", true, "CheckData Exception", text(random)},
      {"stage file: a level already won", true, "entry 7: level is won before the first pour", text(Dump(wonAlready))},
      {"stage file: fewer levels than the map says", true, "the map promises 20 levels", text(Dump(shortStage))},
      {"stage file: a colour short of a full tube", true, "entry 3: colour 1 has 3 balls, a tube holds 4",
       text(Dump(colourShort))},
      {"stage file: a solution that does not win", true, "entry 4: its solution fails: pour 0 (0 -> 0) is not allowed",
       text(Dump(wrongSolution))},
      {"stage file: no solution", true, "entry 5: its solution fails: not solved after 0 pours", text(Dump(noSolution))},
      {"stage file: 500", true, "HTTP status 500", [&](httplib::Response& res) {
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
    logs_.clear();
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
    EXPECT_TRUE(Logged(c.why)) << "not turned away for the reason meant: " << c.why;
    // Still playing the built-in levels (or good downloaded ones); the main loop never waited. The
    // stalling servers hold their answer back a second or more, so a loop that waited on the network
    // shows a frame that long; half a second leaves room for a slow frame on a busy machine.
    EXPECT_EQ(mgr.GetLevel(2).puzzle_id, "B0-1");
    EXPECT_EQ(mgr.GetLevel(21).puzzle_id, c.stage ? "D1-0" : "B1-0");  // the good stage is played
    EXPECT_LT(longestFrame, std::chrono::milliseconds(500));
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
