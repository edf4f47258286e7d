#include <gtest/gtest.h>

#include <atomic>

#include "NetFixture.h"

namespace {

class DownloaderTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    EventMgr::Add(EventEnum::DataDownloaded, nullptr, [this](const DownloadTask& t) {
      arrived.push_back(t);
      servedWhenArrived.push_back(served.load());
    });
  }
  std::vector<DownloadTask> arrived;
  std::vector<int> servedWhenArrived;  // requests the server had seen when each result arrived
  std::atomic<int> served{0};
};

TEST_F(DownloaderTest, TwoRequestsRaisedInOneFrameAreFetchedOneAfterTheOther) {
  server.Http().Get(R"(/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
    ++served;
    server.Nap(50);  // the second request would overlap this one if it were sent at once
    res.set_content("body of " + req.matches[1].str(), "text/plain");
  });
  server.Start();
  Downloader::Init();
  EventMgr::Trigger(EventEnum::DownloadData, DownloadTask("k", server.Base() + "first", "1", DataType::MapData));
  EventMgr::Trigger(EventEnum::DownloadData, DownloadTask("k", server.Base() + "second", "2", DataType::StageData));
  ASSERT_TRUE(RunUntil([&] { return arrived.size() == 2; }));

  EXPECT_EQ(arrived[0].CarryData, "1");
  EXPECT_EQ(arrived[0].Result, "body of first");
  EXPECT_EQ(arrived[1].CarryData, "2");
  EXPECT_EQ(arrived[1].Type, DataType::StageData);
  EXPECT_EQ(arrived[1].Result, "body of second");
  EXPECT_EQ(servedWhenArrived, (std::vector<int>{1, 2}));
  EXPECT_EQ(Downloader::Instance().Done(), 2);
}

TEST_F(DownloaderTest, AnUnreachableAddressGivesAnEmptyResultAndTheNextRequestStarts) {
  server.Http().Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
  server.Start();
  Downloader::Init();
  // Port 1 on the loopback has no listener: the connection is refused at once.
  EventMgr::Trigger(EventEnum::DownloadData, DownloadTask("k", "http://127.0.0.1:1/map", DataType::MapData));
  EventMgr::Trigger(EventEnum::DownloadData, DownloadTask("k", server.Base() + "missing", DataType::MapData));
  EventMgr::Trigger(EventEnum::DownloadData, DownloadTask("k", server.Base() + "ok", DataType::MapData));
  ASSERT_TRUE(RunUntil([&] { return arrived.size() == 3; }));

  EXPECT_EQ(arrived[0].Result, "");
  EXPECT_EQ(arrived[1].Result, "");  // a 404 page is not a file
  EXPECT_EQ(arrived[2].Result, "fine");
  EXPECT_EQ(Downloader::Instance().Failed(), 2);
  EXPECT_EQ(Downloader::Instance().Done(), 1);
  EXPECT_TRUE(Logged("Downloader: \"http://127.0.0.1:1/map\" failed: "));
}

// A level source asks for its files in the frame it makes the downloader.
TEST_F(DownloaderTest, ARequestRaisedRightAfterCreationIsNotLost) {
  server.Http().Get("/m", [](const httplib::Request&, httplib::Response& res) { res.set_content("m", "text/plain"); });
  server.Start();
  Downloader::Init();
  EventMgr::Trigger(EventEnum::DownloadData, DownloadTask("k", server.Base() + "m", DataType::MapData));
  ASSERT_TRUE(RunUntil([&] { return arrived.size() == 1; }));
  EXPECT_EQ(arrived[0].Result, "m");
}

}  // namespace
