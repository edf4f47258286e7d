/*
 * Checks how HttpTool turns name/value headers into request fields, and how its threaded and
 * engine-request calls deliver their outcomes. The header test works on a bare descriptor. The
 * others send requests to a loopback server and step frames until the handlers have filled local
 * variables, which the assertions then read.
 */
#include <gtest/gtest.h>

#include <thread>

#include "NetFixture.h"

namespace {

using Headers = HttpTool::Headers;

TEST(HttpToolHeaders, FourNamesSetTheirOwnFieldsAndAnyOtherIsAPlainHeader) {
  eng::WebRequestDesc req;
  // Names match by exact spelling: "UserAgent" sets the field, while the hyphenated "User-Agent"
  // lands in the plain list, which keeps the order given.
  HttpTool::BuildHeaders(req, Headers{{"Content-Type", "application/json"},
                                      {"Accept", "text/plain"},
                                      {"UserAgent", "vialyn/1"},
                                      {"Connection", "close"},
                                      {"User-Agent", "spelled-out"},
                                      {"X-Extra", "1"}});
  EXPECT_EQ(req.contentType, "application/json");
  EXPECT_EQ(req.accept, "text/plain");
  EXPECT_EQ(req.userAgent, "vialyn/1");
  EXPECT_EQ(req.connection, "close");
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(req.headers, (std::vector<Pair>{{"User-Agent", "spelled-out"}, {"X-Extra", "1"}}));
}

class HttpToolTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    server.Http().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // A header the request lacks reads as an empty string, so the four parts keep their places
      // between the bars.
      res.set_content(req.get_header_value("User-Agent") + "|" + req.get_header_value("Content-Type") + "|" +
                          req.get_header_value("X-Extra") + "|" + req.body,
                      "text/plain");
    });
    server.Http().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    server.Start();
  }
};

TEST_F(HttpToolTest, WorkerThreadResultsReachTheirHandlersOnTheMainThreadInOrder) {
  auto& tool = HttpTool::Instance();
  tool.InitDataCache();
  EXPECT_EQ(tool.CacheSize(), 5u);
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> got;
  bool allOnMain = true;
  // The tag is copied because the returned handler outlives this call; the locals are captured by
  // reference and must outlive every request.
  auto record = [&](const std::string& tag) {
    return [&, tag](const std::string& text) {
      allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
      got.push_back(tag + ":" + text);
    };
  };
  const Headers headers{{"UserAgent", "vialyn/1"}, {"Content-Type", "application/json"}, {"X-Extra", "7"}};
  HttpTool::ThreadPost(server.Base() + "echo", R"({"a":1})", record("ok"), record("fail"), &headers);
  // Waiting here before the next request starts is what fixes the order of the entries in got.
  ASSERT_TRUE(RunUntil([&] { return got.size() == 1; }));
  HttpTool::ThreadGet("http://127.0.0.1:1/", record("ok"), record("fail"));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));

  EXPECT_EQ(got[0], R"(ok:vialyn/1|application/json|7|{"a":1})");
  EXPECT_EQ(got[1].rfind("fail:", 0), 0u) << got[1];
  // "fail:" alone is 5 characters, so a longer entry proves the message is not empty.
  EXPECT_GT(got[1].size(), 5u);  // the error text
  EXPECT_TRUE(allOnMain);
  // The descriptors went back to the cache for reuse.
  EXPECT_EQ(tool.CacheSize(), 5u);
  EXPECT_EQ(tool.PendingResults(), 0u);
}

TEST_F(HttpToolTest, EngineRequestHelpersCallBackWithTheResponseOrTheError) {
  std::string body, error, carried;
  HttpTool::Get(server.Base() + "hello", [&](const eng::WebResponse& r) { body = r.body; }, nullptr);
  HttpTool::Get<std::string>(
      server.Base() + "hello", "value", [&](const eng::WebResponse&, const std::string& t) { carried = t; }, nullptr);
  HttpTool::Get(server.Base() + "nothing-here", nullptr, [&](const std::string& e) { error = e; });
  const Headers json{{"Content-Type", "application/json"}};
  std::string posted;
  HttpTool::Post(server.Base() + "echo", "[1]", [&](const eng::WebResponse& r) { posted = r.body; }, nullptr, &json);
  // The four replies may come in any order, so each fills its own string and the wait ends when
  // none is empty.
  ASSERT_TRUE(RunUntil([&] { return !body.empty() && !error.empty() && !carried.empty() && !posted.empty(); }));
  EXPECT_EQ(body, "hi");
  EXPECT_EQ(carried, "value");
  EXPECT_EQ(error, "HTTP status 404");
  // Comparing from the first bar leaves out the user agent, which this request does not set; the
  // empty part before the body is the absent X-Extra.
  EXPECT_EQ(posted.substr(posted.find('|')), "|application/json||[1]");
}

}  // namespace
